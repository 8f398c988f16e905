#pragma once

#include <filesystem>

#include "core/shared/enums.h"

namespace Tumbra::Scene {

/// Writes the dependency graph (kDependencyGraph) or the scene graph (any
/// other value) to a DOT file, replacing it, and logs "Wrote <path>" on the
/// Scene logger. kFailure, and no "Wrote" message, when the file cannot be
/// written.
TmStatus toDot(const std::filesystem::path& path, TmGraphType type);

}  // namespace Tumbra::Scene
