#pragma once

#include <vector>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// Membership: an entity is a member of a container when its "startState" is
// connected to the container's "inputStart".
namespace Tumbra::Scene {

/// Connects member "startState" to container "inputStart"; kSuccess whatever
/// the connection reported.
TmStatus assign(ecs::entity member, ecs::entity container);
/// Clears the member's cache of the container's kind and disconnects;
/// kSuccess. kFailure, with a line on the warning stream and nothing
/// changed, for a container without a member cache (instrument, collision
/// group, ...).
TmStatus unassign(ecs::entity member, ecs::entity container);
/// The members of the container in the order they were assigned, those of
/// the archetypes in `archetype`; with `enabledOnly` only those enabled and
/// enabled in the interface. Not de-duplicated, not recursive.
std::vector<ecs::entity> findMembers(ecs::entity container,
                                     TmArchetype archetype = TmArchetype::kAny,
                                     bool enabledOnly = false);
/// The containers of the archetypes in `archetype` that the member belongs to.
std::vector<ecs::entity> findMemberOf(ecs::entity member,
                                      TmArchetype archetype = TmArchetype::kAny);
/// Whether any valid output of the member's "startState" belongs to the container.
bool isMemberOf(ecs::entity member, ecs::entity container);
/// The live, not removed entities of the archetypes in `archetype`, newest
/// first; default entities only with `defaults`.
std::vector<ecs::entity> ls(TmArchetype archetype = TmArchetype::kAny, bool defaults = false);

}  // namespace Tumbra::Scene
