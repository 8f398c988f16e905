#include "wbc/multibody/mass_matrix.h"

#include "wbc/multibody/checks.h"

namespace Tumbra::Multibody {

// With every quantity in one frame, block (j, i) for a joint j supporting
// link i is S_jᵀ Ic_i S_i, Ic_i the composite inertia of i's subtree; blocks
// of joints on different branches are zero.
void massMatrix(const Model& model, Data& data) {
    Checks::belongs(model, data);
    Eigen::MatrixXd& m = data.massMatrix;
    m.setZero();
    for (int i = 0; i < model.linkCount(); ++i) {
        const Model::Link& link = model.link(i);
        if (link.velocities == 0) continue;
        const int vi = link.velocityIndex;
        const SpatialInertia& composite = data.composite[static_cast<std::size_t>(i)];
        Eigen::Matrix<double, 6, 6> force;  // Ic_i S_i, up to six columns
        for (int k = 0; k < link.velocities; ++k)
            force.col(k) = composite * data.motionSubspace.col(vi + k).eval();
        const auto f = force.leftCols(link.velocities);
        m.block(vi, vi, link.velocities, link.velocities).noalias() =
            data.motionSubspace.middleCols(vi, link.velocities).transpose() * f;
        for (int j = link.movingAncestor; j >= 0; j = model.link(j).movingAncestor) {
            const Model::Link& ancestor = model.link(j);
            auto block = m.block(ancestor.velocityIndex, vi, ancestor.velocities, link.velocities);
            block.noalias() =
                data.motionSubspace.middleCols(ancestor.velocityIndex, ancestor.velocities)
                    .transpose() *
                f;
            m.block(vi, ancestor.velocityIndex, link.velocities, ancestor.velocities) =
                block.transpose();
        }
    }
}

}  // namespace Tumbra::Multibody
