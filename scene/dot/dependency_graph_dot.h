#pragma once

#include <filesystem>

#include "core/shared/enums.h"

class TmDependencyGraph;

namespace Tumbra::Dot {

/// Writes the dependency graph as DOT: three comment lines (version, vertex
/// and edge counts), then the properties that have valid inputs as labelled
/// nodes, one cluster per alive entity holding its fed properties, and the
/// edges leaving fed properties; last the time taken. Properties that nothing
/// feeds are left out. kFailure when the file cannot be written.
TmStatus writeDependencyGraph(const TmDependencyGraph& graph, const std::filesystem::path& path);

}  // namespace Tumbra::Dot
