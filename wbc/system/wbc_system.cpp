#include "wbc/system/wbc_system.h"

#include <utility>

#include "core/context/emplace_each.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/member_caches.h"
#include "wbc/system/wbc_components.h"

namespace Tumbra::WBCSystem {

void postConstructor(ecs::entity entity) {
    if (entity != TmArchetype::kCharacter) return;
    emplaceEach<WbcIsInitialised, WbcProblemDescriptionComponent, WbcQpProblemComponent,
                WbcProblemListComponent>(entity);
}

void eefChanged(ecs::entity endEffector) {
    const auto* membership = std::as_const(TmRegistry).try_get<TmCharacterComponent>(endEffector);
    if (!membership || membership->entity != TmArchetype::kCharacter) return;
    TmRegistry.emplace_or_replace<EndEffectorChanged>(membership->entity);
}

void reset(ecs::entity) {}
void simulate(ecs::entity, std::int32_t) {}
void fetch(ecs::entity, std::int32_t) {}
void restore(ecs::entity, std::int32_t) {}

}  // namespace Tumbra::WBCSystem
