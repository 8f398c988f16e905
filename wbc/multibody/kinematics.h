#pragma once

#include <Eigen/Core>

#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"

namespace Tumbra::Multibody {

/// Position stage: link poses, motion subspaces and inertias of the
/// configuration q (positionCount entries; quaternions need not be unit, they
/// are normalised as read). Throws std::invalid_argument for a q of the wrong
/// size or a zero quaternion.
void forwardKinematics(const Model& model, const Eigen::Ref<const Eigen::VectorXd>& q, Data& data);

/// Velocity stage, after forwardKinematics: link velocities and the
/// velocity-product accelerations of the velocity v (velocityCount entries).
/// Throws std::invalid_argument for a v of the wrong size.
void forwardVelocity(const Model& model, const Eigen::Ref<const Eigen::VectorXd>& v, Data& data);

/// The world position of a point given in a link's frame (position stage).
Eigen::Vector3d pointPosition(const Data& data, int link, const Eigen::Vector3d& point);

/// The link's angular velocity and the linear velocity of its origin, world
/// axes, stacked (angular; linear) (velocity stage).
Vector6d linkVelocity(const Data& data, int link);

/// The world linear velocity of a point given in a link's frame (velocity stage).
Eigen::Vector3d pointVelocity(const Data& data, int link, const Eigen::Vector3d& point);

}  // namespace Tumbra::Multibody
