#include "scene/connections/member_cache_writes.h"

#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/member_caches.h"

namespace Tumbra::Scene {

namespace {

template <typename Cache>
bool write(ecs::entity member, ecs::entity value) {
    if (TmRegistry.valid(member) && TmRegistry.all_of<Cache>(member))
        TmRegistry.replace<Cache>(member, value);
    return true;
}

}  // namespace

bool writeMemberCache(ecs::entity member, ecs::entity container, ecs::entity value) {
    const TmArchetype kind = Archetypes::archetype(container);
    if (any(kind & TmArchetype::kSolver)) return write<TmSceneComponent>(member, value);
    if (any(kind & TmArchetype::kGroup)) return write<TmGroupComponent>(member, value);
    if (any(kind & TmArchetype::kCharacter)) return write<TmCharacterComponent>(member, value);
    if (any(kind & TmArchetype::kAnyTrack)) return write<TmTrackMembershipComponent>(member, value);
    if (any(kind & TmArchetype::kAnyClip)) return write<TmClipMembershipComponent>(member, value);
    return false;
}

ecs::entity cachedSolver(ecs::entity member) {
    const TmSceneComponent* scene =
        TmRegistry.valid(member) ? TmRegistry.try_get<TmSceneComponent>(member) : nullptr;
    return scene ? scene->entity : ecs::entity{ecs::null};
}

void flagMembersChanged(ecs::entity container) {
    if (TmRegistry.valid(container) && TmRegistry.all_of<TmMembersChangedComponent>(container))
        TmRegistry.replace<TmMembersChangedComponent>(container, true);
}

void flagSolverMembersChanged(ecs::entity solver) {
    if (Archetypes::isarchetype(solver, TmArchetype::kSolver)) flagMembersChanged(solver);
}

}  // namespace Tumbra::Scene
