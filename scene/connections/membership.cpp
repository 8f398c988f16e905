#include "scene/connections/membership.h"

#include <string>

#include "core/context/registry.h"
#include "core/logging/output_streams.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/connections.h"
#include "scene/connections/member_cache_writes.h"
#include "scene/entities/entity_flags.h"
#include "scene/entities/entity_printer.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property.h"
#include "scene/properties/property_block.h"

namespace Tumbra::Scene {

namespace {

const std::string kStartState = "startState";
const std::string kInputStart = "inputStart";

/// The node of a property of the entity, 0 when it has none.
Graph::NodeId nodeOf(ecs::entity entity, const std::string& name) {
    const TmPropertyBlock* block =
        TmRegistry.valid(entity) ? TmRegistry.try_get<TmPropertyBlock>(entity) : nullptr;
    const TmProperty* property = block ? block->findProperty(name) : nullptr;
    return property ? property->node : 0;
}

/// The payloads of the valid neighbours of a property, in edge order.
template <typename Visit>
void eachNeighbour(ecs::entity entity, const std::string& name, bool incoming, Visit visit) {
    const Graph::NodeId node = nodeOf(entity, name);
    if (!node) return;
    const TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    for (const Graph::NodeId neighbour :
         incoming ? graph.getValidIncoming(node) : graph.getValidOutgoing(node))
        visit(graph.get_vertex(neighbour));
}

bool named(const _NodePayload& payload, const std::string& name) {
    return payload.property && payload.property->getName() == name;
}

bool isEnabled(ecs::entity entity) {
    const TmEnabledComponent* enabled = TmRegistry.try_get<TmEnabledComponent>(entity);
    const TmUIEnabledComponent* ui = TmRegistry.try_get<TmUIEnabledComponent>(entity);
    return enabled && enabled->value && ui && ui->value;
}

std::string_view archetypeName(ecs::entity entity) {
    return Archetypes::typeName(Archetypes::archetype(entity));
}

}  // namespace

TmStatus assign(ecs::entity member, ecs::entity container) {
    // kSuccess whatever the connection reports: it logs its own failures.
    (void)connect(member, kStartState, container, kInputStart);
    return TmStatus::kSuccess;
}

TmStatus unassign(ecs::entity member, ecs::entity container) {
    const ecs::entity solver = cachedSolver(member);
    if (!writeMemberCache(member, container, ecs::null)) {
        *_TmWarning() << "Unrecognised member '" << member << "'"
                      << " (" << archetypeName(member) << ")"
                      << " failed being removed from '" << container << "'"
                      << " (" << archetypeName(container) << ")" << std::endl;
        return TmStatus::kFailure;
    }
    flagSolverMembersChanged(solver);
    (void)disconnect(member, kStartState, container, kInputStart);  // logs its own failures
    return TmStatus::kSuccess;
}

std::vector<ecs::entity> findMembers(ecs::entity container, TmArchetype archetype,
                                     bool enabledOnly) {
    std::vector<ecs::entity> members;
    eachNeighbour(container, kInputStart, true, [&](const _NodePayload& input) {
        if (named(input, kStartState) && (!enabledOnly || isEnabled(input.entity)) &&
            Archetypes::isarchetype(input.entity, archetype))
            members.push_back(input.entity);
    });
    return members;
}

std::vector<ecs::entity> findMemberOf(ecs::entity member, TmArchetype archetype) {
    std::vector<ecs::entity> containers;
    eachNeighbour(member, kStartState, false, [&](const _NodePayload& output) {
        if (named(output, kInputStart) && Archetypes::isarchetype(output.entity, archetype))
            containers.push_back(output.entity);
    });
    return containers;
}

bool isMemberOf(ecs::entity member, ecs::entity container) {
    bool found = false;
    eachNeighbour(member, kStartState, false,
                  [&](const _NodePayload& output) { found = found || output.entity == container; });
    return found;
}

std::vector<ecs::entity> ls(TmArchetype archetype, bool defaults) {
    std::vector<ecs::entity> entities;
    TmRegistry.storage<TmArchetypeComponent>().each(
        [&](ecs::entity entity, const TmArchetypeComponent& component) {
            const TmRemovedComponent* removed = TmRegistry.try_get<TmRemovedComponent>(entity);
            if ((!defaults && isDefault(entity)) || (removed && removed->value)) return;
            if (archetype != TmArchetype::kAny && !any(component.value & archetype)) return;
            entities.push_back(entity);
        });
    return entities;
}

}  // namespace Tumbra::Scene
