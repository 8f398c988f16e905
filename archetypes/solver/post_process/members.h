#pragma once

#include <vector>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The member lists the steps walk.
namespace Tumbra::PostProcess {

/// The solver's enabled members of the archetypes, in connection order.
std::vector<ecs::entity> members(ecs::entity solver, TmArchetype archetype);
/// Those of them that are not soft-removed.
std::vector<ecs::entity> liveMembers(ecs::entity solver, TmArchetype archetype);
/// Whether the group is alive, not removed and enabled: only then does it
/// pass its settings on to its markers.
bool isActiveGroup(ecs::entity group);

}  // namespace Tumbra::PostProcess
