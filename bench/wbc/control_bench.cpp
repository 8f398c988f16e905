#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "tests/wbc/control/standing_character.h"
#include "wbc/control/control_step.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/qp/problem.h"

using namespace Tumbra;

namespace {

constexpr double kStep = 1.0 / 240.0;  // 60 frames a second, 4 substeps

// The 15-link character on both feet (8 contact points: 40 accelerations and
// 32 force coefficients, 54 rows) reaching with one hand to a target that
// circles in front of it.
struct Reach {
    ControlTest::StandingCharacter character = ControlTest::standingCharacter();
    Control::ControlProblem problem;
    Control::ControlState state{character.model};
    Eigen::VectorXd q = character.q;
    Eigen::VectorXd v = Eigen::VectorXd::Zero(character.model.velocityCount());
    Eigen::Vector3d hand;
    double time = 0.0;

    Reach() {
        Multibody::Data data(character.model);
        Multibody::forwardKinematics(character.model, q, data);
        Eigen::Vector3d centre = Eigen::Vector3d::Zero();
        for (const auto& c : character.contacts)
            centre += Multibody::pointPosition(data, c.link, c.point) / 8.0;
        problem.contacts = character.contacts;
        problem.com.targetPosition << centre.x(), centre.y(), Multibody::centreOfMass(data).z();
        problem.com.gains.weight.setConstant(100.0);
        problem.posture.configuration = q;
        problem.settings.torqueLimit.setConstant(character.model.velocityCount(), 300.0);
        hand = Multibody::pointPosition(data, character.hands[0], Eigen::Vector3d::Zero());
        Control::PoseTask reach;
        reach.link = character.hands[0];
        reach.linear.weight.setConstant(10.0);
        reach.angular.weight.setZero();
        problem.poses.push_back(reach);
    }

    bool step() {
        time += kStep;
        problem.poses[0].targetPosition = hand + Eigen::Vector3d(0.2, 0.1 * std::sin(2.0 * time),
                                                                 0.15 + 0.1 * std::cos(2.0 * time));
        return Control::step(character.model, problem, kStep, q, v, state) == Qp::Status::kOptimal;
    }
};

// The programs of 64 consecutive substeps, half a second into the reach.
std::vector<Control::ControlProgram> programs() {
    Reach reach;
    for (int i = 0; i < 120; ++i) reach.step();
    std::vector<Control::ControlProgram> out;
    for (int i = 0; i < 64; ++i) {
        reach.step();
        out.push_back(reach.state.program);
    }
    return out;
}

Qp::Problem problemFor(const Control::ControlProgram& p) {
    return Qp::Problem(static_cast<int>(p.g.size()), static_cast<int>(p.a.rows()));
}

Qp::Status init(Qp::Problem& problem, const Control::ControlProgram& p) {
    return problem.init(p.h.data(), p.g.data(), p.a.data(), p.lb.data(), p.ub.data(), p.lbA.data(),
                        p.ubA.data(), 1000);
}

void BM_CharacterQpCold(benchmark::State& state) {
    const std::vector<Control::ControlProgram> steps = programs();
    const Control::ControlProgram& first = steps.front();
    Qp::Problem problem = problemFor(first);
    double iterations = 0.0;
    for (std::size_t i = 0; auto _ : state) {
        if (init(problem, steps[i]) != Qp::Status::kOptimal) state.SkipWithError("not solved");
        iterations += problem.iterations();
        i = (i + 1) % steps.size();
    }
    state.counters["variables"] = static_cast<double>(first.g.size());
    state.counters["rows"] = static_cast<double>(first.a.rows());
    state.counters["iterations"] = iterations / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CharacterQpCold)->Unit(benchmark::kMicrosecond);

// Hot-starts the programs after the first from the active set of the one
// before, with their new matrices, as Control::step does; the solves that
// were the minimum on the kept active set are counted in `direct`.
[[gnu::noinline]] bool hotSolves(Qp::Problem& problem,
                                 const std::vector<Control::ControlProgram>& steps, int& direct,
                                 double& iterations) {
    if (init(problem, steps.front()) != Qp::Status::kOptimal) return false;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const Control::ControlProgram& p = steps[i];
        if (problem.hotstart(p.h.data(), p.g.data(), p.a.data(), p.lb.data(), p.ub.data(),
                             p.lbA.data(), p.ubA.data(), 1000) != Qp::Status::kOptimal)
            return false;
        direct += problem.solvedOnActiveSet() ? 1 : 0;
        iterations += problem.iterations();
    }
    return true;
}

// The hot starts of the 63 programs after the first, timed with the cold
// init of the first left out: µs per hot-started solve.
void BM_CharacterQpHot(benchmark::State& state) {
    const std::vector<Control::ControlProgram> steps = programs();
    Qp::Problem problem = problemFor(steps.front());
    double iterations = 0.0;
    int direct = 0;
    for (std::size_t i = 0; auto _ : state) {
        if (i == 0) {
            state.PauseTiming();
            if (init(problem, steps.front()) != Qp::Status::kOptimal)
                state.SkipWithError("not solved");
            i = 1;
            state.ResumeTiming();
        }
        const Control::ControlProgram& p = steps[i];
        if (problem.hotstart(p.h.data(), p.g.data(), p.a.data(), p.lb.data(), p.ub.data(),
                             p.lbA.data(), p.ubA.data(), 1000) != Qp::Status::kOptimal)
            state.SkipWithError("not solved");
        iterations += problem.iterations();
        direct += problem.solvedOnActiveSet() ? 1 : 0;
        i = (i + 1) % steps.size();
    }
    const auto count = static_cast<double>(state.iterations());
    state.counters["iterations"] = iterations / count;
    state.counters["direct"] = direct / count;
}
BENCHMARK(BM_CharacterQpHot)->Unit(benchmark::kMicrosecond);

// The same hot starts by the library's solver and by the general path alone
// (the solver before the minimum on the kept active set), in turn: µs per
// hot start of each and their ratio.
void BM_CharacterQpHotRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<Control::ControlProgram> steps = programs();
    Qp::Problem library = problemFor(steps.front());
    Qp::Problem general = problemFor(steps.front());
    general.setEqualityStart(false);
    std::chrono::duration<double> libraryTime{0}, generalTime{0};
    double iterations = 0.0;
    int direct = 0, generalDirect = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!hotSolves(library, steps, direct, iterations)) state.SkipWithError("not solved");
        libraryTime += Clock::now() - start;
        start = Clock::now();
        if (!hotSolves(general, steps, generalDirect, iterations))
            state.SkipWithError("not solved");
        generalTime += Clock::now() - start;
    }
    // Each pass has one cold init besides the hot starts: the init's share is
    // the same in both, so the ratio is of whole passes.
    const double solves = static_cast<double>(state.iterations()) * double(steps.size() - 1);
    state.counters["library_us"] = libraryTime.count() * 1e6 / solves;
    state.counters["general_us"] = generalTime.count() * 1e6 / solves;
    state.counters["ratio"] = libraryTime.count() / generalTime.count();
    state.counters["direct"] = direct / solves;
}
BENCHMARK(BM_CharacterQpHotRatio)->Unit(benchmark::kMillisecond);

// One frame of the character: 4 substeps of evaluation, program, hot-started
// solve and integration; with `general`, the solver goes the general way only.
void frames(benchmark::State& state, bool general) {
    Reach reach;
    for (int i = 0; i < 8; ++i) reach.step();
    if (general && reach.state.solver) reach.state.solver->setEqualityStart(false);
    for (auto _ : state) {
        for (int substep = 0; substep < 4; ++substep)
            if (!reach.step()) state.SkipWithError("not solved");
        benchmark::DoNotOptimize(reach.q.data());
    }
}

void BM_CharacterFrame(benchmark::State& state) {
    frames(state, false);
}
BENCHMARK(BM_CharacterFrame)->Unit(benchmark::kMicrosecond);

// The same for instruction counts of the general path under callgrind.
void BM_CharacterFrameGeneral(benchmark::State& state) {
    frames(state, true);
}
BENCHMARK(BM_CharacterFrameGeneral)->Unit(benchmark::kMicrosecond);

[[gnu::noinline]] bool substeps(Reach& reach, int count) {
    for (int i = 0; i < count; ++i)
        if (!reach.step()) return false;
    return true;
}

// One hot-started control substep on the library's route (Control::step:
// evaluation, program, solve, integration), and the same substeps of a second
// character whose solver goes the general way only, in turn: µs per substep
// of each and their ratio.
void BM_CharacterSubstepRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kSubsteps = 64;
    Reach library, general;
    if (!substeps(library, 8) || !substeps(general, 8)) state.SkipWithError("not solved");
    std::chrono::duration<double> libraryTime{0}, generalTime{0};
    for (auto _ : state) {
        auto start = Clock::now();
        if (!substeps(library, kSubsteps)) state.SkipWithError("not solved");
        libraryTime += Clock::now() - start;
        if (general.state.solver) general.state.solver->setEqualityStart(false);
        start = Clock::now();
        if (!substeps(general, kSubsteps)) state.SkipWithError("not solved");
        generalTime += Clock::now() - start;
    }
    const double count = static_cast<double>(state.iterations()) * kSubsteps;
    state.counters["library_us_per_substep"] = libraryTime.count() * 1e6 / count;
    state.counters["general_us_per_substep"] = generalTime.count() * 1e6 / count;
    state.counters["ratio"] = libraryTime.count() / generalTime.count();
    state.counters["max_difference"] = (library.q - general.q).lpNorm<Eigen::Infinity>();
}
BENCHMARK(BM_CharacterSubstepRatio)->Unit(benchmark::kMillisecond);

}  // namespace
