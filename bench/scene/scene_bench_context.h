#pragma once

#include <string>
#include <vector>

#include "core/context/registry.h"
#include "core/main/singletons.h"
#include "scene/connections/member_lists.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_queries.h"

// What the scene benchmarks share: the context singletons start-up creates,
// and an evaluator that copies scalar values along the edges, as evaluation
// does, without archetype computations.
namespace SceneBench {

inline TmDependencyGraph& graph() {
    return TmGlobals->get<TmDependencyGraph>();
}

/// The number of nodes the last evaluation visited.
inline std::size_t gVisited = 0;

inline TmStatus evaluate(Tumbra::Graph::NodeId node) {
    TmDependencyGraph& dg = graph();
    static std::vector<Tumbra::Graph::NodeId> order;  // kept, as evaluation keeps its own
    dg.computeEvaluationOrder(node, order);
    for (const Tumbra::Graph::NodeId id : order) {
        const auto* source = static_cast<const TmScalarProperty*>(dg.get_vertex(id).property);
        dg.forEachValidOutgoing(id, [&](Tumbra::Graph::NodeId, const _NodePayload& to) {
            static_cast<TmScalarProperty*>(to.property)->setValue(source->value());
        });
        dg.setClean(id);
    }
    gVisited = order.size();
    return order.empty() ? TmStatus::kClean : TmStatus::kSuccess;
}

inline void makeContext() {
    if (TmGlobals->contains<TmDependencyGraph>()) return;
    Tumbra::Context::createSingletons();
    Tumbra::Properties::hooks().evaluate = &evaluate;
}

/// Drops every entity and node, keeping the singletons. A new graph starts
/// its topology revision anew: the member lists kept by revision go too.
inline void reset() {
    TmRegistry.clear();
    graph() = TmDependencyGraph();
    TmGlobals->get<TmMemberLists>() = TmMemberLists{};
}

/// Marks every node clean.
inline void cleanAll() {
    for (const Tumbra::Graph::NodeId id : graph().dirtyNodes()) graph().setClean(id);
}

/// A new entity with a block of scalar properties named "p0", "p1", ...
inline TmPropertyBlock& addBlock(int properties) {
    const Tumbra::ecs::entity entity = TmRegistry.create();
    TmPropertyBlock& block = TmRegistry.emplace<TmPropertyBlock>(entity, entity);
    for (int i = 0; i < properties; ++i) {
        std::string name = "p";
        name += std::to_string(i);
        auto* property = new TmScalarProperty(name, 0.0);
        property->entity = entity;
        block.addProperty(property);
    }
    return block;
}

/// Time per visited node beside the time per iteration.
inline void perNode(benchmark::State& state, std::size_t nodes) {
    state.counters["nodes"] = double(nodes);
    state.counters["per_node"] = benchmark::Counter(
        double(nodes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace SceneBench
