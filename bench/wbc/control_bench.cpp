#include <benchmark/benchmark.h>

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

// Each substep's program hot-started from the active set of the one before,
// with its new matrices, as Control::step does.
void BM_CharacterQpHot(benchmark::State& state) {
    const std::vector<Control::ControlProgram> steps = programs();
    Qp::Problem problem = problemFor(steps.front());
    double iterations = 0.0;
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
        i = (i + 1) % steps.size();
    }
    state.counters["iterations"] = iterations / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CharacterQpHot)->Unit(benchmark::kMicrosecond);

// One frame of the character: 4 substeps of evaluation, program, hot-started
// solve and integration.
void BM_CharacterFrame(benchmark::State& state) {
    Reach reach;
    for (int i = 0; i < 8; ++i) reach.step();
    for (auto _ : state) {
        for (int substep = 0; substep < 4; ++substep)
            if (!reach.step()) state.SkipWithError("not solved");
        benchmark::DoNotOptimize(reach.q.data());
    }
}
BENCHMARK(BM_CharacterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
