#include "core/api/dot.h"

#include "scene/dot/scene_to_dot.h"

TmStatus TmSceneToDot(const std::filesystem::path& path, TmGraphType type) {
    return Tumbra::Scene::toDot(path, type);
}
