#include <benchmark/benchmark.h>

#include <random>

#include "tests/wbc/qp/whole_body_problem.h"
#include "wbc/qp/problem.h"

using namespace Tumbra::Qp;

namespace {

// One control step of the 15-link character on two feet (64 variables,
// 84 rows: see whole_body_problem.h) solved from scratch each time.
void BM_WholeBodyQpCold(benchmark::State& state) {
    const QpTest::Qp qp = QpTest::wholeBodyProblem(1).qp;
    Problem problem(qp.variables(), qp.constraints());
    Eigen::VectorXd x(qp.variables());
    for (auto _ : state) {
        if (qp.solve(problem) != Status::kOptimal) state.SkipWithError("not solved");
        problem.primalSolution(x.data());
        benchmark::DoNotOptimize(x.data());
    }
    state.counters["iterations"] = problem.iterations();
}
BENCHMARK(BM_WholeBodyQpCold)->Unit(benchmark::kMicrosecond);

// The same step hot-started as from one substep to the next: the task
// targets (g) and the bounds of the equations of motion move by about 1 %.
void BM_WholeBodyQpHot(benchmark::State& state) {
    const QpTest::Qp qp = QpTest::wholeBodyProblem(1).qp;
    Problem problem(qp.variables(), qp.constraints());
    if (qp.solve(problem) != Status::kOptimal) state.SkipWithError("not solved");
    std::mt19937_64 random(4);
    std::normal_distribution<double> normal(1.0, 0.01);
    std::vector<QpTest::Qp> steps(16, qp);
    for (QpTest::Qp& step : steps) {
        for (Eigen::Index k = 0; k < step.g.size(); ++k) step.g[k] *= normal(random);
        const double scale = normal(random);
        step.lbA.head(6) *= scale;
        step.ubA.head(6) = step.lbA.head(6);
    }
    std::size_t i = 0;
    double iterations = 0.0;
    Eigen::VectorXd x(qp.variables());
    for (auto _ : state) {
        const QpTest::Qp& step = steps[i];
        if (problem.hotstart(step.g.data(), step.lb.data(), step.ub.data(), step.lbA.data(),
                             step.ubA.data(), 1000) != Status::kOptimal)
            state.SkipWithError("not solved");
        iterations += problem.iterations();
        problem.primalSolution(x.data());
        benchmark::DoNotOptimize(x.data());
        i = (i + 1) % steps.size();
    }
    state.counters["iterations"] = iterations / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeBodyQpHot)->Unit(benchmark::kMicrosecond);

}  // namespace
