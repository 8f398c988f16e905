#pragma once

#include "simulation/handles/slot.h"
#include "simulation/simulation_fwd.h"

// The handle slots: registry components holding an entity's physics objects.
// The archetypes add them empty (simulation/world/post_constructors.h), the
// builders of a scene reset fill them, and the release handlers empty them
// when a slot is destroyed (simulation/world/release_handlers.h).
namespace Tumbra::Physics {

struct DynamicKind;
struct StaticKind;
struct D6Kind;
struct FixedKind;
struct DistanceKind;
struct SingleShapeKind;
struct ShapeListKind;

/// A solver's dynamics world.
using SceneSlot = Slot<Scene, Scene, Ownership::kUnique>;
/// A marker's (or end effector's) simulated body.
using DynamicBodySlot = Slot<Body, DynamicKind, Ownership::kUnique>;
/// An environment's body that never moves.
using StaticBodySlot = Slot<Body, StaticKind, Ownership::kUnique>;
/// A marker's or environment's material.
using MaterialSlot = Slot<const Material, Material, Ownership::kShared>;
/// An environment's collision shape (its triangle mesh), as the one shape of
/// a list; its static body keeps it too.
using ShapeSlot = Slot<const ShapeList, SingleShapeKind, Ownership::kShared>;
/// A marker's shapes, one per piece; its body keeps them too.
using ShapeListSlot = Slot<const ShapeList, ShapeListKind, Ownership::kShared>;
/// One convex mesh that no entity holds a slot of (the single-mesh slot).
using ConvexMeshSlot = Slot<const CookedConvexMesh, CookedConvexMesh, Ownership::kShared>;
/// An environment's cooked triangle mesh.
using TriangleMeshSlot = Slot<const TriangleMesh, TriangleMesh, Ownership::kShared>;
/// The joint of a marker, note or end effector.
using D6JointSlot = Slot<Joint, D6Kind, Ownership::kUnique>;
/// The joint of a fixed constraint.
using FixedJointSlot = Slot<Joint, FixedKind, Ownership::kUnique>;
/// The joint of a distance constraint or end effector.
using DistanceJointSlot = Slot<Joint, DistanceKind, Ownership::kUnique>;
/// A group's aggregate.
using AggregateSlot = Slot<Aggregate, Aggregate, Ownership::kUnique>;

}  // namespace Tumbra::Physics
