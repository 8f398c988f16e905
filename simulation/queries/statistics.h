#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// Diagnostics of the physics scenes. Host thread only.
namespace Tumbra::PhysXSystem {

/// When the solver has a scene: the telemetry's count records take its
/// bodies (dynamic and static), its joints and the number of scenes.
void gatherStatistics(ecs::entity solver);

/// Writes a table of the solver's scene, one row per body, and the scene's
/// and the process's counts, at debug level: kSuccess. kIgnored, writing
/// nothing, for a scene without bodies; kUninitialised for a solver without
/// a scene (or an entity that is no solver).
TmStatus reportStatistics(ecs::entity solver);

/// The process's counts ("Tumbra Peek Solver", scenes, shapes, materials,
/// convex meshes), then the bodies and joints of every solver's scene,
/// the solvers last stored first.
std::string peek();

}  // namespace Tumbra::PhysXSystem
