#include "wbc/system/rbdyn_system.h"

#include "core/context/emplace_each.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "wbc/system/rbdyn_components.h"

namespace Tumbra::RBDynSystem {

void postConstructor(ecs::entity entity) {
    if (entity != TmArchetype::kCharacter) return;
    emplaceEach<RbdynComponent, RbdynDynamicsComponent, RbdynComComponent,
                RbdynConfigurationComponent, RbdynIsInitialised, RbdynGraphComponent,
                RbdynConfigurationListComponent>(entity);
}

TmStatus reset(ecs::entity) {
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::RBDynSystem
