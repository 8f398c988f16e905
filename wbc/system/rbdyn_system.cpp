#include "wbc/system/rbdyn_system.h"

#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "wbc/system/rbdyn_components.h"

namespace Tumbra::RBDynSystem {

void postConstructor(ecs::entity entity) {
    if (entity != TmArchetype::kCharacter) return;
    TmRegistry.emplace<RbdynComponent>(entity);
    TmRegistry.emplace<RbdynDynamicsComponent>(entity);
    TmRegistry.emplace<RbdynComComponent>(entity);
    TmRegistry.emplace<RbdynConfigurationComponent>(entity);
    TmRegistry.emplace<RbdynIsInitialised>(entity);
    TmRegistry.emplace<RbdynGraphComponent>(entity);
    TmRegistry.emplace<RbdynConfigurationListComponent>(entity);
}

}  // namespace Tumbra::RBDynSystem
