#pragma once

#include "core/components/joint_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "simulation/simulation_fwd.h"

// Questions about the bodies and joints of the physics scenes. Poses and
// positions are in physics units (scene units times the solver's scale).
namespace Tumbra::PhysXSystem {

/// True unless the entity is alive and holds a dynamic body that moves
/// freely (one without the kinematic flag).
bool isKinematic(ecs::entity entity);
/// True for no body or a static one, else the body's kinematic flag.
bool _isKinematic(const Physics::Body* body);
/// True when the joint holds at least one body and none of its bodies moves
/// freely; false when it holds no body.
bool _isKinematic(const Physics::Joint* joint);
/// Whether both the joint's parent and child are kinematic (isKinematic).
bool _isKinematic(const TmJointComponent& joint);
/// True when the joint holds two bodies and either is static, or both are
/// dynamic, not kinematic and asleep; false with a body missing.
bool _isSleeping(const Physics::Joint* joint);

/// Whether the two entities belong to the same solver (their
/// TmSceneComponent); false when either has none.
bool isSameScene(ecs::entity a, ecs::entity b);

/// The pose of the entity's dynamic body; the identity, with a debug line,
/// for an entity without one.
Math::Matrix4d getMatrix(ecs::entity entity);
/// The centre of mass in the body's own frame.
Math::Vector3d getCenterOfMass(ecs::entity entity);
/// kg.
double getMass(ecs::entity entity);
/// The principal moments of inertia, kg units².
Math::Vector3d getAngularMass(ecs::entity entity);

}  // namespace Tumbra::PhysXSystem
