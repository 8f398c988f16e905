#pragma once

#include <spdlog/logger.h>

#include "core/ecs/entity.h"

// The physics world, one per process, and one scene per solver. Host thread
// only.
namespace Tumbra::PhysXSystem {

/// Starts the world: the "PhysicsSystem" logger, the cooking report in the
/// registry context, the collision configuration every scene shares (on the
/// tolerance scale of simulation/tolerances.h), the default material
/// (friction 0.6 and 0.6, restitution 0.01, `Physics::defaultMaterial()`) and
/// the release handlers. A
/// second call in the same process, also after `destroy`, only warns
/// "PhysX: Stop! Something is not right with Tumbra, application restart is
/// required.".
void init();

/// Ends the world: the release handlers are disconnected, but the note's
/// (scenes still alive keep what they use). It cannot start again.
void destroy();

/// Whether the world runs: after `init`, before `destroy`.
bool isStarted();

/// Rebuilds the solver's scene from scratch: releases its scene and the
/// bodies, shapes, materials and joints of its members, builds an empty
/// dynamics world from the solver's settings (simulation/bullet/physics_scene.h),
/// passes the cooking report to the host, records the time taken as the
/// telemetry's setup time, lets the builders fill the scene (the bodies of
/// simulation/world/rigid_bodies.h, dynamic then static, then the joints of
/// simulation/world/joint_builders.h, constraints then markers) and records
/// its counts. The world must be started.
void reset(ecs::entity solver);

/// The logger of the physics code.
spdlog::logger& logger();

}  // namespace Tumbra::PhysXSystem
