#pragma once

#include "core/ecs/entity.h"

// The empty handle slots an archetype's create adds to its entities
// (simulation/handles/slots.h), each by the registry's emplace so that
// construction listeners run.
namespace Tumbra::PhysXSystem {

/// A note's joint slot; nothing for an entity that is not a note.
void postConstructor(ecs::entity entity);
/// A solver's scene slot.
void scenePostConstructor(ecs::entity solver);
/// A marker's dynamic body, material, joint, shape list and convex-mesh
/// list, in this order.
void rigidPostConstructor(ecs::entity marker);
/// An environment's shape, triangle mesh, static body and material, in this
/// order.
void environmentPostConstructor(ecs::entity environment);
/// A group's aggregate.
void groupPostConstructor(ecs::entity group);
/// The distance joint of a distance constraint or end effector.
void distanceConstraintPostConstructor(ecs::entity entity);
/// The fixed joint of a fixed constraint.
void fixedConstraintPostConstructor(ecs::entity entity);
/// An end effector's joint and dynamic body, in this order.
void pinConstraintPostConstructor(ecs::entity entity);

}  // namespace Tumbra::PhysXSystem
