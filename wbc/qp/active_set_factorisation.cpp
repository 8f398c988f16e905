#include "wbc/qp/active_set_factorisation.h"

#include <cmath>

#include "wbc/qp/small_cholesky.h"

namespace Tumbra::Qp {
namespace {

// |(a, b)|: the entries of J and R stay far from overflow, so this needs
// none of hypot's care.
double length(double a, double b) {
    return std::sqrt(a * a + b * b);
}

// The rows of the dense block: those before the trailing rows whose only
// entry is their diagonal one. H is symmetric, and the rows below a trailing
// row are trailing too, so its column above the diagonal tells.
Eigen::Index denseRows(const Eigen::MatrixXd& h) {
    Eigen::Index k = h.rows();
    while (k > 0 && (h.col(k - 1).head(k - 1).array() == 0.0).all()) --k;
    return k;
}

}  // namespace

bool ActiveSetFactorisation::factorise(const Eigen::MatrixXd& hessian, double singular) {
    const Eigen::Index n = hessian.rows();
    mBlock = static_cast<int>(denseRows(hessian));
    mRoot = hessian.diagonal().tail(n - mBlock);
    const double largest = hessian.diagonal().cwiseAbs().maxCoeff();
    if (!((mRoot.array() > singular * largest).all())) return false;
    mRoot = mRoot.cwiseSqrt();
    mL = hessian.topLeftCorner(mBlock, mBlock);
    if (!SmallCholesky::factorise(mL)) return false;
    if (mBlock > 0 && !(mL.diagonal().cwiseAbs2().minCoeff() > singular * largest)) return false;
    mActive = 0;
    return true;
}

void ActiveSetFactorisation::formJ() {
    const auto n = static_cast<Eigen::Index>(variableCount());
    mJ.setZero(n, n);
    mJ.topLeftCorner(mBlock, mBlock).setIdentity();
    SmallCholesky::solveLowerTransposed(mL, mJ.topLeftCorner(mBlock, mBlock));
    mJ.diagonal().tail(n - mBlock) = mRoot.cwiseInverse();
    // R is read only where add wrote it.
    if (mR.rows() != n) mR.setZero(n, n);
    mActive = 0;
}

void ActiveSetFactorisation::solveLower(Eigen::Ref<Eigen::MatrixXd> v) const {
    SmallCholesky::solveLower(mL, v.topRows(mBlock));
    v.bottomRows(v.rows() - mBlock).array().colwise() /= mRoot.array();
}

void ActiveSetFactorisation::solveUpper(Eigen::Ref<Eigen::MatrixXd> v) const {
    SmallCholesky::solveLowerTransposed(mL, v.topRows(mBlock));
    v.bottomRows(v.rows() - mBlock).array().colwise() /= mRoot.array();
}

// With H = L Lᵀ, Vᵀ = Nᵀ L⁻ᵀ and w = L⁻¹ g: S = Vᵀ V, S u = b + Vᵀ w and
// x = L⁻ᵀ (V u - w). The Cholesky pivot of column i of S is the length of
// v_i outside the columns before it.
bool ActiveSetFactorisation::equalitySolve(const Eigen::Ref<const Eigen::MatrixXd>& normals,
                                           const Eigen::Ref<const Eigen::VectorXd>& b,
                                           const Eigen::VectorXd& g, double dependence,
                                           Eigen::VectorXd& x, Eigen::VectorXd& u) {
    mW = g;
    solveLower(mW);
    x = -mW;
    if (normals.rows() == 0) {
        solveUpper(x);
        u.resize(0);
        return true;
    }
    mVt = normals;
    SmallCholesky::solveLowerTransposedOnTheRight(mL, mVt.leftCols(mBlock));
    mVt.rightCols(mVt.cols() - mBlock).array().rowwise() /= mRoot.transpose().array();
    // The dot products of S along contiguous columns of V.
    mV = mVt.transpose();
    mSchur.noalias() = mV.transpose().lazyProduct(mV);
    mSchurDiagonal = mSchur.diagonal();
    if (!SmallCholesky::factorise(mSchur) ||
        !(mSchur.diagonal().cwiseAbs2().array() > dependence * dependence * mSchurDiagonal.array())
             .all())
        return false;
    u = b;
    u.noalias() += mVt * mW;
    SmallCholesky::solveLower(mSchur, u);
    SmallCholesky::solveLowerTransposed(mSchur, u);
    x.noalias() += mVt.transpose() * u;
    solveUpper(x);
    return true;
}

void ActiveSetFactorisation::transform(const Eigen::Ref<const Eigen::VectorXd>& normal,
                                       Eigen::VectorXd& d) const {
    d.noalias() = mJ.transpose() * normal;
}

void ActiveSetFactorisation::transformUnit(int k, Eigen::VectorXd& d) const {
    d = mJ.row(k).transpose();
}

void ActiveSetFactorisation::steps(const Eigen::VectorXd& d, Eigen::VectorXd& z,
                                   Eigen::VectorXd& r) const {
    const Eigen::Index n = mJ.rows();
    const int q = mActive;
    z.noalias() = mJ.rightCols(n - q) * d.tail(n - q);
    r.head(q) = mR.topLeftCorner(q, q).triangularView<Eigen::Upper>().solve(d.head(q));
}

double ActiveSetFactorisation::freeNorm2(const Eigen::VectorXd& d) const {
    return d.tail(mJ.rows() - mActive).squaredNorm();
}

void ActiveSetFactorisation::rotateColumns(int a, int b, double c, double s) {
    double* x = mJ.col(a).data();
    double* y = mJ.col(b).data();
    for (Eigen::Index i = 0; i < mJ.rows(); ++i) {
        const double xi = x[i];
        x[i] = c * xi + s * y[i];
        y[i] = c * y[i] - s * xi;
    }
}

// Rotations from the bottom up fold d's entries below q into entry q; J
// turns with them so that Jᵀ n stays d.
void ActiveSetFactorisation::add(Eigen::VectorXd& d) {
    const int q = mActive;
    for (auto j = static_cast<int>(mJ.rows()) - 1; j > q; --j) {
        if (d[j] == 0.0) continue;
        const double h = length(d[j - 1], d[j]);
        const double c = d[j - 1] / h;
        const double s = d[j] / h;
        d[j - 1] = h;
        d[j] = 0.0;
        rotateColumns(j - 1, j, c, s);
    }
    mR.col(q).head(q + 1) = d.head(q + 1);
    ++mActive;
}

// Removing column `index` of R leaves it upper Hessenberg from there on;
// rotations of neighbouring rows restore it, and J turns with them.
void ActiveSetFactorisation::drop(int index) {
    const int q = mActive;
    for (int c = index; c + 1 < q; ++c) mR.col(c).head(c + 2) = mR.col(c + 1).head(c + 2);
    for (int j = index; j + 1 < q; ++j) {
        const double a = mR(j, j);
        const double b = mR(j + 1, j);
        const double h = length(a, b);
        if (h == 0.0) continue;
        const double c = a / h;
        const double s = b / h;
        for (int col = j; col + 1 < q; ++col) {
            const double top = mR(j, col);
            const double bottom = mR(j + 1, col);
            mR(j, col) = c * top + s * bottom;
            mR(j + 1, col) = c * bottom - s * top;
        }
        mR(j + 1, j) = 0.0;
        rotateColumns(j, j + 1, c, s);
    }
    --mActive;
}

void ActiveSetFactorisation::activeSolution(const Eigen::VectorXd& d, Eigen::VectorXd& b,
                                            Eigen::VectorXd& x) const {
    const Eigen::Index n = mJ.rows();
    const int q = mActive;
    x.noalias() = -mJ.rightCols(n - q) * d.tail(n - q);
    if (q == 0) return;
    const auto r = mR.topLeftCorner(q, q).triangularView<Eigen::Upper>();
    auto w = b.head(q);
    r.transpose().solveInPlace(w);
    x.noalias() += mJ.leftCols(q) * w;
    w += d.head(q);
    r.solveInPlace(w);
}

}  // namespace Tumbra::Qp
