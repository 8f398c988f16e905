#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "wbc/multibody/model.h"

namespace Tumbra::Multibody {

/// The configuration reached from q by moving at the constant velocity v for
/// dt seconds, into `out` (which may be q): revolute and prismatic joints
/// add v dt, quaternions turn by exp(w dt) in the link's axes, and a free
/// link follows the screw motion of its constant body velocity. Quaternions
/// come out unit. Throws std::invalid_argument for vectors of the wrong size.
void integrate(const Model& model, const Eigen::Ref<const Eigen::VectorXd>& q,
               const Eigen::Ref<const Eigen::VectorXd>& v, double dt,
               Eigen::Ref<Eigen::VectorXd> out);

/// The velocity that integrate turns into the move from q0 to q1 in unit
/// time, into `out` (velocityCount entries): integrate(q0, out, 1) is q1 to
/// rounding. Rotations take the shorter way. Throws std::invalid_argument for
/// vectors of the wrong size.
void difference(const Model& model, const Eigen::Ref<const Eigen::VectorXd>& q0,
                const Eigen::Ref<const Eigen::VectorXd>& q1, Eigen::Ref<Eigen::VectorXd> out);

/// The rotation vector (axis times angle, rad, angle in [0, pi]) of a
/// rotation; any length of quaternion but zero.
Eigen::Vector3d rotationVector(const Eigen::Quaterniond& rotation);

}  // namespace Tumbra::Multibody
