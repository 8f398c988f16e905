#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "tests/wbc/qp/qp_test_problems.h"
#include "wbc/qp/problem.h"

using namespace Tumbra::Qp;
using namespace QpTest;

namespace {

Eigen::VectorXd solution(const Problem& problem) {
    Eigen::VectorXd x(problem.variableCount());
    problem.primalSolution(x.data());
    return x;
}

struct Spoil {
    const char* name;
    std::function<void(Qp&)> apply;
};

// Constraints no point meets, each beside random feasible ones.
TEST(QpProblem, ReportsInfeasibleConstraints) {
    const Spoil cases[] = {
        {"equality beyond the box",
         [](Qp& qp) {
             qp.lb.setZero();
             qp.ub.setOnes();
             qp.a.row(0).setOnes();
             qp.lbA[0] = qp.ubA[0] = qp.variables() + 1.0;
         }},
        {"rows whose sum contradicts them",
         [](Qp& qp) {
             qp.a.row(2) = qp.a.row(0) + qp.a.row(1);
             qp.lbA.head<2>().setConstant(1.0);
             qp.ubA.head<2>().setConstant(kInfinity);
             qp.lbA[2] = -kInfinity;
             qp.ubA[2] = 1.0;
         }},
        {"parallel equalities",
         [](Qp& qp) {
             qp.a.row(1) = 2.0 * qp.a.row(0);
             qp.lbA[0] = qp.ubA[0] = 1.0;
             qp.lbA[1] = qp.ubA[1] = 3.0;
         }},
        {"crossed bounds", [](Qp& qp) { qp.lb[3] = qp.ub[3] + 0.5; }},
        {"crossed row bounds", [](Qp& qp) { qp.lbA[4] = qp.ubA[4] + 0.5; }},
    };
    for (const Spoil& c : cases) {
        std::mt19937_64 random(5);
        Qp qp = randomProblem(random, 20, 12, 2);
        c.apply(qp);
        Problem problem(qp.variables(), qp.constraints());
        EXPECT_EQ(qp.solve(problem), Status::kInfeasible)
            << c.name << ": " << statusName(problem.status());
    }
}

// Contradictions within the tolerance (1e-6) are rounding, not infeasibility.
TEST(QpProblem, AcceptsContradictionsWithinTheTolerance) {
    for (const double gap : {1e-9, 1e-7}) {
        std::mt19937_64 random(6);
        Qp qp = randomProblem(random, 20, 12, 3);
        qp.a.row(1) = qp.a.row(0);
        qp.lbA[1] = qp.ubA[1] = qp.lbA[0] + gap;
        qp.lb[2] = qp.ub[2] = 0.25;
        qp.a.row(5).setZero();
        qp.a(5, 2) = 1.0;
        qp.lbA[5] = qp.ubA[5] = 0.25 - gap;
        Problem problem(qp.variables(), qp.constraints());
        EXPECT_EQ(qp.solve(problem), Status::kOptimal) << "gap " << gap;
        const Eigen::VectorXd x = solution(problem);
        EXPECT_NEAR(qp.a.row(0).dot(x), qp.lbA[0], 2 * gap) << "gap " << gap;
        EXPECT_NEAR(x[2], 0.25, 2 * gap) << "gap " << gap;
    }
}

// After a small change of g the hot start reuses the active set: fewer
// active-set changes than a cold start, and the cold start's solution.
TEST(QpProblem, HotStartAfterASmallChangeOfGTakesFewerIterations) {
    std::mt19937_64 random(8);
    std::normal_distribution<double> normal;
    for (int sample = 0; sample < 10; ++sample) {
        SCOPED_TRACE("sample " + std::to_string(sample));
        const Qp qp = randomProblem(random, 60, 50, 10);
        Problem hot(qp.variables(), qp.constraints());
        ASSERT_EQ(qp.solve(hot), Status::kOptimal);
        Qp changed = qp;
        changed.g +=
            1e-3 * Eigen::VectorXd::NullaryExpr(qp.variables(), [&] { return normal(random); });
        ASSERT_EQ(hot.hotstart(changed.g.data(), changed.lb.data(), changed.ub.data(),
                               changed.lbA.data(), changed.ubA.data(), 1000),
                  Status::kOptimal);
        Problem cold(qp.variables(), qp.constraints());
        ASSERT_EQ(changed.solve(cold), Status::kOptimal);
        EXPECT_LT(hot.iterations(), cold.iterations());
        EXPECT_LT((solution(hot) - solution(cold)).lpNorm<Eigen::Infinity>(), 1e-9);
        EXPECT_NEAR(hot.objectiveValue(), cold.objectiveValue(),
                    1e-9 * std::abs(cold.objectiveValue()));
    }
}

// New bounds in a hot start: a side that loses its bound leaves the active
// set, a row that becomes an equality joins it; the result is the cold one.
TEST(QpProblem, HotStartWithNewBoundsMatchesAColdStart) {
    std::mt19937_64 random(9);
    const Qp qp = randomProblem(random, 30, 25, 4);
    Problem hot(qp.variables(), qp.constraints());
    ASSERT_EQ(qp.solve(hot), Status::kOptimal);
    const Eigen::VectorXd before = solution(hot);
    Qp changed = qp;
    for (int k = 0; k < qp.variables(); ++k) {
        if (std::abs(before[k] - qp.lb[k]) < 1e-9) changed.lb[k] = -kInfinity;
        if (std::abs(before[k] - qp.ub[k]) < 1e-9) changed.ub[k] += 0.3;
    }
    const double middle = 0.5 * (qp.lbA[10] + qp.ubA[10]);
    changed.lbA[10] = changed.ubA[10] = middle;
    changed.lbA.head<4>().array() += 0.1;
    changed.ubA.head<4>().array() += 0.1;
    ASSERT_EQ(hot.hotstart(changed.g.data(), changed.lb.data(), changed.ub.data(),
                           changed.lbA.data(), changed.ubA.data(), 1000),
              Status::kOptimal);
    Problem cold(qp.variables(), qp.constraints());
    ASSERT_EQ(changed.solve(cold), Status::kOptimal);
    EXPECT_LT((solution(hot) - solution(cold)).lpNorm<Eigen::Infinity>(), 1e-9)
        << solution(hot).transpose() << "\n"
        << solution(cold).transpose();
    EXPECT_NEAR(qp.a.row(10).dot(solution(hot)), middle, 1e-9);
}

// A hot start with new matrices begins from the last active set: after a
// small change of H, A and g it takes fewer active-set changes than a cold
// start; an active row that becomes a copy of another is left out. Either way
// the result is the cold start's.
TEST(QpProblem, HotStartWithNewMatricesMatchesAColdStart) {
    struct Change {
        const char* name;
        std::function<void(Qp&, const Eigen::VectorXd&, std::mt19937_64&)> apply;
        bool fewer;  ///< fewer iterations than a cold start expected
    };
    const auto active = [](const Qp& qp, const Eigen::VectorXd& x) {
        std::vector<int> rows;
        for (int k = 0; k < qp.constraints(); ++k) {
            const double v = qp.a.row(k).dot(x);
            if (std::abs(v - qp.lbA[k]) < 1e-9 || std::abs(v - qp.ubA[k]) < 1e-9) rows.push_back(k);
        }
        return rows;
    };
    const Change changes[] = {
        {"small change of H, A and g",
         [](Qp& qp, const Eigen::VectorXd&, std::mt19937_64& random) {
             std::normal_distribution<double> normal(0.0, 1e-3);
             const RowMatrix e = RowMatrix::NullaryExpr(qp.variables(), qp.variables(),
                                                        [&] { return normal(random); });
             qp.h += e * e.transpose();
             qp.a += RowMatrix::NullaryExpr(qp.constraints(), qp.variables(),
                                            [&] { return normal(random); });
             qp.g += Eigen::VectorXd::NullaryExpr(qp.variables(), [&] { return normal(random); });
         },
         true},
        {"an active row copied over another",
         [&](Qp& qp, const Eigen::VectorXd& x, std::mt19937_64&) {
             const std::vector<int> rows = active(qp, x);
             ASSERT_GE(rows.size(), 2u);
             const int from = rows[0], to = rows[1];
             qp.a.row(to) = qp.a.row(from);
             qp.lbA[to] = qp.lbA[from];
             qp.ubA[to] = qp.ubA[from];
         },
         false},
    };
    for (const Change& c : changes) {
        std::mt19937_64 random(13);
        const Qp qp = randomProblem(random, 60, 50, 10);
        Problem hot(qp.variables(), qp.constraints());
        ASSERT_EQ(qp.solve(hot), Status::kOptimal) << c.name;
        Qp changed = qp;
        c.apply(changed, solution(hot), random);
        ASSERT_EQ(hot.hotstart(changed.h.data(), changed.g.data(), changed.a.data(),
                               changed.lb.data(), changed.ub.data(), changed.lbA.data(),
                               changed.ubA.data(), 1000),
                  Status::kOptimal)
            << c.name;
        Problem cold(qp.variables(), qp.constraints());
        ASSERT_EQ(changed.solve(cold), Status::kOptimal) << c.name;
        if (c.fewer) {
            EXPECT_LT(hot.iterations(), cold.iterations()) << c.name;
        }
        EXPECT_LT((solution(hot) - solution(cold)).lpNorm<Eigen::Infinity>(), 1e-9) << c.name;
        EXPECT_NEAR(hot.objectiveValue(), cold.objectiveValue(),
                    1e-9 * std::abs(cold.objectiveValue()))
            << c.name;
    }
}

// A hot start with new matrices whose kept active set still gives the
// solution takes the minimum on it directly, with no active-set change: the
// general path's solution to 1e-11, for a dense Hessian and for one that is a
// dense block and a ridge. A change that moves the solution off that set goes
// the general way to the cold start's solution.
TEST(QpProblem, HotStartOnAKeptActiveSetIsTheGeneralPathsSolution) {
    struct Case {
        const char* name;
        double size;   ///< of the change of H and g
        double aSize;  ///< of the change of A
        bool kept;     ///< the active set stays
    };
    const Case cases[] = {{"a change of 1e-7", 1e-7, 1e-7, true},
                          {"a change of H and g by 5", 5.0, 0.0, false}};
    for (const int ridge : {0, 20})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(ridge) + " ridge variables");
            std::mt19937_64 random(31);
            Qp qp = randomProblem(random, 60, 50, 10);
            const int dense = 60 - ridge;
            const Eigen::VectorXd diagonal = qp.h.diagonal();
            qp.h.rightCols(ridge).setZero();
            qp.h.bottomRows(ridge).setZero();
            qp.h.diagonal().tail(ridge) = diagonal.tail(ridge);
            Problem direct(qp.variables(), qp.constraints());
            Problem general(qp.variables(), qp.constraints());
            general.setEqualityStart(false);
            ASSERT_EQ(qp.solve(direct), Status::kOptimal);
            ASSERT_EQ(qp.solve(general), Status::kOptimal);
            ASSERT_FALSE(direct.activeSet().empty());
            std::normal_distribution<double> normal(0.0, c.size);
            Qp changed = qp;
            const Eigen::VectorXd s =
                Eigen::VectorXd::NullaryExpr(dense, [&] { return normal(random); });
            changed.h.topLeftCorner(dense, dense) += s * s.transpose();
            changed.a += c.aSize / c.size *
                         RowMatrix::NullaryExpr(qp.constraints(), qp.variables(),
                                                [&] { return normal(random); });
            changed.g +=
                Eigen::VectorXd::NullaryExpr(qp.variables(), [&] { return normal(random); });
            const auto hot = [&changed](Problem& p) {
                const Qp& q = changed;
                return p.hotstart(q.h.data(), q.g.data(), q.a.data(), q.lb.data(), q.ub.data(),
                                  q.lbA.data(), q.ubA.data(), 1000);
            };
            ASSERT_EQ(hot(direct), Status::kOptimal);
            ASSERT_EQ(hot(general), Status::kOptimal);
            EXPECT_EQ(direct.solvedOnActiveSet(), c.kept);
            EXPECT_FALSE(general.solvedOnActiveSet());
            const Eigen::VectorXd x = solution(general);
            EXPECT_LT((solution(direct) - x).lpNorm<Eigen::Infinity>(),
                      (c.kept ? 1e-11 : 1e-9) * (1.0 + x.lpNorm<Eigen::Infinity>()));
            Problem cold(qp.variables(), qp.constraints());
            ASSERT_EQ(changed.solve(cold), Status::kOptimal);
            EXPECT_LT((solution(direct) - solution(cold)).lpNorm<Eigen::Infinity>(), 1e-9);
            // A hot start of g alone goes on from the directly solved set.
            ASSERT_EQ(direct.hotstart(qp.g.data(), qp.lb.data(), qp.ub.data(), qp.lbA.data(),
                                      qp.ubA.data(), 1000),
                      Status::kOptimal);
            Qp back = changed;
            back.g = qp.g;
            ASSERT_EQ(back.solve(cold), Status::kOptimal);
            EXPECT_LT((solution(direct) - solution(cold)).lpNorm<Eigen::Infinity>(), 1e-9);
        }
}

// A new problem given the active set of another goes on exactly as that one
// does when hot-started with the same new matrices; an entry outside the
// constraints is bad input.
TEST(QpProblem, WarmStartsFromAKeptActiveSetAsTheHotStartDoes) {
    std::mt19937_64 random(21);
    const Qp qp = randomProblem(random, 50, 40, 8);
    Problem hot(qp.variables(), qp.constraints());
    ASSERT_EQ(qp.solve(hot), Status::kOptimal);
    const std::vector<Problem::Active> kept = hot.activeSet();
    ASSERT_FALSE(kept.empty());
    Qp changed = qp;
    changed.g += Eigen::VectorXd::Constant(qp.variables(), 0.05);
    changed.a(0, 0) += 0.1;
    const auto resolve = [&changed](Problem& p, const std::vector<Problem::Active>* from) {
        const auto& c = changed;
        return from ? p.warmstart(*from, c.h.data(), c.g.data(), c.a.data(), c.lb.data(),
                                  c.ub.data(), c.lbA.data(), c.ubA.data(), 1000)
                    : p.hotstart(c.h.data(), c.g.data(), c.a.data(), c.lb.data(), c.ub.data(),
                                 c.lbA.data(), c.ubA.data(), 1000);
    };
    Problem warm(qp.variables(), qp.constraints());
    ASSERT_EQ(resolve(warm, &kept), Status::kOptimal);
    ASSERT_EQ(resolve(hot, nullptr), Status::kOptimal);
    EXPECT_EQ(solution(warm), solution(hot));
    EXPECT_EQ(warm.iterations(), hot.iterations());
    EXPECT_EQ(warm.activeSet(), hot.activeSet());
    for (const Problem::Active bad : {Problem::Active{-1, 1}, Problem::Active{0, 0},
                                      Problem::Active{qp.variables() + qp.constraints(), 1}}) {
        Problem p(qp.variables(), qp.constraints());
        const std::vector<Problem::Active> set{bad};
        EXPECT_EQ(resolve(p, &set), Status::kBadInput)
            << "constraint " << bad.constraint << " side " << bad.side;
    }
}

// A solve cut short says so, and a hot start carries on to the solution.
TEST(QpProblem, StopsAtTheIterationLimitAndCarriesOn) {
    std::mt19937_64 random(10);
    const Qp qp = randomProblem(random, 40, 30, 5);
    Problem problem(qp.variables(), qp.constraints());
    EXPECT_EQ(qp.solve(problem, 3), Status::kIterationLimit);
    EXPECT_EQ(problem.iterations(), 3);
    EXPECT_EQ(problem.hotstart(qp.g.data(), qp.lb.data(), qp.ub.data(), qp.lbA.data(),
                               qp.ubA.data(), 1000),
              Status::kOptimal);
    Problem cold(qp.variables(), qp.constraints());
    ASSERT_EQ(qp.solve(cold), Status::kOptimal);
    EXPECT_LT((solution(problem) - solution(cold)).lpNorm<Eigen::Infinity>(), 1e-9);
}

// A Hessian without curvature in some directions: where constraints bound
// them the minimum is found; where nothing does, the solve is not optimal.
TEST(QpProblem, SolvesSemidefiniteProblemsAndNeverCallsAnUnboundedOneOptimal) {
    // min ½ x0² + x1 - x2 with x1 >= 2 and x1 + x2 <= 1: x = (0, 2, -1).
    const double h[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double g[3] = {0, 1, -1};
    const double a[3] = {0, 1, 1};
    const double lb[3] = {-kInfinity, 2, -kInfinity};
    const double ubA[1] = {1};
    Problem bounded(3, 1);
    ASSERT_EQ(bounded.init(h, g, a, lb, nullptr, nullptr, ubA, 100), Status::kOptimal);
    EXPECT_LT((solution(bounded) - Eigen::Vector3d(0, 2, -1)).lpNorm<Eigen::Infinity>(), 1e-9)
        << solution(bounded).transpose();
    EXPECT_NEAR(bounded.objectiveValue(), 3.0, 1e-9);
    // Without x1 + x2 <= 1, x2 grows without end.
    Problem unbounded(3, 0);
    EXPECT_NE(unbounded.init(h, g, nullptr, lb, nullptr, nullptr, nullptr, 100), Status::kOptimal);
}

// Data the solver cannot use is refused as bad input, and a hot start
// without a factorisation too.
TEST(QpProblem, RefusesBadInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::mt19937_64 random(12);
    const Qp good = randomProblem(random, 10, 6, 1);
    const std::function<Status(Problem&, Qp&)> init = [](Problem& p, Qp& qp) {
        return qp.solve(p);
    };
    struct Case {
        const char* name;
        std::function<Status(Problem&, Qp&)> run;
    };
    const Case cases[] = {
        {"null H",
         [](Problem& p, Qp& qp) {
             return p.init(nullptr, qp.g.data(), qp.a.data(), nullptr, nullptr, nullptr, nullptr,
                           10);
         }},
        {"null g",
         [](Problem& p, Qp& qp) {
             return p.init(qp.h.data(), nullptr, qp.a.data(), nullptr, nullptr, nullptr, nullptr,
                           10);
         }},
        {"null A",
         [](Problem& p, Qp& qp) {
             return p.init(qp.h.data(), qp.g.data(), nullptr, nullptr, nullptr, nullptr, nullptr,
                           10);
         }},
        {"NaN in H",
         [&](Problem& p, Qp& qp) {
             qp.h(2, 3) = nan;
             return init(p, qp);
         }},
        {"infinity in g",
         [&](Problem& p, Qp& qp) {
             qp.g[1] = kInfinity;
             return init(p, qp);
         }},
        {"NaN in A",
         [&](Problem& p, Qp& qp) {
             qp.a(0, 0) = nan;
             return init(p, qp);
         }},
        {"NaN bound",
         [&](Problem& p, Qp& qp) {
             qp.ubA[2] = nan;
             return init(p, qp);
         }},
        {"lower bound +infinity",
         [&](Problem& p, Qp& qp) {
             qp.lb[0] = kInfinity;
             return init(p, qp);
         }},
        {"upper bound -infinity",
         [&](Problem& p, Qp& qp) {
             qp.ubA[0] = -kInfinity;
             return init(p, qp);
         }},
        {"indefinite H",
         [&](Problem& p, Qp& qp) {
             qp.h(4, 4) = -1.0;
             return init(p, qp);
         }},
        {"negative iterations", [](Problem& p, Qp& qp) { return qp.solve(p, -1); }},
        {"hot start first",
         [](Problem& p, Qp& qp) {
             return p.hotstart(qp.g.data(), nullptr, nullptr, nullptr, nullptr, 10);
         }},
        {"hot start with matrices first",
         [](Problem& p, Qp& qp) {
             return p.hotstart(qp.h.data(), qp.g.data(), qp.a.data(), nullptr, nullptr, nullptr,
                               nullptr, 10);
         }},
    };
    for (const Case& c : cases) {
        Qp qp = good;
        Problem problem(qp.variables(), qp.constraints());
        EXPECT_EQ(c.run(problem, qp), Status::kBadInput) << c.name;
        EXPECT_EQ(problem.status(), Status::kBadInput) << c.name;
        EXPECT_EQ(problem.hotstart(good.g.data(), nullptr, nullptr, nullptr, nullptr, 10),
                  Status::kBadInput)
            << c.name << ": hot start after it";
    }
    EXPECT_THROW(Problem(0, 3), std::invalid_argument);
    EXPECT_THROW(Problem(3, -1), std::invalid_argument);
}

}  // namespace
