#pragma once

#include <vector>

#include <Eigen/Core>

#include "wbc/multibody/model.h"
#include "wbc/multibody/spatial.h"

namespace Tumbra::Multibody {

/// The results of evaluating a Model, stage by stage: forwardKinematics fills
/// the position stage, forwardVelocity the velocity stage, and the algorithms
/// after them read those. A Data belongs to the model it was made for.
///
/// Spatial quantities are in world axes about `origin`, the origin of link 0:
/// near the character, so that they keep their precision far from the world's
/// origin.
struct Data {
    explicit Data(const Model& model);

    ///@name Position stage
    std::vector<Eigen::Matrix3d> rotation;             ///< link axes in the world
    std::vector<Eigen::Vector3d> position;             ///< link origins in the world, length units
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();  ///< reference origin, world
    /// Column k: the spatial velocity that velocity entry k gives its link
    /// (its subspace), 6 x velocityCount.
    Eigen::Matrix<double, 6, Eigen::Dynamic> motionSubspace;
    std::vector<SpatialInertia> inertia;    ///< of each link
    std::vector<SpatialInertia> composite;  ///< of each link with its descendants
    SpatialInertia total;                   ///< of the whole model

    ///@name Velocity stage
    std::vector<Vector6d> velocity;  ///< spatial velocity of each link
    /// Spatial acceleration of each link at zero joint acceleration, without
    /// gravity: the velocity-product terms.
    std::vector<Vector6d> biasAcceleration;

    ///@name Results
    Eigen::MatrixXd massMatrix;       ///< joint-space mass matrix (massMatrix), nv x nv
    Eigen::VectorXd biasForces;       ///< Coriolis, centrifugal and gravity forces (biasForces), nv
    std::vector<Vector6d> linkForce;  ///< working space of biasForces
};

}  // namespace Tumbra::Multibody
