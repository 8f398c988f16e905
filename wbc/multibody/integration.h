#pragma once

#include <Eigen/Core>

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

}  // namespace Tumbra::Multibody
