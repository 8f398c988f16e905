#include "scene/states/removal.h"

#include <cstdint>

#include <fmt/ostream.h>

#include "core/context/registry.h"
#include "core/logging/enum_printers.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/member_cache_writes.h"
#include "scene/entities/entity_flags.h"
#include "scene/entities/scene_logger.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"
#include "scene/properties/property.h"
#include "scene/properties/property_block.h"
#include "scene/selection/selection_set.h"

namespace Tumbra::Scene {

namespace {

/// Enables or disables the entity's "startState" node and its scene-graph node.
void enableNodes(ecs::entity entity, bool enabled) {
    const TmPropertyBlock* block = TmRegistry.try_get<TmPropertyBlock>(entity);
    const TmProperty* startState = block ? block->findProperty("startState") : nullptr;
    if (!startState) return;
    (void)TmGlobals->get<TmDependencyGraph>().enableNode(startState->node, enabled);  // kSuccess
    if (const std::uint64_t* node = TmRegistry.try_get<std::uint64_t>(entity))
        (void)TmGlobals->get<TmSceneGraph>().enableNode(*node, enabled);  // kSuccess
}

TmStatus setRemoved(ecs::entity entity, bool removed) {
    const TmRemovedComponent* current = TmRegistry.try_get<TmRemovedComponent>(entity);
    if (!current || current->value == removed) return TmStatus::kIgnored;
    TmRegistry.replace<TmRemovedComponent>(entity, removed);
    flagSolverMembersChanged(cachedSolver(entity));
    enableNodes(entity, !removed);
    return TmStatus::kSuccess;
}

TmStatus failed(ecs::entity entity, TmStatus status) {
    logger().trace("Failed to remove '{}' -> {}", static_cast<std::uint32_t>(entity),
                   fmt::streamed(status));
    return status;
}

}  // namespace

TmStatus remove(ecs::entity entity) {
    if (isDefault(entity)) return failed(entity, TmStatus::kIgnored);
    (void)deselect(entity);  // always kSuccess
    const TmStatus status = setRemoved(entity, true);
    if (status != TmStatus::kSuccess) return failed(entity, status);
    logger().trace("Removed '{}'", static_cast<std::uint32_t>(entity));
    return TmStatus::kSuccess;
}

TmStatus unremove(ecs::entity entity) {
    return setRemoved(entity, false);
}

}  // namespace Tumbra::Scene
