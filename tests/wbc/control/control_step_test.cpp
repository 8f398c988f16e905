#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/wbc/control/standing_character.h"
#include "wbc/control/control_step.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/jacobian.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/qp/problem.h"

using namespace Tumbra;
using namespace ControlTest;

namespace {

constexpr double kStep = 1.0 / 240.0;  // 60 frames a second, 4 substeps

struct Stance {
    StandingCharacter character = standingCharacter();
    Control::ControlProblem problem;
    Control::ControlState state{character.model};
    Eigen::VectorXd q = character.q;
    Eigen::VectorXd v = Eigen::VectorXd::Zero(character.model.velocityCount());
    std::vector<Eigen::Vector3d> start;  ///< the contact points, world

    Stance() {
        const Multibody::Model& model = character.model;
        problem.contacts = character.contacts;
        Multibody::Data data(model);
        Multibody::forwardKinematics(model, q, data);
        Eigen::Vector3d centre = Eigen::Vector3d::Zero();
        for (const auto& c : problem.contacts) {
            start.push_back(Multibody::pointPosition(data, c.link, c.point));
            centre += start.back();
        }
        centre /= static_cast<double>(start.size());
        problem.com.targetPosition << centre.x(), centre.y(), Multibody::centreOfMass(data).z();
        problem.com.gains.weight.setConstant(100.0);
        problem.posture.configuration = q;
        problem.settings.torqueLimit.setConstant(model.velocityCount(), 300.0);
    }

    Qp::Status step() { return Control::step(character.model, problem, kStep, q, v, state); }

    Multibody::Data evaluate() const {
        Multibody::Data data(character.model);
        Multibody::forwardKinematics(character.model, q, data);
        Multibody::forwardVelocity(character.model, v, data);
        return data;
    }

    /// The largest distance of a contact point from where it started, m.
    double slide() const {
        const Multibody::Data data = evaluate();
        double most = 0.0;
        for (std::size_t i = 0; i < start.size(); ++i) {
            const auto& c = problem.contacts[i];
            most =
                std::max(most, (Multibody::pointPosition(data, c.link, c.point) - start[i]).norm());
        }
        return most;
    }

    /// Whether the centre of mass lies over the rectangle of the soles, m inside it.
    double supportMargin() const {
        const Eigen::Vector3d com = Multibody::centreOfMass(evaluate());
        double lowX = 1e9, highX = -1e9, lowY = 1e9, highY = -1e9;
        for (const Eigen::Vector3d& p : start) {
            lowX = std::min(lowX, p.x());
            highX = std::max(highX, p.x());
            lowY = std::min(lowY, p.y());
            highY = std::max(highY, p.y());
        }
        return std::min({com.x() - lowX, highX - com.x(), com.y() - lowY, highY - com.y()});
    }

    double mass() const { return evaluate().total.mass; }
};

// The joint forces of the last step, tau = M a + c - Jcᵀ f.
Eigen::VectorXd torques(const Control::ControlState& state) {
    return state.data.massMatrix * state.acceleration + state.data.biasForces -
           state.program.contactJacobian.transpose() * state.contactForces;
}

// Set into motion in the upper body, the character comes to rest standing:
// its centre of mass stays over its soles all along, the feet do not slide,
// the ground carries its weight inside the friction pyramids, and no joint
// force passes its limit.
TEST(ControlStep, StandsOnTwoFeetForTenSeconds) {
    Stance s;
    const Multibody::Model& model = s.character.model;
    s.v.segment<3>(model.link(1).velocityIndex) << 0.8, 0.4, -0.3;  // chest
    s.v.segment<3>(model.link(3).velocityIndex) << 1.0, 0.0, 0.5;   // an upper arm
    double margin = 1e9;
    for (int i = 0; i < 2400; ++i) {
        ASSERT_EQ(s.step(), Qp::Status::kOptimal) << "step " << i;
        margin = std::min(margin, s.supportMargin());
        const Eigen::VectorXd tau = torques(s.state);
        for (Eigen::Index k = 6; k < tau.size(); ++k)
            ASSERT_LE(std::abs(tau[k]), 300.0 + 1e-6) << "step " << i << " joint entry " << k;
        ASSERT_LT(tau.head<6>().lpNorm<Eigen::Infinity>(), 1e-6) << "step " << i;
    }
    EXPECT_GT(margin, 0.02) << "the centre of mass came within 2 cm of the soles' edge";
    EXPECT_LT(s.slide(), 1e-3);
    const Multibody::Data data = s.evaluate();
    const Eigen::Vector3d com = Multibody::centreOfMass(data);
    EXPECT_LT((com.head<2>() - s.problem.com.targetPosition.head<2>()).norm(), 5e-3)
        << com.transpose();
    EXPECT_LT(Multibody::centreOfMassVelocity(data).norm(), 1e-3);
    Eigen::Vector3d total = Eigen::Vector3d::Zero();
    for (std::size_t c = 0; c < s.problem.contacts.size(); ++c) {
        const Eigen::Vector3d f =
            s.state.contactForces.segment<3>(3 * static_cast<Eigen::Index>(c));
        EXPECT_GE(f.z(), 0.0) << "contact " << c;
        EXPECT_LE(std::max(std::abs(f.x()), std::abs(f.y())), 0.8 * f.z() + 1e-9)
            << "contact " << c;
        total += f;
    }
    EXPECT_NEAR(total.z(), s.mass() * 9.81, 1e-2 * s.mass() * 9.81);
    EXPECT_LT(total.head<2>().norm(), 1e-2 * s.mass() * 9.81);
}

// A hand's target moved forward and up: the hand gets there (the posture
// weighs little beside it) while the feet stay where they stood and the
// centre of mass over them.
TEST(ControlStep, ReachesWithAHandWhileTheFeetStay) {
    Stance s;
    const int hand = s.character.hands[0];
    Control::PoseTask reach;
    reach.link = hand;
    reach.targetPosition = Multibody::pointPosition(s.evaluate(), hand, Eigen::Vector3d::Zero()) +
                           Eigen::Vector3d(0.25, 0.0, 0.2);
    reach.linear.weight.setConstant(10.0);
    reach.angular.weight.setZero();
    s.problem.poses.push_back(reach);
    s.problem.posture.weight.setConstant(s.character.model.velocityCount(), 0.01);
    double margin = 1e9;
    for (int i = 0; i < 720; ++i) {
        ASSERT_EQ(s.step(), Qp::Status::kOptimal) << "step " << i;
        margin = std::min(margin, s.supportMargin());
    }
    const Eigen::Vector3d at =
        Multibody::pointPosition(s.evaluate(), hand, Eigen::Vector3d::Zero());
    EXPECT_LT((at - reach.targetPosition).norm(), 0.01)
        << at.transpose() << " for " << reach.targetPosition.transpose();
    EXPECT_LT(s.slide(), 1e-3);
    EXPECT_GT(margin, 0.0);
}

// From the second step on the solver is hot-started from the last active set
// with the new matrices: it takes fewer active-set changes than a cold solve
// of the same program and finds the same solution.
TEST(ControlStep, HotStartsMatchColdSolves) {
    Stance s;
    s.v.segment<3>(s.character.model.link(1).velocityIndex) << 0.5, 0.0, 0.3;
    int hot = 0, cold = 0;
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(s.step(), Qp::Status::kOptimal) << "step " << i;
        EXPECT_EQ(s.state.hot, i > 0) << "step " << i;
        const Control::ControlProgram& p = s.state.program;
        Qp::Problem fresh(static_cast<int>(p.g.size()), static_cast<int>(p.a.rows()));
        ASSERT_EQ(fresh.init(p.h.data(), p.g.data(), p.a.data(), p.lb.data(), p.ub.data(),
                             p.lbA.data(), p.ubA.data(), 1000),
                  Qp::Status::kOptimal);
        Eigen::VectorXd x(p.g.size());
        fresh.primalSolution(x.data());
        EXPECT_LT((x - s.state.solution).lpNorm<Eigen::Infinity>(),
                  1e-7 * (1.0 + x.lpNorm<Eigen::Infinity>()))
            << "step " << i;
        if (i > 0) {
            hot += s.state.iterations;
            cold += fresh.iterations();
        }
    }
    EXPECT_LT(hot, cold / 2) << hot << " hot against " << cold << " cold";
}

// While the character comes to rest its active set stays the same from one
// substep to the next: the hot start takes the minimum on it directly, and
// finds what the general path finds for the same programs to 1e-11.
TEST(ControlStep, HotStartsOnTheKeptActiveSetAsTheGeneralPathDoes) {
    Stance s;
    s.v.segment<3>(s.character.model.link(1).velocityIndex) << 0.5, 0.0, 0.3;
    std::optional<Qp::Problem> general;
    int direct = 0;
    constexpr int kSteps = 240;
    for (int i = 0; i < kSteps; ++i) {
        ASSERT_EQ(s.step(), Qp::Status::kOptimal) << "step " << i;
        const Control::ControlProgram& p = s.state.program;
        if (!general) {
            general.emplace(static_cast<int>(p.g.size()), static_cast<int>(p.a.rows()));
            general->setEqualityStart(false);
            ASSERT_EQ(general->init(p.h.data(), p.g.data(), p.a.data(), p.lb.data(), p.ub.data(),
                                    p.lbA.data(), p.ubA.data(), 1000),
                      Qp::Status::kOptimal);
            continue;
        }
        ASSERT_EQ(general->hotstart(p.h.data(), p.g.data(), p.a.data(), p.lb.data(), p.ub.data(),
                                    p.lbA.data(), p.ubA.data(), 1000),
                  Qp::Status::kOptimal);
        direct += s.state.solver->solvedOnActiveSet() ? 1 : 0;
        Eigen::VectorXd x(p.g.size());
        general->primalSolution(x.data());
        EXPECT_LT((x - s.state.solution).lpNorm<Eigen::Infinity>(),
                  1e-11 * (1.0 + x.lpNorm<Eigen::Infinity>()))
            << "step " << i;
    }
    EXPECT_GE(direct, kSteps - 10) << direct << " of " << kSteps - 1 << " hot starts direct";
}

// Memories of consecutive substeps share the lists that did not change; a
// changed contact is kept anew, and a recall gives every list back.
TEST(ControlStep, MemoriesShareTheListsThatDidNotChange) {
    Stance s;
    for (int i = 0; i < 5; ++i) ASSERT_EQ(s.step(), Qp::Status::kOptimal);
    const Control::ControlMemory first = Control::remember(s.state);
    ASSERT_EQ(s.step(), Qp::Status::kOptimal);
    const Control::ControlMemory second = Control::remember(s.state, &first);
    EXPECT_EQ(second.anchors, first.anchors);
    EXPECT_EQ(second.contacts, first.contacts);
    EXPECT_EQ(second.motionRows, first.motionRows);
    ASSERT_TRUE(second.activeSet) << "a solver to hot-start";

    s.problem.contacts[0].friction = 0.5;
    ASSERT_EQ(s.step(), Qp::Status::kOptimal);
    const Control::ControlMemory third = Control::remember(s.state, &second);
    ASSERT_NE(third.contacts, second.contacts);
    EXPECT_EQ(third.contacts->front().friction, 0.5);

    Control::ControlState recalled(s.character.model);
    Control::recall(third, recalled);
    EXPECT_EQ(recalled.contacts, *third.contacts);
    EXPECT_EQ(recalled.motionRows, *third.motionRows);
    EXPECT_EQ(recalled.anchors.size(), third.anchors->size());
    EXPECT_EQ(recalled.restart, *third.activeSet);
}

// A solve cut short by the iteration limit leaves no control: the character
// moves unactuated for that substep, its centre of mass falling at g, and the
// next substep solves from scratch.
TEST(ControlStep, MovesUnactuatedWithoutASolution) {
    Stance s;
    s.problem.settings.maxIterations = 3;
    EXPECT_EQ(s.step(), Qp::Status::kIterationLimit);
    const Multibody::Model& model = s.character.model;
    Eigen::MatrixXd j(3, model.velocityCount());
    Multibody::centreOfMassJacobian(model, s.state.data, j);
    const Eigen::Vector3d fall = j * s.state.acceleration;  // at rest: no velocity term
    EXPECT_LT((fall - model.gravity()).norm(), 1e-9) << fall.transpose();
    EXPECT_EQ(s.state.contactForces.lpNorm<Eigen::Infinity>(), 0.0);
    s.problem.settings.maxIterations = 100;
    EXPECT_EQ(s.step(), Qp::Status::kOptimal);
    EXPECT_FALSE(s.state.hot);
}

// Misuse throws before anything moves.
TEST(ControlStep, RefusesProblemsThatDoNotFitTheModel) {
    struct Case {
        const char* name;
        std::function<void(Stance&, double&)> spoil;
    };
    const Case cases[] = {
        {"zero step", [](Stance&, double& dt) { dt = 0.0; }},
        {"NaN step", [](Stance&, double& dt) { dt = std::nan(""); }},
        {"negative friction", [](Stance& s, double&) { s.problem.contacts[2].friction = -0.1; }},
        {"zero normal", [](Stance& s, double&) { s.problem.contacts[0].normal.setZero(); }},
        {"torque limits of the wrong size",
         [](Stance& s, double&) { s.problem.settings.torqueLimit.resize(3); }},
        {"posture of the wrong size",
         [](Stance& s, double&) { s.problem.posture.configuration.resize(5); }},
        {"negative weight", [](Stance& s, double&) { s.problem.com.gains.weight.x() = -1.0; }},
        {"negative iteration limit",
         [](Stance& s, double&) { s.problem.settings.maxIterations = -1; }},
    };
    for (const Case& c : cases) {
        Stance s;
        double dt = kStep;
        c.spoil(s, dt);
        const Eigen::VectorXd before = s.q;
        EXPECT_THROW(Control::step(s.character.model, s.problem, dt, s.q, s.v, s.state),
                     std::invalid_argument)
            << c.name;
        EXPECT_EQ(s.q, before) << c.name;
    }
    Stance s;
    s.problem.contacts[1].link = 99;
    EXPECT_THROW(s.step(), std::out_of_range);
    const Multibody::Model other;
    Control::ControlState foreign(other);
    EXPECT_THROW(Control::step(s.character.model, s.problem, kStep, s.q, s.v, foreign),
                 std::invalid_argument);
}

}  // namespace
