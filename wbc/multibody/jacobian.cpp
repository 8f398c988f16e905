#include "wbc/multibody/jacobian.h"

#include <algorithm>

#include "wbc/multibody/argument_checks.h"
#include "wbc/multibody/kinematics.h"

namespace Tumbra::Multibody {
namespace {

// Column c of a joint supporting the link, taken at the point r from the
// reference origin: (s_angular; s_linear + s_angular × r). Only the joints
// on the path to the root have non-zero columns.
template <int kRows>
void jacobianAt(const Model& model, const Data& data, int link, const Eigen::Vector3d& r,
                Eigen::Ref<Eigen::MatrixXd> jacobian) {
    Checks::belongs(model, data);
    Checks::matrixSize("the Jacobian", jacobian.rows(), jacobian.cols(), kRows,
                       model.velocityCount());
    for (Eigen::Index c = 0; c < jacobian.cols(); ++c) std::fill_n(&jacobian(0, c), kRows, 0.0);
    const Model::Link& first = model.link(link);
    for (int a = first.velocities > 0 ? link : first.movingAncestor; a >= 0;
         a = model.link(a).movingAncestor) {
        const Model::Link& joint = model.link(a);
        for (int c = joint.velocityIndex; c < joint.velocityIndex + joint.velocities; ++c) {
            const auto s = data.motionSubspace.col(c);
            const Eigen::Vector3d angular = s.head<3>();
            if constexpr (kRows == 6) jacobian.block<3, 1>(0, c) = angular;
            jacobian.block<3, 1>(kRows - 3, c) = s.tail<3>() + angular.cross(r);
        }
    }
}

// The classical acceleration (angular; linear at r) of a body of spatial
// velocity v and spatial acceleration a: a_linear + a_angular × r + w × v_r.
Vector6d classicalAcceleration(const Vector6d& v, const Vector6d& a, const Eigen::Vector3d& r) {
    Vector6d out;
    out << a.head<3>(), velocityAt(a, r) + v.head<3>().cross(velocityAt(v, r));
    return out;
}

}  // namespace

void linkJacobian(const Model& model, const Data& data, int link,
                  Eigen::Ref<Eigen::MatrixXd> jacobian) {
    const std::size_t ui = Checks::link(link, model.linkCount());
    jacobianAt<6>(model, data, link, data.position[ui] - data.origin, jacobian);
}

void pointJacobian(const Model& model, const Data& data, int link, const Eigen::Vector3d& point,
                   Eigen::Ref<Eigen::MatrixXd> jacobian) {
    Checks::link(link, model.linkCount());
    jacobianAt<3>(model, data, link, pointPosition(data, link, point) - data.origin, jacobian);
}

Vector6d linkJacobianDotTimesVelocity(const Data& data, int link) {
    const std::size_t ui = Checks::link(link, static_cast<int>(data.position.size()));
    return classicalAcceleration(data.velocity[ui], data.biasAcceleration[ui],
                                 data.position[ui] - data.origin);
}

Eigen::Vector3d pointJacobianDotTimesVelocity(const Data& data, int link,
                                              const Eigen::Vector3d& point) {
    const Eigen::Vector3d r = pointPosition(data, link, point) - data.origin;
    const auto ui = static_cast<std::size_t>(link);
    return classicalAcceleration(data.velocity[ui], data.biasAcceleration[ui], r).tail<3>();
}

}  // namespace Tumbra::Multibody
