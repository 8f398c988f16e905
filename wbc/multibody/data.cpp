#include "wbc/multibody/data.h"

namespace Tumbra::Multibody {

Data::Data(const Model& model)
    : rotation(static_cast<std::size_t>(model.linkCount()), Eigen::Matrix3d::Identity()),
      position(static_cast<std::size_t>(model.linkCount()), Eigen::Vector3d::Zero()),
      motionSubspace(Eigen::Matrix<double, 6, Eigen::Dynamic>::Zero(6, model.velocityCount())),
      inertia(static_cast<std::size_t>(model.linkCount())),
      composite(static_cast<std::size_t>(model.linkCount())),
      velocity(static_cast<std::size_t>(model.linkCount()), Vector6d::Zero()),
      biasAcceleration(static_cast<std::size_t>(model.linkCount()), Vector6d::Zero()),
      massMatrix(Eigen::MatrixXd::Zero(model.velocityCount(), model.velocityCount())),
      biasForces(Eigen::VectorXd::Zero(model.velocityCount())),
      linkForce(static_cast<std::size_t>(model.linkCount()), Vector6d::Zero()) {}

}  // namespace Tumbra::Multibody
