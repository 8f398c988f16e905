#pragma once

#include <Eigen/Core>

// The Cholesky factor of a small dense block and its triangular solves,
// unblocked: at the sizes of a control program (tens of rows) Eigen's blocked
// kernels spend more on packing than the product costs.
namespace Tumbra::Qp::SmallCholesky {

/// Overwrites the lower triangle of the symmetric m (read from its lower
/// triangle) with L, m = L Lᵀ; the upper triangle is left as it was. False
/// when a pivot is not positive (m not positive definite).
bool factorise(Eigen::Ref<Eigen::MatrixXd> m);

/// b = L⁻¹ b for the lower triangle L of l, column by column.
void solveLower(const Eigen::Ref<const Eigen::MatrixXd>& l, Eigen::Ref<Eigen::MatrixXd> b);

/// b = L⁻ᵀ b for the lower triangle L of l, column by column.
void solveLowerTransposed(const Eigen::Ref<const Eigen::MatrixXd>& l,
                          Eigen::Ref<Eigen::MatrixXd> b);

/// b = b L⁻ᵀ for the lower triangle L of l: each row of b solved at once,
/// column by column of b.
void solveLowerTransposedOnTheRight(const Eigen::Ref<const Eigen::MatrixXd>& l,
                                    Eigen::Ref<Eigen::MatrixXd> b);

}  // namespace Tumbra::Qp::SmallCholesky
