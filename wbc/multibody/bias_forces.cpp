#include "wbc/multibody/bias_forces.h"

#include "wbc/multibody/argument_checks.h"

namespace Tumbra::Multibody {

// f_i = I_i (a_i - g) + v_i ×* (I_i v_i), summed from the leaves to the
// roots; tau_i = S_iᵀ f_i. Gravity enters as an upward acceleration of the
// world, the same for every link.
void biasForces(const Model& model, Data& data) {
    Checks::belongs(model, data);
    Vector6d gravity = Vector6d::Zero();
    gravity.tail<3>() = model.gravity();
    const int n = model.linkCount();
    for (int i = 0; i < n; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const SpatialInertia& inertia = data.inertia[ui];
        const Vector6d& v = data.velocity[ui];
        data.linkForce[ui] =
            inertia * (data.biasAcceleration[ui] - gravity) + crossForce(v, inertia * v);
    }
    for (int i = n - 1; i >= 0; --i) {
        const Model::Link& link = model.link(i);
        const Vector6d& force = data.linkForce[static_cast<std::size_t>(i)];
        if (link.settings.parent >= 0)
            data.linkForce[static_cast<std::size_t>(link.settings.parent)] += force;
        if (link.velocities > 0)
            data.biasForces.segment(link.velocityIndex, link.velocities).noalias() =
                data.motionSubspace.middleCols(link.velocityIndex, link.velocities).transpose() *
                force;
    }
}

}  // namespace Tumbra::Multibody
