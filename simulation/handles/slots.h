#pragma once

#include <vector>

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

/// A solver's dynamics world.
using SceneSlot = Slot<Scene, Scene, Ownership::kUnique>;
/// A marker's (or end effector's) simulated body.
using DynamicBodySlot = Slot<Body, DynamicKind, Ownership::kUnique>;
/// An environment's body that never moves.
using StaticBodySlot = Slot<Body, StaticKind, Ownership::kUnique>;
/// A marker's or environment's material.
using MaterialSlot = Slot<Material, Material, Ownership::kShared>;
/// An environment's collision shape; its static body keeps the shape without
/// storing it here, so the slot stays empty.
using ShapeSlot = Slot<Shape, Shape, Ownership::kShared>;
/// One convex mesh that no entity holds a slot of (the single-mesh slot).
using ConvexMeshSlot = Slot<ConvexHull, ConvexHull, Ownership::kShared>;
/// An environment's cooked triangle mesh.
using TriangleMeshSlot = Slot<TriangleMesh, TriangleMesh, Ownership::kShared>;
/// The joint of a marker, note or end effector.
using D6JointSlot = Slot<Joint, D6Kind, Ownership::kUnique>;
/// The joint of a fixed constraint.
using FixedJointSlot = Slot<Joint, FixedKind, Ownership::kUnique>;
/// The joint of a distance constraint or end effector.
using DistanceJointSlot = Slot<Joint, DistanceKind, Ownership::kUnique>;
/// A group's aggregate.
using AggregateSlot = Slot<Aggregate, Aggregate, Ownership::kUnique>;

/// A marker's shapes, one per piece.
using ShapeList = std::vector<ShapeSlot>;

}  // namespace Tumbra::Physics

namespace Tumbra {

/// One cooked piece of a marker: its convex mesh and whether the piece comes
/// from the marker's hard geometry.
struct ConvexMesh {
    Physics::ConvexMeshSlot mesh;
    bool hard = false;
};

/// A marker's cooked pieces, in piece order; one shape is built per element.
using ConvexMeshList = std::vector<ConvexMesh>;

}  // namespace Tumbra
