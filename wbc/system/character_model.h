#pragma once

#include <vector>

#include <Eigen/Geometry>

#include "core/ecs/entity.h"
#include "wbc/multibody/model.h"
#include "wbc/system/rbdyn_components.h"

// The multibody model of a character: one link per enabled marker member,
// rooted at the character's TmRootComponent. The root floats (a free joint)
// and every other marker hangs from its scene-graph parent by a ball joint
// at the pivot of its TmJointComponent: the physics holds the linear axes of
// those joints locked or stiff, so the model keeps only their rotations.
// Lengths are physics units (scene units times the solver's scale).
namespace Tumbra::CharacterModel {

/// The tree of the character's markers, depth first from the root, siblings
/// in member order; `scale` is physics units per scene unit. Throws
/// std::runtime_error, its text a phrase that follows the character's name
/// ("has ..."), when the root is not one of the markers (none, or more than
/// one without a parent) or a marker does not hang from the root.
RbdynGraphComponent graphOf(ecs::entity character, double scale);

/// The graph's pose of the link's frame in its marker's body frame.
Eigen::Isometry3d linkInBody(const RbdynGraphComponent& graph, int link);

/// The model of the graph from the markers' TmJointComponent frames and
/// what the body build wrote into their TmRigidComponent: `mass` (kg),
/// `centerOfMass` (body frame, scene units) and the principal moments
/// `angularMass` (physics units) in the axes `centerOfMassRotation`. Throws
/// std::runtime_error as graphOf does for a character without mass or a
/// marker whose settings the model refuses (a negative mass, an inertia that
/// is not one).
Multibody::Model modelOf(const RbdynGraphComponent& graph, double scale);

}  // namespace Tumbra::CharacterModel
