#pragma once

#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "wbc/multibody/joint_type.h"

namespace Tumbra::Multibody {

/// One link and the joint that attaches it to its parent. The joint frame is
/// placed in the parent's link frame (in the world for a root); the link frame
/// is the joint frame moved by the joint, so at the neutral configuration the
/// two coincide.
struct LinkSettings {
    int parent = -1;  ///< index of an earlier link, or -1 for the world
    JointType joint = JointType::kFixed;
    /// Revolute and prismatic: the axis in the joint frame; any length but zero.
    Eigen::Vector3d axis = Eigen::Vector3d::UnitZ();
    /// Orientation of the joint frame in the parent's frame; any length but zero.
    Eigen::Quaterniond placementRotation = Eigen::Quaterniond::Identity();
    /// Origin of the joint frame in the parent's frame, length units.
    Eigen::Vector3d placementTranslation = Eigen::Vector3d::Zero();
    double mass = 0.0;  ///< mass units, >= 0
    /// Centre of mass in the link frame, length units.
    Eigen::Vector3d centreOfMass = Eigen::Vector3d::Zero();
    /// Inertia about the centre of mass in link axes, mass × length²;
    /// symmetric positive semidefinite.
    Eigen::Matrix3d inertia = Eigen::Matrix3d::Zero();
};

/// A kinematic tree of links in topological order (every parent before its
/// children). Constant while it is evaluated: the results of an evaluation
/// live in a Data of this model.
class Model {
public:
    /// What the algorithms read of a link: its settings, normalised, with the
    /// placement as a matrix and its slices of the configuration and velocity.
    struct Link {
        LinkSettings settings;
        Eigen::Matrix3d placement;  ///< placementRotation as a matrix
        int positionIndex = 0;      ///< first entry in the configuration vector
        int velocityIndex = 0;      ///< first entry in the velocity vector
        int velocities = 0;         ///< velocityCount(settings.joint)
        /// The nearest ancestor whose joint has velocities, or -1.
        int movingAncestor = -1;
    };

    /// Appends a link and returns its index. Throws std::invalid_argument,
    /// naming the values, for a parent that is not an earlier link, a zero
    /// axis or placement rotation, a negative or non-finite mass, or an
    /// inertia that is not finite, symmetric and positive semidefinite.
    int addLink(const LinkSettings& settings);

    int linkCount() const { return static_cast<int>(mLinks.size()); }
    /// Link `index`, in [0, linkCount()).
    const Link& link(int index) const { return mLinks[static_cast<std::size_t>(index)]; }
    /// Length of the configuration vector.
    int positionCount() const { return mPositionCount; }
    /// Length of the velocity vector (the degrees of freedom).
    int velocityCount() const { return mVelocityCount; }

    /// Acceleration of gravity in the world, length per s²; zero until set.
    const Eigen::Vector3d& gravity() const { return mGravity; }
    void setGravity(const Eigen::Vector3d& gravity) { mGravity = gravity; }

    /// Every joint at rest: zero angles and offsets, identity quaternions,
    /// free links at their joint frames.
    Eigen::VectorXd neutralConfiguration() const;

private:
    std::vector<Link> mLinks;
    int mPositionCount = 0;
    int mVelocityCount = 0;
    Eigen::Vector3d mGravity = Eigen::Vector3d::Zero();
};

}  // namespace Tumbra::Multibody
