#pragma once

#include <cstdint>

#include "core/ecs/entity.h"
#include "core/shared/bounding_box.h"
#include "core/shared/enums.h"
#include "simulation/mass/body_mass.h"

// Between a solver's scene and its buffers: the simulation sample of a frame
// written from the bodies, and the bodies put back into a recorded frame,
// the start state or the animation. Matrices in samples are in scene units,
// the bodies in physics units (times the solver's sceneScale); velocities
// are not scaled. Host thread only.
namespace Tumbra::PhysXSystem {

/// Records every dynamic body that the frame's simulation sample already
/// holds a transform for: its pose and velocities, its sleeping and
/// kinematic flags (also patched into its TmRigidStateComponent) and a copy
/// of its contact list (empty without one), and the clusters' pieces and
/// glue (simulation/world/cluster_physics.h); the sample then goes back into
/// the buffer at the frame, which becomes the current index (a gap before it
/// filled with kCopied copies), and the bounds are fetched. The scene keeps
/// what else the next step starts from, so that a restore of this frame
/// steps on exactly as this run does. "PxScene is null, this is a bug: {}"
/// and nothing else without a scene.
void fetch(ecs::entity solver, std::int32_t frame);

/// Puts every dynamic body that the simulation sample of the frame (the last
/// one beyond the end) holds a transform and a rigid state for back: its
/// pose; unless kinematic its forces cleared, its velocities (zero in Live
/// Mode) and its sleep; then the clusters. Outside Live Mode the next step
/// then goes on from the state that frame's fetch left. Nothing without a
/// scene. Throws std::out_of_range for an empty simulation buffer.
void restore(ecs::entity solver, std::int32_t frame);

/// Every body of simulation sample 0 at its pose in a scene, at rest and
/// without forces (kinematic ones only placed), the clusters at their rest,
/// then the bounds. kSuccess. Throws std::out_of_range for an empty
/// simulation buffer.
TmStatus updateInitialState(ecs::entity solver);

/// Every body of the animation sample at the current index at its pose, at
/// rest unless kinematic (forces stay), then the bounds.
void snapToAnimation(ecs::entity solver);

/// Builds the marker's body again (its shapes and material too), into the
/// scene its old body was in, and writes its mass, principal inertia,
/// centre of mass (scene units; a field's single centre-of-mass point wins)
/// and mass-frame rotation into its TmRigidComponent. 1 for a culled marker
/// and, with "Dynamic rigid for {} failed", when no body could be made
/// (the marker then has none); else 0.
std::int32_t updateRigid(ecs::entity marker, ecs::entity solver);

/// The marker's mass properties at density 1 (mass, principal inertia,
/// centre of mass and inertia frame in its own frame), from its shapes at the
/// scale of its solver (1 without a valid one), without building a body; all
/// zero for shapes without volume.
TmMassProperties computeMass(ecs::entity marker);

/// The world bounds of the entries of the simulation sample at the current
/// index, in scene units.
void fetchBounds(ecs::entity solver);

/// The world bounds of the entity's dynamic body, physics units, grown by 1%
/// about their centre; all zero without one.
TmBoundingBox getWorldBounds(ecs::entity entity);

/// For ray casts into the frame: the scene rebuilt for frame 0 or below,
/// else the frame restored; nothing when no frame was recorded yet.
void updateSceneForRayCast(ecs::entity solver, std::int32_t frame);

}  // namespace Tumbra::PhysXSystem
