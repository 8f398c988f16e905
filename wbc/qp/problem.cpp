#include "wbc/qp/problem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tumbra::Qp {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A constraint enters when violated by more than this, relative to its scale:
// far below the tolerance, so that solutions are exact to rounding.
constexpr double kEnterThreshold = 1e-12;
// A normal whose part outside the active normals is below this fraction of
// its length counts as dependent on them.
constexpr double kDependence = 1e-10;
// A Hessian with a Cholesky pivot below kSingular of its largest diagonal
// entry is too close to singular for the factorisation's precision; kShift
// of that entry (at least 1) shifts its diagonal, and proximal rounds take
// the shift out of the solution.
constexpr double kSingular = 1e-10;
constexpr double kShift = 1e-6;
// Proximal rounds at most, the change of x (relative) that ends them, and
// the change below which a step that does not shrink is rounding.
constexpr int kProximalRounds = 100;
constexpr double kProximalChange = 1e-12;
constexpr double kProximalNoise = 1e-9;

// 0 x is 0 for a finite x and NaN for infinity or NaN, so the sum is 0
// exactly when every value is finite: one vectorised pass without branches.
bool finite(const double* values, Eigen::Index count) {
    return (Eigen::Map<const Eigen::ArrayXd>(values, count) * 0.0).sum() == 0.0;
}

// Reads one side's bounds, `fill` (the infinity of no bound) for a null
// array. False for NaN, or for a lower bound of +infinity or an upper of
// -infinity.
bool readSide(const double* values, double fill, Eigen::Ref<Eigen::VectorXd> out) {
    if (!values) {
        out.setConstant(fill);
        return true;
    }
    out = Eigen::Map<const Eigen::VectorXd>(values, out.size());
    return !out.hasNaN() && (out.array() != -fill).all();
}

}  // namespace

Problem::Problem(int nV, int nC) : mN(nV), mM(nC) {
    if (nV < 1 || nC < 0)
        throw std::invalid_argument("Qp::Problem: " + std::to_string(nV) + " variables and " +
                                    std::to_string(nC) + " constraints (need nV >= 1, nC >= 0)");
    mH.setZero(nV, nV);
    mG.setZero(nV);
    mA.setZero(nC, nV);
    mRowNorms.setOnes(nV + nC);
    mLower.setConstant(nV + nC, -kInfinity);
    mUpper.setConstant(nV + nC, kInfinity);
    mActive.reserve(static_cast<std::size_t>(nV));
    mRestart.reserve(static_cast<std::size_t>(nV));
    mMultipliers.setZero(nV);
    mPosition.assign(static_cast<std::size_t>(nV + nC), -1);
    mIgnored.assign(static_cast<std::size_t>(nV + nC), 0);
    mX.setZero(nV);
    mRowValues.setZero(nC);
    mD.setZero(nV);
    mZ.setZero(nV);
    mR.setZero(nV);
    mResidual.setZero(nV);
    mLinear.setZero(nV);
    mPrevious.setZero(nV);
    mNormals.setZero(nV, nV);
}

Status Problem::init(const double* H, const double* g, const double* A, const double* lb,
                     const double* ub, const double* lbA, const double* ubA, int maxIterations) {
    for (const Active& active : mActive)
        mPosition[static_cast<std::size_t>(active.constraint)] = -1;
    mActive.clear();
    if (!load(H, g, A, lb, ub, lbA, ubA, maxIterations)) return mStatus = Status::kBadInput;
    mRestart.clear();
    holdActiveSet(mRestart);
    return mStatus = solve(maxIterations);
}

Status Problem::hotstart(const double* H, const double* g, const double* A, const double* lb,
                         const double* ub, const double* lbA, const double* ubA,
                         int maxIterations) {
    if (!mFactorised) {
        mIterations = 0;
        mSolvedOnActiveSet = false;
        return mStatus = Status::kBadInput;
    }
    mRestart.swap(mActive);
    return restart(H, g, A, lb, ub, lbA, ubA, maxIterations);
}

Status Problem::warmstart(const std::vector<Active>& active, const double* H, const double* g,
                          const double* A, const double* lb, const double* ub, const double* lbA,
                          const double* ubA, int maxIterations) {
    const bool valid = std::all_of(active.begin(), active.end(), [this](const Active& a) {
        return a.constraint >= 0 && a.constraint < mN + mM && (a.side == 1 || a.side == -1);
    });
    if (!valid) {
        mIterations = 0;
        mSolvedOnActiveSet = false;
        return mStatus = Status::kBadInput;
    }
    for (const Active& a : mActive) mPosition[static_cast<std::size_t>(a.constraint)] = -1;
    mRestart = active;
    return restart(H, g, A, lb, ub, lbA, ubA, maxIterations);
}

Status Problem::restart(const double* H, const double* g, const double* A, const double* lb,
                        const double* ub, const double* lbA, const double* ubA, int maxIterations) {
    mActive.clear();
    for (const Active& active : mRestart)
        mPosition[static_cast<std::size_t>(active.constraint)] = -1;
    if (!load(H, g, A, lb, ub, lbA, ubA, maxIterations)) return mStatus = Status::kBadInput;
    if (mEqualityStart && solveOnActiveSet()) {
        mSolvedOnActiveSet = true;
        return mStatus = Status::kOptimal;
    }
    holdActiveSet(mRestart);
    return mStatus = solve(maxIterations);
}

// The last active set, less the sides that lost their bound and the normals
// the new matrices make dependent, is where the solve starts.
void Problem::holdActiveSet(const std::vector<Active>& from) {
    for (const Active& active : mActive)
        mPosition[static_cast<std::size_t>(active.constraint)] = -1;
    mActive.clear();
    mFactorisation.formJ();
    mHeld = true;
    for (const Active& active : from) {
        if (mPosition[static_cast<std::size_t>(active.constraint)] >= 0) continue;
        if (std::abs(bound(active.constraint, active.side)) == kInfinity) continue;
        transform(active.constraint, active.side, mD);
        if (mFactorisation.freeNorm2(mD) <= kDependence * kDependence * mD.squaredNorm()) continue;
        mFactorisation.add(mD);
        mPosition[static_cast<std::size_t>(active.constraint)] = static_cast<int>(mActive.size());
        mActive.push_back(active);
    }
}

// A hot start whose active set stays as it was is solved by the minimum on
// it alone, taken from the factor of H without J: when its inequalities keep
// multipliers >= 0, the constraints it leaves out hold and its own hold to
// the entering threshold, that minimum is the solution, with no active-set
// change. Otherwise the general path takes over.
bool Problem::solveOnActiveSet() {
    if (mShift > 0.0 || mRestart.size() > static_cast<std::size_t>(mN)) return false;
    for (const Active& active : mRestart) {
        const auto k = static_cast<std::size_t>(active.constraint);
        if (mPosition[k] >= 0 || std::abs(bound(active.constraint, active.side)) == kInfinity)
            continue;
        const auto i = static_cast<Eigen::Index>(mActive.size());
        if (active.constraint < mN) {
            mNormals.row(i).setZero();
            mNormals(i, active.constraint) = active.side;
        } else {
            mNormals.row(i) = active.side * mA.row(active.constraint - mN);
        }
        mResidual[i] = bound(active.constraint, active.side);
        mPosition[k] = static_cast<int>(i);
        mActive.push_back(active);
    }
    const auto q = static_cast<Eigen::Index>(mActive.size());
    mLinear = mG;
    if (!mFactorisation.equalitySolve(mNormals.topRows(q), mResidual.head(q), mLinear, kDependence,
                                      mX, mEqualityMultipliers))
        return false;
    mHeld = false;
    mMultipliers.head(q) = mEqualityMultipliers;
    std::fill(mIgnored.begin(), mIgnored.end(), 0);
    if (negativeMultiplier() >= 0 || mostViolated().constraint >= 0) return false;
    const double xNorm = mX.lpNorm<Eigen::Infinity>();
    return std::all_of(mActive.begin(), mActive.end(), [&](const Active& a) {
        const double slack = a.side * rowValue(a.constraint) - bound(a.constraint, a.side);
        return std::abs(slack) <= kEnterThreshold * scale(a.constraint, xNorm);
    });
}

bool Problem::load(const double* H, const double* g, const double* A, const double* lb,
                   const double* ub, const double* lbA, const double* ubA, int maxIterations) {
    mFactorised = false;
    mHeld = false;
    mSolvedOnActiveSet = false;
    mIterations = 0;
    mX.setZero();
    const Eigen::Index n = mN;
    if (!H || !g || (mM > 0 && !A) || maxIterations < 0 || !finite(H, n * n) || !finite(g, n) ||
        (mM > 0 && !finite(A, mM * n)))
        return false;
    const Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>
        hessian(H, n, n);
    mH = 0.5 * (hessian + hessian.transpose());
    mG = Eigen::Map<const Eigen::VectorXd>(g, n);
    if (mM > 0) {
        mA = Eigen::Map<
            const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>(A, mM, n);
        mRowNorms.tail(mM) = mA.rowwise().norm();
    }
    if (!readBounds(lb, ub, lbA, ubA)) return false;
    mShift = 0.0;
    if (!mFactorisation.factorise(mH, kSingular)) {
        mShift = kShift * std::max(1.0, mH.diagonal().cwiseAbs().maxCoeff());
        Eigen::MatrixXd shifted = mH;
        shifted.diagonal().array() += mShift;
        if (!mFactorisation.factorise(shifted, 0.0)) return false;
    }
    mFactorised = true;
    return true;
}

Status Problem::hotstart(const double* g, const double* lb, const double* ub, const double* lbA,
                         const double* ubA, int maxIterations) {
    mIterations = 0;
    mSolvedOnActiveSet = false;
    if (!mFactorised || !g || maxIterations < 0 || !finite(g, mN) || !readBounds(lb, ub, lbA, ubA))
        return mStatus = Status::kBadInput;
    mG = Eigen::Map<const Eigen::VectorXd>(g, mN);
    if (!mHeld) {
        mRestart = mActive;
        holdActiveSet(mRestart);
    }
    // Keep the active constraints whose side still has a bound.
    for (auto i = static_cast<int>(mActive.size()) - 1; i >= 0; --i) {
        const Active& active = mActive[static_cast<std::size_t>(i)];
        if (std::abs(bound(active.constraint, active.side)) == kInfinity) removeActive(i);
    }
    return mStatus = solve(maxIterations);
}

bool Problem::readBounds(const double* lb, const double* ub, const double* lbA, const double* ubA) {
    return readSide(lb, -kInfinity, mLower.head(mN)) && readSide(ub, kInfinity, mUpper.head(mN)) &&
           readSide(lbA, -kInfinity, mLower.tail(mM)) && readSide(ubA, kInfinity, mUpper.tail(mM));
}

void Problem::setTolerance(double tolerance) {
    if (!(tolerance >= 0.0) || !std::isfinite(tolerance))
        throw std::invalid_argument("Qp::Problem: tolerance " + std::to_string(tolerance) +
                                    " is not finite and >= 0");
    mTolerance = tolerance;
}

void Problem::primalSolution(double* x) const {
    Eigen::Map<Eigen::VectorXd>(x, mN) = mX;
}

double Problem::objectiveValue() const {
    return 0.5 * mX.dot(mH * mX) + mG.dot(mX);
}

double Problem::scale(int k, double xNorm) const {
    return 1.0 + mRowNorms[k] * xNorm;
}

double Problem::rowValue(int k) const {
    return k < mN ? mX[k] : mA.row(k - mN).dot(mX);
}

void Problem::transform(int k, int side, Eigen::VectorXd& d) const {
    if (k < mN)
        mFactorisation.transformUnit(k, d);
    else
        mFactorisation.transform(mA.row(k - mN).transpose(), d);
    if (side < 0) d = -d;
}

void Problem::removeActive(int position) {
    mFactorisation.drop(position);
    mPosition[static_cast<std::size_t>(mActive[static_cast<std::size_t>(position)].constraint)] =
        -1;
    mActive.erase(mActive.begin() + position);
    for (auto i = static_cast<std::size_t>(position); i < mActive.size(); ++i) {
        mMultipliers[static_cast<Eigen::Index>(i)] = mMultipliers[static_cast<Eigen::Index>(i) + 1];
        mPosition[static_cast<std::size_t>(mActive[i].constraint)] = static_cast<int>(i);
    }
}

// With the shift d, the active-set solve minimises f(x) + d/2 |x - x_k|²
// for the x_k of the round before: the proximal point iteration, which
// converges to the minimum of f itself. Its steps never grow; a small one
// that does not shrink is rounding, and ends the rounds too. Steps that stay
// large go along a direction without curvature or bound: an unbounded
// problem, which ends at the round limit.
Status Problem::solve(int maxIterations) {
    mLinear = mG;
    Status status = activeSetSolve(maxIterations);
    double last = kInfinity;
    for (int round = 0; mShift > 0.0 && status == Status::kOptimal; ++round) {
        if (round == kProximalRounds) return Status::kIterationLimit;
        mPrevious = mX;
        mLinear = mG - mShift * mPrevious;
        status = activeSetSolve(maxIterations);
        const double change = (mX - mPrevious).lpNorm<Eigen::Infinity>();
        const double size = 1.0 + mX.lpNorm<Eigen::Infinity>();
        if (change <= kProximalChange * size || (change >= last && change <= kProximalNoise * size))
            break;
        last = change;
    }
    return status;
}

Status Problem::activeSetSolve(int maxIterations) {
    std::fill(mIgnored.begin(), mIgnored.end(), 0);
    restartFromActiveSet();
    for (int drop = negativeMultiplier(); drop >= 0; drop = negativeMultiplier()) {
        if (mIterations >= maxIterations) return Status::kIterationLimit;
        ++mIterations;
        removeActive(drop);
        restartFromActiveSet();
    }
    // The steps add up rounding; at the end x is taken afresh from the active
    // set, and checked again.
    bool fresh = true;
    for (;;) {
        const Candidate candidate = mostViolated();
        if (candidate.constraint < 0) {
            if (fresh) return Status::kOptimal;
            restartFromActiveSet();
            fresh = true;
            continue;
        }
        fresh = false;
        if (const std::optional<Status> stop = enter(candidate, maxIterations)) return *stop;
    }
}

void Problem::restartFromActiveSet() {
    mFactorisation.transform(mLinear, mD);
    for (std::size_t i = 0; i < mActive.size(); ++i)
        mResidual[static_cast<Eigen::Index>(i)] = bound(mActive[i].constraint, mActive[i].side);
    mFactorisation.activeSolution(mD, mResidual, mX);
    mMultipliers.head(static_cast<Eigen::Index>(mActive.size())) =
        mResidual.head(static_cast<Eigen::Index>(mActive.size()));
}

int Problem::negativeMultiplier() const {
    int worst = -1;
    double most = 0.0;
    for (std::size_t i = 0; i < mActive.size(); ++i) {
        const double u = mMultipliers[static_cast<Eigen::Index>(i)];
        if (!isEquality(mActive[i].constraint) && u < most) {
            most = u;
            worst = static_cast<int>(i);
        }
    }
    return worst;
}

// The largest violation as a distance in x, over the sides of constraints
// outside the active set.
Problem::Candidate Problem::mostViolated() {
    if (mM > 0) mRowValues.noalias() = mA * mX;
    const double xNorm = mX.lpNorm<Eigen::Infinity>();
    Candidate best;
    double largest = 0.0;
    for (int k = 0; k < mN + mM; ++k) {
        if (mIgnored[static_cast<std::size_t>(k)]) continue;
        // The side opposite an active one can fail only for crossed bounds.
        const int position = mPosition[static_cast<std::size_t>(k)];
        const int activeSide = position >= 0 ? mActive[static_cast<std::size_t>(position)].side : 0;
        const double v = k < mN ? mX[k] : mRowValues[k - mN];
        const double threshold = kEnterThreshold * scale(k, xNorm);
        for (const int side : {1, -1}) {
            if (side == activeSide) continue;
            const double slack = side * v - bound(k, side);
            if (slack < -threshold && -slack / mRowNorms[k] > largest) {
                largest = -slack / mRowNorms[k];
                best = {k, side};
            }
        }
    }
    return best;
}

// Steps along z (primal) and -r (dual) until the candidate holds (full
// step: it joins the active set) or an active multiplier reaches zero
// (partial step: that constraint leaves, and the candidate tries again).
std::optional<Status> Problem::enter(Candidate candidate, int maxIterations) {
    const int k = candidate.constraint;
    double entering = 0.0;  // the candidate's multiplier
    for (;;) {
        const double slack = candidate.side * rowValue(k) - bound(k, candidate.side);
        transform(k, candidate.side, mD);
        mFactorisation.steps(mD, mZ, mR);
        const auto q = static_cast<int>(mActive.size());
        // Entries of r at rounding level would make steps of any length.
        const double positive = q > 0 ? kDependence * mR.head(q).lpNorm<Eigen::Infinity>() : 0.0;
        double partial = kInfinity;
        int leaving = -1;
        for (int i = 0; i < q; ++i) {
            if (isEquality(mActive[static_cast<std::size_t>(i)].constraint) || !(mR[i] > positive))
                continue;
            const double ratio = mMultipliers[i] / mR[i];
            if (ratio < partial) {
                partial = ratio;
                leaving = i;
            }
        }
        const double free2 = mFactorisation.freeNorm2(mD);
        const bool dependent = free2 <= kDependence * kDependence * mD.squaredNorm();
        const double full = dependent ? kInfinity : std::max(0.0, -slack) / free2;
        const double t = std::min(partial, full);
        if (t == kInfinity) {
            // Dependent on equalities or on constraints it cannot relax.
            if (-slack > mTolerance * scale(k, mX.lpNorm<Eigen::Infinity>()))
                return Status::kInfeasible;
            mIgnored[static_cast<std::size_t>(k)] = 1;
            return std::nullopt;
        }
        if (mIterations >= maxIterations) return Status::kIterationLimit;
        ++mIterations;
        if (!dependent) mX.noalias() += t * mZ;
        mMultipliers.head(q) -= t * mR.head(q);
        entering += t;
        if (full <= partial) {
            mFactorisation.add(mD);
            mActive.push_back({k, candidate.side});
            mMultipliers[q] = entering;
            mPosition[static_cast<std::size_t>(k)] = q;
            std::fill(mIgnored.begin(), mIgnored.end(), 0);
            return std::nullopt;
        }
        removeActive(leaving);
    }
}

}  // namespace Tumbra::Qp
