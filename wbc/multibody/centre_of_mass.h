#pragma once

#include <Eigen/Core>

#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"

// The centre of mass of the whole model, world frame. Each throws
// std::domain_error for a model without mass.
namespace Tumbra::Multibody {

/// Position, length units (position stage).
Eigen::Vector3d centreOfMass(const Data& data);

/// Velocity, length per s (velocity stage).
Eigen::Vector3d centreOfMassVelocity(const Data& data);

/// 3 x velocityCount into `jacobian`: the velocity of the centre of mass per
/// unit of each velocity entry (position stage). Throws
/// std::invalid_argument for another size.
void centreOfMassJacobian(const Model& model, const Data& data,
                          Eigen::Ref<Eigen::MatrixXd> jacobian);

/// d/dt(J) v of centreOfMassJacobian: the acceleration of the centre of
/// mass when every joint acceleration is zero, length per s² (velocity stage).
Eigen::Vector3d centreOfMassJacobianDotTimesVelocity(const Model& model, const Data& data);

}  // namespace Tumbra::Multibody
