#pragma once

#include <vector>

#include "core/components/convex_mesh_component.h"
#include "core/components/field_component.h"
#include "core/components/geometry_description_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// The steps that turn a solver's members' components into what the physics
// scene and whole-body control read, after the members' own computes. Each
// walks the solver's enabled members (Tumbra::Scene::findMembers with
// `enabledOnly`) in connection order and keeps no state. Host thread only.
//
// At the start state the frame driver runs Groups, Markers, Joints,
// Characters, Drives, Limits, PinConstraints, DistanceConstraints and
// CollisionGroups, then InstrumentsReset when the frame changed; at every
// current state Groups, DistanceConstraints, PinConstraints and Instruments.
namespace Tumbra::PostProcess {

/// Per marker that is not removed: its behaviour and linear motion resolved
/// against its group (kInherit takes the group's, no enabled group gives
/// kDynamic unless kKinematic), the rigid's `kinematic`, the linear limits
/// (0 for kFree, else -1) and the drive gains. A gain pair (k, r) gives
/// (0, 0) for k < 0; with `useStrength`, w = 360 k gives (w², 2 r w);
/// otherwise (k, r k); each then times the solver's drive multiplier.
void Groups(ecs::entity solver);

/// Three passes over the markers. 1: a marker whose shape changed and is a
/// tapered capsule gets its mesh (two spheres, in the shape frame) and its
/// sphere chain. 2: a marker whose shape changed is cooked, its body
/// rebuilt, its field points laid out (fieldPoints), its "outputGeometry"
/// marked dirty and its `physics` flag cleared. 3: the display levels of
/// mass, friction and restitution (0 to 1), and the collision group of the
/// markers outside a valid, enabled group (the marker's when above 0, else 0).
void Markers(ecs::entity solver);

/// Per marker with a valid scene-graph parent: the joint frames from the
/// rest matrices of the solver's start frame. The child frame is the
/// marker's `childFrame` without scale, translated to the unscaled pivot p;
/// the parent frame is its `parentFrame` without scale, translated to the
/// pivot (the marker's rest matrix times T(p)) in the parent's rest space.
/// A rest matrix that cannot be read skips the marker with a warning on the
/// "Solver" logger. A zero scale component gives that pivot component 0.
void Joints(ecs::entity solver);

/// Rebuilds the solver's multibody models (PhysicsSystem::resetModels); a
/// failure is logged at debug level on the "Solver" logger.
void Characters(ecs::entity solver);

/// Every member with a drive takes the solver's drive force limits.
void Drives(ecs::entity solver);

/// Every member with a joint and limits whose joint child is a marker takes
/// the child's limit stiffness s and damping ratio d: stiffness s and
/// damping s d, each times the solver's limit multiplier.
void Limits(ecs::entity solver);

/// Every pin member's drive from its interface settings: stiffness times the
/// solver's constraint multiplier, damping the ratio times the stiffness
/// times the damping multiplier, and the axis amounts.
void PinConstraints(ecs::entity solver);

/// Every distance member's stiffness and damping as PinConstraints does for
/// the linear axes; with method 0 and both ends set, `minimum` and `maximum`
/// become the distance of the two anchors at rest times `scale`.
void DistanceConstraints(ecs::entity solver);

/// Every marker of a valid, enabled group gets its collision group: the
/// marker's -1 gives 0; its 0 gives the group entity's value plus 256 when
/// the group does not collide with itself, else 0; other values stay.
void CollisionGroups(ecs::entity solver);

/// Delivers every instrument member's `events`, then, unless stepping
/// forward, its `valueChanges`, each as a copy for this solver with
/// `substep` 0 and `dt` the solver's frame duration (s), to the handlers of
/// TmInstrumentEvent. The lists stay as they are.
void Instruments(ecs::entity solver, bool steppingForward);

/// Delivers a kInstrumentReset event to every instrument member whose
/// "typeName" is not empty, logged at info level on the default logger.
void InstrumentsReset(ecs::entity solver);

/// The start state's steps in their order; InstrumentsReset only when the
/// frame changed.
void afterStartState(ecs::entity solver, bool frameChanged);
/// The current state's steps in their order.
void afterCurrentState(ecs::entity solver, bool steppingForward);

/// Lays out the marker's sphere chain for the end radius (scene units): the
/// spheres from one end of its tapered capsule to the other in its shape
/// frame, their radii blending linearly from `radius` to the end radius.
/// The last is left out when the marker's first child, a tapered capsule
/// too, takes the end. No spheres when the two radii sum to zero or less.
void _updateTaperedCapsuleComponent(ecs::entity marker, float radiusEnd);

/// The field sample points of a shape, in the marker's frame, for the scale
/// matrix; centroids 0 gives the one point at the shape's offset. Volumetric
/// points: a box's grid (8 to 512 points), a sphere's six, a capsule's row
/// along X, ten points of a convex hull of more than 7 vertices (not
/// scaled); none for other shapes.
std::vector<TmFieldForce> fieldPoints(const TmGeometryDescriptionComponent& shape,
                                      const Math::Matrix4d& scaleMatrix, TmFieldCentroids centroids,
                                      const std::vector<TmConvexMeshComponent>& convexMeshes);

}  // namespace Tumbra::PostProcess
