#include "scene/dot/dependency_graph_dot.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/context/registry.h"
#include "core/context/stopwatch.h"
#include "core/version.h"
#include "scene/dot/dot_file.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property_block.h"

namespace Tumbra::Dot {

namespace {

/// The alive entities of the graph's nodes, each once, in the order of the nodes.
std::vector<ecs::entity> aliveEntities(const TmDependencyGraph& graph,
                                       const std::vector<Graph::NodeId>& ids) {
    std::vector<ecs::entity> entities;
    for (const Graph::NodeId id : ids) {
        const ecs::entity entity = graph.get_vertex(id).entity;
        if (TmRegistry.valid(entity) &&
            std::find(entities.begin(), entities.end(), entity) == entities.end())
            entities.push_back(entity);
    }
    return entities;
}

void writeCluster(std::ostream& out, const TmDependencyGraph& graph, ecs::entity entity) {
    const std::string name = entityLabel(entity);
    line(out, 1, fmt::format(R"(subgraph "cluster_{0}")", name) + " {");
    line(out, 2, fmt::format(R"(label = "{0}";)", name));
    line(out, 2, R"(style="filled, rounded";)");
    if (const auto* block = TmRegistry.try_get<TmPropertyBlock>(entity)) {
        for (const auto& [propertyName, property] : block->properties())
            if (!graph.validIncoming(property->node).empty())
                line(out, 2, fmt::format("{};", property->node));
    }
    line(out, 1, "}");
}

}  // namespace

TmStatus writeDependencyGraph(const TmDependencyGraph& graph, const std::filesystem::path& path) {
    const Stopwatch stopwatch;
    std::ofstream out;
    if (!open(out, path)) return TmStatus::kFailure;
    const std::vector<Graph::NodeId> ids = graph.vertex_ids();
    const auto fed = [&graph](Graph::NodeId id) { return !graph.validIncoming(id).empty(); };

    line(out, 0, fmt::format("# Tumbra Core {}", kVersion));
    line(out, 0, fmt::format("# {} vertices", graph.vertex_count()));
    line(out, 0, fmt::format("# {} edges", graph.edge_count()));
    line(out, 0, "digraph G {");
    line(out, 1, R"(node[style="filled", fillcolor=white];)");
    for (const Graph::NodeId id : ids) {
        const _NodePayload& payload = graph.get_vertex(id);
        if (!TmRegistry.valid(payload.entity) || !fed(id)) continue;
        const std::string label = payload.property ? escaped(payload.property->getName()) : "";
        line(out, 1, fmt::format(R"({} [label="{}"];)", id, label));
    }
    for (const ecs::entity entity : aliveEntities(graph, ids)) writeCluster(out, graph, entity);
    for (const auto& [from, to] : graph.edges())
        if (fed(from)) line(out, 1, fmt::format("{} -> {};", from, to));
    line(out, 0, "}");
    line(out, 0, fmt::format("# Computed in {} ms", stopwatch.ms()));
    return close(out, path);
}

}  // namespace Tumbra::Dot
