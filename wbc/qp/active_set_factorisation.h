#pragma once

#include <Eigen/Core>

namespace Tumbra::Qp {

/// The factorisation of the dual active-set method (Goldfarb and Idnani):
/// for the Hessian H = L Lᵀ and the q active constraint normals N,
///
///     J = L⁻ᵀ Q,   Jᵀ N = [R; 0],   R upper triangular q x q,
///
/// Q orthogonal. The first q columns of J span the active normals (in the
/// metric of H⁻¹), the others the directions that keep them. Adding or
/// dropping a normal updates J and R by Givens rotations in O(n²), so a
/// solve never refactorises H after the first.
///
/// H is often block diagonal: a dense block, then variables with only a
/// diagonal entry (a ridge). Only the dense block gets a Cholesky factor,
/// and J is formed from it on demand (formJ), so that a solve that needs
/// only the equality minimum of a known active set (equalitySolve) never
/// forms it.
class ActiveSetFactorisation {
public:
    /// Factorises H (symmetric, n x n) with no active constraint; J is not
    /// formed. Returns false when H is not positive definite or a pivot of
    /// its Cholesky factor is below `singular` × its largest diagonal entry.
    bool factorise(const Eigen::MatrixXd& hessian, double singular);
    /// Forms J = L⁻ᵀ with no active normal, after factorise; the operations
    /// below but equalitySolve need it.
    void formJ();

    /// The minimum of ½ xᵀ H x + gᵀ x on Nᵀ x = b for the q rows of `normals`
    /// (Nᵀ, q x n),
    /// by the Schur complement S = Nᵀ H⁻¹ N on the Cholesky factor:
    /// S u = b + Nᵀ H⁻¹ g, x = H⁻¹ (N u - g), u the multipliers. False when
    /// a normal's part outside the normals before it is at most `dependence`
    /// of its length (in the metric of H⁻¹), as freeNorm2 measures it.
    bool equalitySolve(const Eigen::Ref<const Eigen::MatrixXd>& normals,
                       const Eigen::Ref<const Eigen::VectorXd>& b, const Eigen::VectorXd& g,
                       double dependence, Eigen::VectorXd& x, Eigen::VectorXd& u);

    int variableCount() const { return static_cast<int>(mRoot.size()) + mBlock; }
    /// The size of the dense leading block of the last factorise.
    int denseBlock() const { return mBlock; }
    /// Active normals q.
    int activeCount() const { return mActive; }
    /// Forgets every active normal; J stays a valid L⁻ᵀ Q.
    void clear() { mActive = 0; }

    const Eigen::MatrixXd& j() const { return mJ; }

    /// d = Jᵀ n for a normal n.
    void transform(const Eigen::Ref<const Eigen::VectorXd>& normal, Eigen::VectorXd& d) const;
    /// d = Jᵀ e_k for the unit normal of variable k.
    void transformUnit(int k, Eigen::VectorXd& d) const;
    /// The primal step z = J2 d2 along the directions that keep the active
    /// normals (zᵀ n = |d2|²), and the dual step r = R⁻¹ d1.
    void steps(const Eigen::VectorXd& d, Eigen::VectorXd& z, Eigen::VectorXd& r) const;
    /// |d2|², the squared part of d outside the active normals.
    double freeNorm2(const Eigen::VectorXd& d) const;

    /// Makes the normal with d = Jᵀ n the last active one. d is overwritten.
    void add(Eigen::VectorXd& d);
    /// Drops the active normal at position `index` (0 <= index < q).
    void drop(int index);

    /// The minimum of ½ xᵀ H x + gᵀ x on the active constraints Nᵀ x = b,
    /// from d = Jᵀ g: x = -J2 d2 + J1 w and the multipliers u = R⁻¹ (w + d1),
    /// w = R⁻ᵀ b. No term grows with H⁻¹ g along the active normals, so a
    /// nearly singular H loses no precision there. `b` holds b on entry (q
    /// entries) and u on return.
    void activeSolution(const Eigen::VectorXd& d, Eigen::VectorXd& b, Eigen::VectorXd& x) const;

private:
    // Turns columns a and b of J by the rotation that takes (p, q) to (h, 0).
    void rotateColumns(int a, int b, double c, double s);
    // v = L⁻¹ v and v = L⁻ᵀ v, column by column.
    void solveLower(Eigen::Ref<Eigen::MatrixXd> v) const;
    void solveUpper(Eigen::Ref<Eigen::MatrixXd> v) const;

    ///@name The factor of H: L = diag(L₁, sqrt(D))
    int mBlock = 0;         ///< rows of the dense block
    Eigen::MatrixXd mL;     ///< L₁ in its lower triangle, of the dense block
    Eigen::VectorXd mRoot;  ///< sqrt(D), of the diagonal rest

    Eigen::MatrixXd mJ;
    Eigen::MatrixXd mR;
    int mActive = 0;

    ///@name Working space of equalitySolve
    Eigen::MatrixXd mVt, mV;  ///< Nᵀ L⁻ᵀ and its transpose
    Eigen::MatrixXd mSchur;   ///< S, its factor in the lower triangle
    Eigen::VectorXd mW, mSchurDiagonal;
};

}  // namespace Tumbra::Qp
