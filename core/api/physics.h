#pragma once

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/enums.h"
#include "core/shared/raycast_hit.h"

// The exported physics functions. Each forwards to the Tumbra::PhysicsSystem
// function of its name without "TmPhysics" (first letter lower-case), with
// the same arguments, and returns its result; the mass getters pass no
// status, the ray cast no length limit.

TM_API TmStatus TmPhysicsReset(Tumbra::ecs::entity solver);
TM_API TmStatus TmPhysicsRestore(Tumbra::ecs::entity solver, int frame);
TM_API TmStatus TmPhysicsSimulate(Tumbra::ecs::entity solver, int frame);
TM_API TmStatus TmPhysicsFetch(Tumbra::ecs::entity solver, int frame);
TM_API TmStatus TmPhysicsSnapToAnimation(Tumbra::ecs::entity solver);
/// The first body along the ray, at any distance; `direction` need not be a
/// unit vector, but must not be zero. Physics units.
TM_API TmRaycastHit TmPhysicsRaycast(Tumbra::ecs::entity solver,
                                     const Tumbra::Math::Vector3d& origin,
                                     const Tumbra::Math::Vector3d& direction);
TM_API Tumbra::Math::Matrix4d TmPhysicsGetMatrix(Tumbra::ecs::entity entity, TmStatus* status);
TM_API Tumbra::Math::Vector3d TmPhysicsGetCenterOfMass(Tumbra::ecs::entity entity,
                                                       TmStatus* status);
TM_API bool TmPhysicsIsKinematic(Tumbra::ecs::entity entity);
TM_API double TmPhysicsGetMass(Tumbra::ecs::entity entity);
TM_API Tumbra::Math::Vector3d TmPhysicsGetAngularMass(Tumbra::ecs::entity entity);
