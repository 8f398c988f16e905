#include "scene/entities/scene_logger.h"

#include "core/logging/logging.h"

namespace Tumbra::Scene {

spdlog::logger& logger() {
    if (spdlog::logger* scene = Logging::get(TmLoggingName::kScene)) return *scene;
    Logging::create(TmLoggingName::kScene);
    return *Logging::get(TmLoggingName::kScene);
}

}  // namespace Tumbra::Scene
