#include "wbc/multibody/centre_of_mass.h"

#include <stdexcept>

#include "wbc/multibody/argument_checks.h"
#include "wbc/multibody/jacobian.h"

namespace Tumbra::Multibody {
namespace {

double totalMass(const Data& data) {
    if (!(data.total.mass > 0.0))
        throw std::domain_error("Multibody: the centre of mass of a model without mass");
    return data.total.mass;
}

}  // namespace

Eigen::Vector3d centreOfMass(const Data& data) {
    const double mass = totalMass(data);
    return data.origin + data.total.moment / mass;
}

// The linear momentum of every link, over the total mass.
Eigen::Vector3d centreOfMassVelocity(const Data& data) {
    const double mass = totalMass(data);
    Eigen::Vector3d momentum = Eigen::Vector3d::Zero();
    for (std::size_t i = 0; i < data.inertia.size(); ++i)
        momentum += (data.inertia[i] * data.velocity[i]).tail<3>();
    return momentum / mass;
}

// Column k: the linear momentum of the subtree that velocity entry k moves,
// m s_linear - h × s_angular of its composite inertia, over the total mass.
void centreOfMassJacobian(const Model& model, const Data& data,
                          Eigen::Ref<Eigen::MatrixXd> jacobian) {
    Checks::belongs(model, data);
    Checks::matrixSize("the centre-of-mass Jacobian", jacobian.rows(), jacobian.cols(), 3,
                       model.velocityCount());
    const double mass = totalMass(data);
    for (int i = 0; i < model.linkCount(); ++i) {
        const Model::Link& link = model.link(i);
        const SpatialInertia& composite = data.composite[static_cast<std::size_t>(i)];
        for (int c = link.velocityIndex; c < link.velocityIndex + link.velocities; ++c) {
            const auto s = data.motionSubspace.col(c);
            jacobian.col(c) =
                (composite.mass * s.tail<3>() - composite.moment.cross(s.head<3>())) / mass;
        }
    }
}

// The mass-weighted mean of the links' centre-of-mass accelerations.
Eigen::Vector3d centreOfMassJacobianDotTimesVelocity(const Model& model, const Data& data) {
    Checks::belongs(model, data);
    const double mass = totalMass(data);
    Eigen::Vector3d sum = Eigen::Vector3d::Zero();
    for (int i = 0; i < model.linkCount(); ++i) {
        const LinkSettings& link = model.link(i).settings;
        if (link.mass > 0.0)
            sum += link.mass * pointJacobianDotTimesVelocity(data, i, link.centreOfMass);
    }
    return sum / mass;
}

}  // namespace Tumbra::Multibody
