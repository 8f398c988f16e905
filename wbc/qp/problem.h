#pragma once

#include <optional>
#include <vector>

#include <Eigen/Core>

#include "wbc/qp/active_set_factorisation.h"
#include "wbc/qp/status.h"

namespace Tumbra::Qp {

/// A dense convex quadratic program
///
///     minimise ½ xᵀ H x + gᵀ x   over x in Rⁿ
///     subject to lb <= x <= ub and lbA <= A x <= ubA,
///
/// n = nV variables and nC general constraints, solved by the dual
/// active-set method of Goldfarb and Idnani: it starts from the unconstrained
/// minimum, adds the most violated constraint one at a time, and drops an
/// inequality whose multiplier would turn negative; an equality (lbA = ubA,
/// or lb = ub) never leaves. Every iterate is dual feasible, so a constraint
/// that cannot be added proves the problem infeasible. hotstart keeps H, A,
/// the factorisation and the active set of the last solve, so a small change
/// of g or the bounds costs a few updates instead of a solve from scratch.
///
/// H must be positive semidefinite and the problem bounded. A Hessian that is
/// singular or nearly so (a Cholesky pivot below 1e-10 of its largest
/// diagonal entry), such as a sum of task terms JᵀJ without a ridge, is
/// factorised as H + 1e-6 max(1, largest diagonal entry) I, and proximal
/// rounds (hot starts with g shifted by the last solution) take the shift out
/// of the solution; an unbounded problem ends there with kIterationLimit.
class Problem {
public:
    /// A constraint in the active set: its index (variables first, then the
    /// rows of A) and the side it holds, +1 for the lower bound, -1 the upper.
    struct Active {
        int constraint;
        int side;
        bool operator==(const Active&) const = default;
    };

    /// Throws std::invalid_argument for nV < 1 or nC < 0.
    Problem(int nV, int nC);

    /// Solves from scratch. H (nV x nV) and A (nC x nV) are row-major; only
    /// the symmetric part of H counts. A bound may be ±infinity, and a null
    /// bound array means no bound on that side; A may be null when nC is 0.
    /// maxIterations (>= 0) limits the active-set changes.
    Status init(const double* H, const double* g, const double* A, const double* lb,
                const double* ub, const double* lbA, const double* ubA, int maxIterations);

    /// Solves for a new g and new bounds with the H and A of the last init,
    /// starting from its active set and factorisation. kBadInput without a
    /// successful factorisation by init.
    Status hotstart(const double* g, const double* lb, const double* ub, const double* lbA,
                    const double* ubA, int maxIterations);

    /// Solves for new matrices, g and bounds (as init takes them), starting
    /// from the active set of the last solve: H is factorised afresh, and the
    /// constraints that were active and still have their bound and an
    /// independent normal are active from the start. When the minimum on
    /// them alone is the solution (the usual case from one control step to
    /// the next), it is taken directly, with no active-set change. For a
    /// sequence of problems that change a little each time, such as the
    /// control steps of a moving model. kBadInput without a successful
    /// factorisation by init.
    Status hotstart(const double* H, const double* g, const double* A, const double* lb,
                    const double* ub, const double* lbA, const double* ubA, int maxIterations);

    /// The solution of the last solve (nV values); after a failed one, its
    /// last iterate (zeros where nothing was solved).
    void primalSolution(double* x) const;
    /// ½ xᵀ H x + gᵀ x at primalSolution.
    double objectiveValue() const;
    Status status() const { return mStatus; }
    /// Active-set changes (constraints added or dropped) of the last solve.
    int iterations() const { return mIterations; }

    int variableCount() const { return mN; }
    int constraintCount() const { return mM; }

    /// A constraint that cannot join the active set is violated by at most
    /// this, relative to 1 + |a| |x|∞, or the problem is infeasible. Default
    /// 1e-6; setTolerance throws std::invalid_argument for a negative or
    /// non-finite one.
    double tolerance() const { return mTolerance; }
    void setTolerance(double tolerance);

    /// Solves as the hotstart with new matrices does, from `active` in place
    /// of the active set of the last solve, so that a problem made afresh
    /// goes on exactly as the one whose activeSet it was given. kBadInput for
    /// an entry outside the constraints or with a side other than ±1.
    Status warmstart(const std::vector<Active>& active, const double* H, const double* g,
                     const double* A, const double* lb, const double* ub, const double* lbA,
                     const double* ubA, int maxIterations);

    /// Whether a hot start with new matrices first tries the minimum on the
    /// last active set alone (default true). Off, it always goes the general
    /// way, adding that set by rotations: for comparing the two.
    bool equalityStart() const { return mEqualityStart; }
    void setEqualityStart(bool enabled) { mEqualityStart = enabled; }
    /// Whether the last solve was that minimum, taken directly.
    bool solvedOnActiveSet() const { return mSolvedOnActiveSet; }

    /// The active set of the last solve, in the order it was built.
    const std::vector<Active>& activeSet() const { return mActive; }

private:
    /// A violated constraint chosen to enter, and its violated side.
    struct Candidate {
        int constraint = -1;
        int side = 0;
    };

    /// Takes the data of init and factorises H; false for bad input.
    bool load(const double* H, const double* g, const double* A, const double* lb, const double* ub,
              const double* lbA, const double* ubA, int maxIterations);
    /// Loads the new data and solves from the active set in mRestart.
    Status restart(const double* H, const double* g, const double* A, const double* lb,
                   const double* ub, const double* lbA, const double* ubA, int maxIterations);
    /// Forms J and makes the entries of `from` (not mActive) the active set.
    void holdActiveSet(const std::vector<Active>& from);
    /// Solves on the active set of mRestart directly; false when that is not
    /// the solution.
    bool solveOnActiveSet();
    bool readBounds(const double* lb, const double* ub, const double* lbA, const double* ubA);
    Status solve(int maxIterations);
    Status activeSetSolve(int maxIterations);
    /// x and the multipliers of the minimum on the active constraints.
    void restartFromActiveSet();
    /// The active inequality of the most negative multiplier, or -1.
    int negativeMultiplier() const;
    Candidate mostViolated();
    /// Adds the candidate (or finds it dependent); a status ends the solve.
    std::optional<Status> enter(Candidate candidate, int maxIterations);
    void removeActive(int position);

    bool isEquality(int k) const { return mLower[k] == mUpper[k]; }
    /// The bound of side +1 (lower) or -1 (upper) as side (a x) >= bound.
    double bound(int k, int side) const { return side > 0 ? mLower[k] : -mUpper[k]; }
    /// a_k x at the current x.
    double rowValue(int k) const;
    /// The scale a violation of constraint k is measured against.
    double scale(int k, double xNorm) const;
    /// d = Jᵀ (side a_k).
    void transform(int k, int side, Eigen::VectorXd& d) const;

    int mN;
    int mM;
    double mTolerance = 1e-6;
    bool mEqualityStart = true;
    bool mSolvedOnActiveSet = false;
    Status mStatus = Status::kNotSolved;
    int mIterations = 0;
    bool mFactorised = false;

    ///@name Problem data
    Eigen::MatrixXd mH;
    Eigen::VectorXd mG;
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> mA;
    Eigen::VectorXd mRowNorms;       ///< |a_k| per constraint, 1 for a variable
    Eigen::VectorXd mLower, mUpper;  ///< per constraint, variables first

    ///@name Solver state
    ActiveSetFactorisation mFactorisation;
    bool mHeld = false;         ///< whether mFactorisation has J and holds mActive
    double mShift = 0.0;        ///< added to H's diagonal where it is near singular
    Eigen::VectorXd mLinear;    ///< g, less the proximal term
    Eigen::VectorXd mPrevious;  ///< x of the proximal round before
    std::vector<Active> mActive;
    std::vector<Active> mRestart;  ///< the active set a hot start with new matrices begins from
    Eigen::VectorXd mMultipliers;  ///< of mActive, >= 0 but for equalities
    std::vector<int> mPosition;    ///< per constraint: position in mActive, or -1
    std::vector<char> mIgnored;    ///< dependent and satisfied within the tolerance
    Eigen::VectorXd mX, mRowValues, mD, mZ, mR, mResidual;
    Eigen::MatrixXd mNormals;  ///< of solveOnActiveSet's active set, by row
    Eigen::VectorXd mEqualityMultipliers;
};

}  // namespace Tumbra::Qp
