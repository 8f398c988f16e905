#pragma once

#include <spdlog/logger.h>

namespace Tumbra::Scene {

/// The "Scene" logger, made when it does not exist.
spdlog::logger& logger();

}  // namespace Tumbra::Scene
