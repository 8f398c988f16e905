#include "core/api/dot.h"

#include "core/context/initialised.h"
#include "scene/dot/scene_to_dot.h"

TmStatus TmSceneToDot(const std::filesystem::path& path, TmGraphType type) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Scene::toDot(path, type);
}
