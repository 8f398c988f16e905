#pragma once

#include "core/ecs/entity.h"

// Writes of the member caches, each a replacement with the update signal,
// made only on entities that carry the component.
namespace Tumbra::Scene {

/// Writes `value` into the member's cache of the container's kind (solver,
/// group, character, track or clip); false, writing nothing, for another kind.
bool writeMemberCache(ecs::entity member, ecs::entity container, ecs::entity value);
/// The solver in the member's TmSceneComponent, or null.
ecs::entity cachedSolver(ecs::entity member);
/// Sets the container's TmMembersChangedComponent to true when it has one.
void flagMembersChanged(ecs::entity container);
/// flagMembersChanged of the entity when it is a solver.
void flagSolverMembersChanged(ecs::entity solver);

}  // namespace Tumbra::Scene
