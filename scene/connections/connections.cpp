#include "scene/connections/connections.h"

#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/property_events.h"
#include "core/logging/enum_printers.h"
#include "scene/connections/member_cache_writes.h"
#include "scene/entities/entity_printer.h"
#include "scene/entities/scene_logger.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property.h"
#include "scene/properties/property_block.h"

namespace Tumbra::Scene {

namespace {

/// The two properties of a connection, or null where one is missing.
struct Ends {
    TmProperty* source = nullptr;
    TmProperty* destination = nullptr;
};

const TmPropertyBlock* blockOf(ecs::entity entity) {
    return TmRegistry.valid(entity) ? TmRegistry.try_get<TmPropertyBlock>(entity) : nullptr;
}

TmProperty* findProperty(ecs::entity entity, const std::string& name) {
    const TmPropertyBlock* block = blockOf(entity);
    return block ? block->findProperty(name) : nullptr;
}

/// Finds the two properties, logging each one that is missing in the words
/// of connecting or disconnecting; false when any is missing.
bool findEnds(ecs::entity s, const std::string& a, ecs::entity d, const std::string& b,
              bool connecting, Ends& ends) {
    if (!blockOf(s) || !blockOf(d)) {
        logger().warn("Could not find property block for {} and {}", s, d);
        return false;
    }
    ends = {findProperty(s, a), findProperty(d, b)};
    if (!ends.source) {
        if (connecting)
            logger().warn("Could not find source property {}.{} to connect", s, a);
        else
            logger().warn("Could not find source property {} ->  {} to disconnect", s, a);
    }
    if (!ends.destination) {
        if (connecting)
            logger().warn("Could not find destination property {}.{} to connect", d, b);
        else
            logger().warn("Could not find destination property {} ->  {} to disconnect", d, b);
    }
    return ends.source && ends.destination;
}

bool isMembership(const std::string& a, const std::string& b) {
    return a == "startState" && b == "inputStart";
}

TmDependencyGraph& graph() {
    return TmGlobals->get<TmDependencyGraph>();
}

/// A destination that takes one input drops its inputs from properties of
/// the source's name.
void dropSameNamedInputs(const std::string& a, ecs::entity d, const TmProperty& destination,
                         const std::string& b) {
    for (const Graph::NodeId input : graph().getValidIncoming(destination.node)) {
        const _NodePayload& payload = graph().get_vertex(input);
        if (payload.property && payload.property->getName() == a)
            (void)disconnect(payload.entity, a, d, b);  // both ends exist: just listed
    }
}

void cacheMembership(ecs::entity s, const std::string& a, ecs::entity d, const std::string& b) {
    logger().trace("Caching membership connection {}.{} -> {}.{}", s, a, d, b);
    writeMemberCache(s, d, d);
    flagMembersChanged(d);
    flagSolverMembersChanged(cachedSolver(s));
}

void clearMembership(ecs::entity s, const std::string& a, ecs::entity d) {
    logger().trace("Clearing cached membership connection {}.{}", s, a);
    const ecs::entity solver = cachedSolver(s);
    writeMemberCache(s, d, ecs::null);
    flagSolverMembersChanged(solver);
}

}  // namespace

TmStatus connect(ecs::entity s, const std::string& a, ecs::entity d, const std::string& b) {
    Ends ends;
    if (!findEnds(s, a, d, b, true, ends)) return TmStatus::kFailure;
    if (ends.source->getType() != ends.destination->getType()) {
        logger().warn("Could not connect {}.{} -> {}.{}: {} does not match {}", s, a, d, b,
                      fmt::streamed(ends.source->getType()),
                      fmt::streamed(ends.destination->getType()));
        return TmStatus::kFailure;
    }
    if (!ends.destination->hasFlag(TmPropertyFlags::kArray))
        dropSameNamedInputs(a, d, *ends.destination, b);
    const TmStatus status = graph().connect(ends.source->node, ends.destination->node, 1);
    // The graph refused an edge that would close a cycle, and said so.
    if (status == TmStatus::kFailure) return status;
    if (isMembership(a, b)) cacheMembership(s, a, d, b);
    if (status != TmStatus::kSuccess) {
        logger().warn("{}.{} -> {}.{} already connected", s, a, d, b);
        return status;
    }
    logger().trace("Connected {}.{} -> {}.{}", s, a, d, b);
    TmEmit<TmPropertyConnectedEvent>(d, b);
    return TmStatus::kSuccess;
}

TmStatus disconnect(ecs::entity s, const std::string& a, ecs::entity d, const std::string& b) {
    Ends ends;
    if (!findEnds(s, a, d, b, false, ends)) return TmStatus::kFailure;
    const TmStatus status = graph().disconnect(ends.source->node, ends.destination->node);
    if (isMembership(a, b)) clearMembership(s, a, d);
    if (status != TmStatus::kSuccess) {
        logger().warn("{}.{} -> {}.{} not connected", s, a, d, b);
        return status;
    }
    logger().trace("Disconnected {}.{} -> {}.{}", s, a, d, b);
    TmEmit<TmPropertyDisconnectedEvent>(d, b);
    return TmStatus::kSuccess;
}

ecs::entity getInputConnection(ecs::entity entity, const std::string& property) {
    const TmProperty* found = findProperty(entity, property);
    if (!found) return ecs::null;
    const std::vector<Graph::NodeId>& inputs = graph().validIncoming(found->node);
    return inputs.empty() ? ecs::entity{ecs::null} : graph().get_vertex(inputs.front()).entity;
}

std::vector<TmProperty*> getIncoming(ecs::entity entity, const std::string& property) {
    const TmProperty* found = findProperty(entity, property);
    return found ? found->getIncoming() : std::vector<TmProperty*>{};
}

std::vector<TmProperty*> getOutgoing(ecs::entity entity, const std::string& property) {
    const TmProperty* found = findProperty(entity, property);
    return found ? found->getOutgoing() : std::vector<TmProperty*>{};
}

}  // namespace Tumbra::Scene
