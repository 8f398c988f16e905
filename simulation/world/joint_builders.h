#pragma once

#include <memory>

#include "core/ecs/entity.h"
#include "simulation/simulation_fwd.h"

// The joints of a solver's scene, built from their entities' components at
// every reset, after the bodies: the joint library's D6, fixed and distance
// joints (simulation/bullet/joints/). Frames are given in the bodies' own
// frames (the world for no body) and re-based onto their mass frames.
// Messages go to the "PhysicsSystem" logger.
namespace Tumbra::joint {

/// Every not removed, enabled marker member gets initMarker's joint in its
/// D6 slot (null included), in the scene.
void initMarkers(ecs::entity solver);

/// A D6 joint from the marker's parent body (or the world for no parent) to
/// its body; null when the child is not live, the parent is disabled, the two
/// are in different scenes ("{} and {} are in different scenes", debug), the
/// child has no body ("[initMarker]: {} was valid, but the rigid body hasn't
/// yet been created..") or the joint cannot be made ("Failed to create joint
/// for {}"). Six free axes; with a parent the limits, mass scales and the
/// collision between the two from the records. Records its frames in the
/// marker's _OrientedJointComponent.
std::shared_ptr<Physics::Joint> initMarker(ecs::entity solver, ecs::entity marker);

/// Every enabled member that is not a marker and has a TmJointComponent with
/// a live child (and an enabled parent in the same scene, when it has one)
/// gets initJointComponent's joint.
void initJointComponents(ecs::entity solver);

/// By `source` (null: the entity): a distance constraint's distance joint, a
/// fixed joint, a pin joint, or a generic D6 joint for any other joint
/// record, into the entity's slot of that kind; "Unsupported joint for: {}"
/// otherwise.
void initJointComponent(ecs::entity entity, ecs::entity solver, ecs::entity source);

/// A D6 joint that may join static bodies too; "Parent and child are the
/// same!", "[initD6]: {} was valid, but the rigid body hasn't yet been
/// created..", "Joint was bad".
std::shared_ptr<Physics::Joint> initD6JointComponent(ecs::entity solver, ecs::entity entity,
                                                     ecs::entity source);
/// Six free axes from the parent's body, else the pin's own, else the world.
std::shared_ptr<Physics::Joint> initPinJointComponent(ecs::entity entity, ecs::entity solver);
/// Holds the bodies as they are now; breaks at breakForce and breakTorque
/// times (mass of parent + child) / scene scale (never for values not above 0).
std::shared_ptr<Physics::Joint> initFixedJointComponent(ecs::entity entity, ecs::entity solver);
/// Keeps the anchors within the TmDistanceJointComponent's range.
std::shared_ptr<Physics::Joint> initDistanceJointComponent(ecs::entity solver, ecs::entity entity,
                                                           ecs::entity source);

/// Mass and inertia scales: actor 0's the mass of `second`, actor 1's the mass
/// of `first` (1 for no body or one that is not dynamic, at least 0.001), so
/// that, called with actor 1 as `first`, each body takes part in the joint
/// with unit effective mass.
void ignoreMass(const Physics::Body* first, const Physics::Body* second, Physics::Joint& joint);

}  // namespace Tumbra::joint
