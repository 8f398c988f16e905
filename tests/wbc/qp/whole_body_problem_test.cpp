#include <gtest/gtest.h>

#include "tests/wbc/qp/whole_body_problem.h"
#include "wbc/qp/problem.h"

using namespace Tumbra::Qp;
using namespace QpTest;

namespace {

// The problem whole-body control poses (semidefinite tasks plus a ridge,
// equations of motion, friction cones): solved, with torques and forces
// that balance the equations of motion within the limits, and the same
// solution from a hot start after the targets move a little.
TEST(QpWholeBody, SolvesAControlStepOfACharacterOnTwoFeet) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const WholeBodyProblem step = wholeBodyProblem(seed);
        const Qp& qp = step.qp;
        Problem problem(qp.variables(), qp.constraints());
        ASSERT_EQ(qp.solve(problem), Status::kOptimal);
        Eigen::VectorXd x(qp.variables());
        problem.primalSolution(x.data());
        const int nv = step.accelerations;
        const Eigen::VectorXd qdd = x.head(nv);
        const Eigen::VectorXd f = x.tail(qp.variables() - nv);
        // tau = M qdd + c - Jcᵀ f: zero on the floating base, limited elsewhere.
        const Eigen::VectorXd tau =
            step.mass * qdd + step.bias - step.contactJacobian.transpose() * f;
        EXPECT_LT(tau.head(6).lpNorm<Eigen::Infinity>(), 1e-8) << tau.head(6).transpose();
        EXPECT_LE(tau.tail(nv - 6).lpNorm<Eigen::Infinity>(), 200.0 + 1e-8);
        for (Eigen::Index c = 0; c < f.size(); c += 3) {
            EXPECT_GE(f[c + 2], -1e-12) << "contact " << c / 3;
            EXPECT_LE(std::max(std::abs(f[c]), std::abs(f[c + 1])), 0.8 * f[c + 2] + 1e-9)
                << "contact " << c / 3;
        }
        EXPECT_GT(f.sum(), 0.0);

        Qp moved = qp;
        moved.g *= 1.01;
        ASSERT_EQ(problem.hotstart(moved.g.data(), moved.lb.data(), moved.ub.data(),
                                   moved.lbA.data(), moved.ubA.data(), 1000),
                  Status::kOptimal);
        Problem cold(qp.variables(), qp.constraints());
        ASSERT_EQ(moved.solve(cold), Status::kOptimal);
        Eigen::VectorXd hotX(qp.variables()), coldX(qp.variables());
        problem.primalSolution(hotX.data());
        cold.primalSolution(coldX.data());
        EXPECT_LT((hotX - coldX).lpNorm<Eigen::Infinity>(),
                  1e-8 * (1.0 + coldX.lpNorm<Eigen::Infinity>()));
        EXPECT_LT(problem.iterations(), cold.iterations());
    }
}

}  // namespace
