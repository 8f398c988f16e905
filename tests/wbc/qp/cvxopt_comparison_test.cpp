#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/wbc/qp/qp_test_problems.h"
#include "wbc/qp/problem.h"

using namespace Tumbra::Qp;
using namespace QpTest;

namespace {

// 200 random feasible problems of 10 to 80 variables with equality,
// inequality and bound constraints (definite, ridge-regularised
// semidefinite and singular Hessians), solved by CVXOPT in a script: the
// same solution to 1e-5 and objective to 1e-6 relative.
TEST(QpAgainstCvxopt, SolvesRandomFeasibleProblemsAlike) {
    const std::string path = std::string(TUMBRA_TEST_BINARY_DIR) + "/wbc_qp_cvxopt_problems.txt";
    const std::string command = std::string(TUMBRA_PYTHON) + " " + TUMBRA_TEST_SOURCE_DIR +
                                "/wbc/qp/cvxopt_reference.py " + path + " 200 1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<Qp> problems = readProblems(path);
    ASSERT_EQ(problems.size(), 200u);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const Qp& qp = problems[i];
        SCOPED_TRACE("problem " + std::to_string(i) + " (" + qp.kind + ", " +
                     std::to_string(qp.variables()) + " variables, " +
                     std::to_string(qp.constraints()) + " rows)");
        Problem problem(qp.variables(), qp.constraints());
        ASSERT_EQ(qp.solve(problem), Status::kOptimal) << statusName(problem.status());
        Eigen::VectorXd x(qp.variables());
        problem.primalSolution(x.data());
        EXPECT_LT((x - qp.x).lpNorm<Eigen::Infinity>(), 1e-5)
            << "ours " << x.transpose() << "\nCVXOPT " << qp.x.transpose();
        EXPECT_LT(std::abs(problem.objectiveValue() - qp.objective),
                  1e-6 * std::max(1.0, std::abs(qp.objective)))
            << "ours " << problem.objectiveValue() << ", CVXOPT " << qp.objective;
    }
}

}  // namespace
