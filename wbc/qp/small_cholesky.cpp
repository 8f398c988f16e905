#include "wbc/qp/small_cholesky.h"

#include <cmath>

namespace Tumbra::Qp::SmallCholesky {

// Column j of L from the columns before it: l_jj = sqrt(m_jj - |l_j,0:j|²)
// and l_ij = (m_ij - l_i,0:j · l_j,0:j) / l_jj below it.
bool factorise(Eigen::Ref<Eigen::MatrixXd> m) {
    const Eigen::Index n = m.rows();
    for (Eigen::Index j = 0; j < n; ++j) {
        const Eigen::Index below = n - j - 1;
        const double pivot2 = m(j, j) - m.row(j).head(j).squaredNorm();
        if (!(pivot2 > 0.0)) return false;
        const double pivot = std::sqrt(pivot2);
        m(j, j) = pivot;
        if (below == 0) continue;
        m.col(j).tail(below).noalias() -=
            m.bottomLeftCorner(below, j) * m.row(j).head(j).transpose();
        m.col(j).tail(below) /= pivot;
    }
    return true;
}

// Forward substitution: x_j = b_j / l_jj, and the column of L below the
// diagonal takes x_j out of the entries after it.
void solveLower(const Eigen::Ref<const Eigen::MatrixXd>& l, Eigen::Ref<Eigen::MatrixXd> b) {
    const Eigen::Index n = l.rows();
    for (Eigen::Index c = 0; c < b.cols(); ++c) {
        auto x = b.col(c);
        for (Eigen::Index j = 0; j < n; ++j) {
            x[j] /= l(j, j);
            x.tail(n - j - 1) -= x[j] * l.col(j).tail(n - j - 1);
        }
    }
}

// Back substitution on Lᵀ: x_j = (b_j - l_j+1:n,j · x_j+1:n) / l_jj, the
// column of L below the diagonal read as the row of Lᵀ.
void solveLowerTransposed(const Eigen::Ref<const Eigen::MatrixXd>& l,
                          Eigen::Ref<Eigen::MatrixXd> b) {
    const Eigen::Index n = l.rows();
    for (Eigen::Index c = 0; c < b.cols(); ++c) {
        auto x = b.col(c);
        for (Eigen::Index j = n; j-- > 0;)
            x[j] = (x[j] - l.col(j).tail(n - j - 1).dot(x.tail(n - j - 1))) / l(j, j);
    }
}

// X Lᵀ = B column by column: x_j = (b_j - X_0:j l_j,0:jᵀ) / l_jj, with
// whole columns of X, so the work runs along the rows of b.
void solveLowerTransposedOnTheRight(const Eigen::Ref<const Eigen::MatrixXd>& l,
                                    Eigen::Ref<Eigen::MatrixXd> b) {
    for (Eigen::Index j = 0; j < l.rows(); ++j) {
        b.col(j).noalias() -= b.leftCols(j) * l.row(j).head(j).transpose();
        b.col(j) /= l(j, j);
    }
}

}  // namespace Tumbra::Qp::SmallCholesky
