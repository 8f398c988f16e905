#pragma once

#include <cstdint>

#include "core/components/drive_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/enums.h"
#include "core/shared/raycast_hit.h"

// The one door to a solver's simulation: by the solver's back end (its type
// and Live Mode, simulation/dispatch/backend.h) to the physics scene
// (Tumbra::PhysXSystem), to whole-body control (Tumbra::WBCSystem) or to
// nothing, and to the characters' multibody models (Tumbra::RBDynSystem).
// Holds no state. Host thread only.
//
// | type | name                         | backend                  |
// |------|------------------------------|--------------------------|
// | -1   | "NoSimulation"               | none (the solver is off) |
// | 0, 1 | "PGS", "TGS"                 | the physics scene        |
// | 2, 3 | "ODEQuickstep", "ODEDantzig" | none                     |
// | 4    | "Reserved"                   | none                     |
// | 5    | "Jolt"                       | none                     |
// | 6    | "Unknown"                    | whole-body control       |
// | else | "Unknown"                    | none                     |
//
// In Live Mode the physics scene drives every solver, whatever its type;
// whole-body control keeps its own step.
namespace Tumbra::PhysicsSystem {

/// The type's name in messages (the table above).
const char* solverTypeName(std::int16_t type);

/// Whether the physics scene holds the solver's bodies: type 0 or 1, or
/// Live Mode.
bool isPhysXSolver(ecs::entity solver);

/// Rebuilds the solver's scene by its type, then clears its new-scene flag
/// (through patch, so that listeners hear it). kSuccess.
TmStatus reset(ecs::entity solver);
/// One frame: first a reset when the new-scene flag is set. kSuccess.
TmStatus simulate(ecs::entity solver, std::int32_t frame);
/// The frame's result into the simulation sample; for type 6 in Live Mode
/// the physics scene then takes what whole-body control wrote. kSuccess.
TmStatus fetch(ecs::entity solver, std::int32_t frame);
/// Back to a recorded frame: the physics scene, then whole-body control for
/// type 6. kSuccess.
TmStatus restore(ecs::entity solver, std::int32_t frame);
/// Rebuilds the multibody model of every enabled character of the solver
/// (RBDynSystem::reset), which whole-body control's reset builds from:
/// kSuccess, or kFailure when a character has none (logged).
TmStatus resetModels(ecs::entity solver);
/// The multibody model's and whole-body control's records of a new
/// character; nothing for another entity.
void characterPostConstructor(ecs::entity entity);
/// The end effector's character builds its control problem again
/// (WBCSystem::eefChanged).
void eefChanged(ecs::entity endEffector);
TmStatus snapToAnimation(ecs::entity solver);
/// Cooks the marker's convex pieces. kSuccess.
TmStatus cookConvexMeshComponents(ecs::entity marker);
TmStatus updateInitialState(ecs::entity solver);
/// Rebuilds the marker's body for types -1, 0, 1 and 6 (and in Live Mode);
/// for another type only writes "updateRigid not yet implemented for " and
/// the type's name on the warning stream. kSuccess.
TmStatus updateRigid(ecs::entity marker, ecs::entity solver);

/// Of a marker or piece; zero, with kFailure in `status` when given, for
/// another entity.
Math::Vector3d getCenterOfMass(ecs::entity entity, TmStatus* status = nullptr);
double getMass(ecs::entity entity, TmStatus* status = nullptr);
Math::Vector3d getAngularMass(ecs::entity entity, TmStatus* status = nullptr);
/// The body pose, physics units, by the entity's first solver: the identity
/// without one (status untouched), with kFailure when that solver is not
/// valid, and for a solver the physics scene does not drive.
Math::Matrix4d getMatrix(ecs::entity entity, TmStatus* status = nullptr);

bool isSameScene(ecs::entity a, ecs::entity b);
bool isKinematic(ecs::entity entity);
void updateDrive(ecs::entity marker, const TmDriveComponent& drive, const Math::Matrix4d* parent,
                 float scale);
/// The first body hit along the ray (the direction is normalised; it must
/// not be zero), physics units.
TmRaycastHit raycast(ecs::entity solver, const Math::Vector3d& origin,
                     const Math::Vector3d& direction, float distance);
/// Prepares the scene for ray casts into the frame. kSuccess.
TmStatus updateForRaycast(ecs::entity solver, std::int32_t frame);

}  // namespace Tumbra::PhysicsSystem
