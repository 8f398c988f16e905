#pragma once

#include "scene/dot/dependency_graph_dot.h"
#include "scene/graph/directed_graph.h"

/// One node per property, an edge from every property to each property it
/// feeds: the schema's "affects" edges inside an entity and the connections
/// between properties. A context singleton.
class TmDependencyGraph final : public TmDirectedGraph {
public:
    TmGraphType type() const override { return TmGraphType::kDependencyGraph; }
    TmStatus toDot(const std::filesystem::path& path) const override {
        return Tumbra::Dot::writeDependencyGraph(*this, path);
    }
};
