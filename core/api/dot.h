#pragma once

#include <filesystem>

#include "core/export.h"
#include "core/shared/enums.h"

/// Writes the dependency graph (kDependencyGraph) or the scene graph to a DOT
/// file, replacing it; kFailure when the file cannot be written
/// (Tumbra::Scene::toDot).
TM_API TmStatus TmSceneToDot(const std::filesystem::path& path, TmGraphType type);
