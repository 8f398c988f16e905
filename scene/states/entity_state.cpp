#include "scene/states/entity_state.h"

#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/graph/dependency_graph.h"

namespace Tumbra::Scene {

TmStatus setEnabled(ecs::entity entity, bool value) {
    TmRegistry.replace<TmEnabledComponent>(entity, value);
    TmGlobals->get<TmDependencyGraph>().setTopologyChanged();
    return TmStatus::kSuccess;
}

bool isEnabled(ecs::entity entity) {
    return TmRegistry.get<TmEnabledComponent>(entity).value &&
           TmRegistry.get<TmUIEnabledComponent>(entity).value;
}

bool isRemoved(ecs::entity entity) {
    return TmRegistry.get<TmRemovedComponent>(entity).value;
}

bool valid(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) return false;
    const TmRemovedComponent* removed = TmRegistry.try_get<TmRemovedComponent>(entity);
    return !(removed && removed->value);
}

bool hasArchetype(ecs::entity entity) {
    return entity == TmArchetype::kAny;
}

}  // namespace Tumbra::Scene
