#pragma once

#include <vector>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

namespace Tumbra::Scene {

/// The stored current scene while it is alive and not removed (an entity
/// made by an archetype), else the default scene (std::out_of_range before
/// `init`).
ecs::entity getCurrentScene();
/// Stores any entity as the current scene; kSuccess.
TmStatus setCurrentScene(ecs::entity entity);
/// The solvers the entity's "startState" is connected into, in connection
/// order (a solver twice when connected twice); empty for an entity that is
/// not alive or has no "startState".
std::vector<ecs::entity> getScenes(ecs::entity entity);
/// The first of getScenes, or null.
ecs::entity getScene(ecs::entity entity);
/// The solver's scene scale (physical units per scene unit); 1.0 for an
/// entity that is not a solver.
double getSceneScale(ecs::entity entity);

}  // namespace Tumbra::Scene
