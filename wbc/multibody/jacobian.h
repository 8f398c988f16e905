#pragma once

#include <Eigen/Core>

#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"

// Jacobians of links and points, world axes, after forwardKinematics; their
// time derivatives times the velocity after forwardVelocity.
namespace Tumbra::Multibody {

/// 6 x velocityCount into `jacobian`: the link's angular velocity and the
/// linear velocity of its origin, stacked (angular; linear), per unit of each
/// velocity entry. Throws std::invalid_argument for another size.
void linkJacobian(const Model& model, const Data& data, int link,
                  Eigen::Ref<Eigen::MatrixXd> jacobian);

/// 3 x velocityCount into `jacobian`: the linear velocity of a point given in
/// the link's frame, per unit of each velocity entry.
void pointJacobian(const Model& model, const Data& data, int link, const Eigen::Vector3d& point,
                   Eigen::Ref<Eigen::MatrixXd> jacobian);

/// d/dt(J) v of linkJacobian: the link's angular acceleration and the linear
/// acceleration of its origin when every joint acceleration is zero.
Vector6d linkJacobianDotTimesVelocity(const Data& data, int link);

/// d/dt(J) v of pointJacobian: the point's linear acceleration when every
/// joint acceleration is zero.
Eigen::Vector3d pointJacobianDotTimesVelocity(const Data& data, int link,
                                              const Eigen::Vector3d& point);

}  // namespace Tumbra::Multibody
