#include "scene/entities/scene_logger.h"

#include "core/logging/loggers.h"

namespace Tumbra::Scene {

spdlog::logger& logger() {
    return Logging::acquire(TmLoggingName::kScene);
}

}  // namespace Tumbra::Scene
