#include "scene/connections/membership.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/context/registry.h"
#include "core/logging/output_streams.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/connections.h"
#include "scene/connections/member_cache_writes.h"
#include "scene/connections/member_lists.h"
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
         incoming ? graph.validIncoming(node) : graph.validOutgoing(node))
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

/// The container's members of the archetypes, enabled or not, in the order
/// they were assigned: found once per topology revision of the graph.
const std::vector<ecs::entity>& membersOf(ecs::entity container, TmArchetype archetype) {
    TmMemberLists& cache = TmGlobals->get<TmMemberLists>();
    const std::uint64_t topology = TmGlobals->get<TmDependencyGraph>().topologyRevision();
    if (cache.topology != topology) {
        cache.lists.clear();
        cache.topology = topology;
    }
    const auto found = cache.lists.try_emplace({container, archetype});
    std::vector<ecs::entity>& members = found.first->second;
    if (found.second)
        eachNeighbour(container, kInputStart, true, [&](const _NodePayload& input) {
            if (named(input, kStartState) && Archetypes::isarchetype(input.entity, archetype))
                members.push_back(input.entity);
        });
    return members;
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
    // A container gone since the revision keeps no members (a registry
    // cleared without its nodes leaves the revision as it was).
    if (!TmRegistry.valid(container)) return {};
    const std::vector<ecs::entity>& all = membersOf(container, archetype);
    if (!enabledOnly) return all;
    std::vector<ecs::entity> members;
    std::copy_if(all.begin(), all.end(), std::back_inserter(members), isEnabled);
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
