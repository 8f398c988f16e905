#include "scene/states/destruction.h"

#include <cstdint>
#include <vector>

#include "core/components/parent_component.h"
#include "core/components/root_component.h"
#include "core/components/time_component.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/archetype_base.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/connections/member_cache_writes.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_flags.h"
#include "scene/entities/name_cache.h"
#include "scene/entities/scene_logger.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"
#include "scene/properties/property.h"
#include "scene/properties/property_block.h"
#include "scene/selection/selection_set.h"
#include "scene/states/removal.h"
#include "scene/states/tags.h"

namespace Tumbra::Scene {

namespace {

/// Tracks and clips are never simulated, so they go at once.
constexpr TmArchetype kAlwaysSafe = TmArchetype::kAnimationTrack | TmArchetype::kAnyClip;

bool atSimulationStart(ecs::entity solver) {
    return solver == TmArchetype::kSolver &&
           TmRegistry.get<TmTimeComponent>(solver).simulationFrame == 0;
}

/// False while a solver the entity's "startState" feeds stands at simulation
/// frame 0.
bool safeToDestroy(ecs::entity entity) {
    if (entity == kAlwaysSafe) return true;
    const TmPropertyBlock* block = TmRegistry.try_get<TmPropertyBlock>(entity);
    const TmProperty* startState = block ? block->findProperty("startState") : nullptr;
    if (!startState) return true;
    const TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    for (const Graph::NodeId target : graph.getOutgoing(startState->node))
        if (atSimulationStart(graph.get_vertex(target).entity)) return false;
    return true;
}

void removeGraphNodes(ecs::entity entity) {
    if (const TmPropertyBlock* block = TmRegistry.try_get<TmPropertyBlock>(entity)) {
        TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
        for (const auto& [name, property] : block->properties())
            (void)graph.removeNode(property->node);  // always kSuccess
    }
    if (const std::uint64_t* node = TmRegistry.try_get<std::uint64_t>(entity))
        (void)TmGlobals->get<TmSceneGraph>().removeNode(*node);  // always kSuccess
}

/// Nulls, with the update signal, every component of one kind that names
/// the entity.
template <typename Reference>
void forgetReferences(ecs::entity entity) {
    std::vector<ecs::entity> holders;
    TmRegistry.storage<Reference>().each([&](ecs::entity holder, const Reference& reference) {
        if (reference.entity == entity) holders.push_back(holder);
    });
    for (const ecs::entity holder : holders)
        TmRegistry.replace<Reference>(holder, ecs::entity{ecs::null});
}

/// The containers of the entity learn that a member leaves; its members
/// forget it as their container, its children as their parent and root.
void releaseReferences(ecs::entity entity) {
    for (const ecs::entity container : findMemberOf(entity)) flagMembersChanged(container);
    forgetReferences<TmSceneComponent>(entity);
    forgetReferences<TmGroupComponent>(entity);
    forgetReferences<TmCharacterComponent>(entity);
    forgetReferences<TmTrackMembershipComponent>(entity);
    forgetReferences<TmClipMembershipComponent>(entity);
    forgetReferences<TmParentComponent>(entity);
    forgetReferences<TmRootComponent>(entity);
}

}  // namespace

TmStatus destroy(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) return TmStatus::kFailure;
    if (isDefault(entity)) return TmStatus::kIgnored;
    return safeToDestroy(entity) ? destroyNow(entity) : destroyLater(entity);
}

TmStatus destroyLater(ecs::entity entity) {
    TmRegistry.emplace_or_replace<TmDestroyComponent>(entity);
    logger().trace("Destroying '{}' later", static_cast<std::uint32_t>(entity));
    return remove(entity);
}

TmStatus destroyNow(ecs::entity entity) {
    TmEmit<TmAboutToBeDestroyedEvent>(entity);
    if (!TmRegistry.valid(entity)) return TmStatus::kFailure;
    if (isDefault(entity)) return TmStatus::kIgnored;
    // The entity goes whatever its archetype answers.
    if (const TmArchetypeBase* object = Archetypes::objectOf(entity))
        (void)object->preDestructor(entity);
    logger().trace("Destroying '{}'", static_cast<std::uint32_t>(entity));
    releaseReferences(entity);
    removeGraphNodes(entity);
    (void)remove(entity);  // kIgnored for an entity removed before
    forget(entity);
    nameCache().erase(entity);
    TmRegistry.destroy(entity);
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Scene
