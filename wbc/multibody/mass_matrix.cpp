#include "wbc/multibody/mass_matrix.h"

#include "wbc/multibody/argument_checks.h"

namespace Tumbra::Multibody {

// With every quantity in one frame, block (j, i) for a joint j supporting
// link i is S_jᵀ Ic_i S_i, Ic_i the composite inertia of i's subtree; blocks
// of joints on different branches are zero.
void massMatrix(const Model& model, Data& data) {
    Checks::belongs(model, data);
    Eigen::MatrixXd& m = data.massMatrix;
    m.setZero();
    const auto& subspace = data.motionSubspace;
    for (int i = 0; i < model.linkCount(); ++i) {
        const Model::Link& link = model.link(i);
        const SpatialInertia& composite = data.composite[static_cast<std::size_t>(i)];
        for (int c = link.velocityIndex; c < link.velocityIndex + link.velocities; ++c) {
            const Vector6d force = composite * subspace.col(c).eval();  // Ic_i S_c
            for (int r = link.velocityIndex; r <= c; ++r) m(r, c) = subspace.col(r).dot(force);
            for (int j = link.movingAncestor; j >= 0; j = model.link(j).movingAncestor) {
                const Model::Link& ancestor = model.link(j);
                for (int r = ancestor.velocityIndex;
                     r < ancestor.velocityIndex + ancestor.velocities; ++r)
                    m(r, c) = subspace.col(r).dot(force);
            }
        }
    }
    m.triangularView<Eigen::StrictlyLower>() = m.transpose();
}

}  // namespace Tumbra::Multibody
