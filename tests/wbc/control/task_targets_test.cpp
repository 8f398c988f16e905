#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "tests/wbc/multibody/test_models.h"
#include "wbc/control/control_step.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/integration.h"
#include "wbc/multibody/kinematics.h"

using namespace Tumbra;

namespace {

constexpr double kStep = 1.0 / 240.0;
constexpr int kSteps = 960;  // 4 s

/// A fixed arm without gravity: a shoulder (spherical, its joint frame turned
/// a quarter about world Z so that the link's axes are not the world's), a
/// slide along the upper arm and a wrist (spherical, turned too).
struct Arm {
    Multibody::Model model;
    int shoulder = 0, slide = 0, wrist = 0;
    Eigen::VectorXd q, v;

    Arm() {
        using Multibody::JointType;
        using MultibodyTest::boxLink;
        Multibody::LinkSettings s = boxLink(-1, JointType::kSpherical, {0, 0, 0}, 2.0,
                                            {0.3, 0.05, 0.05}, {0.3, 0, 0}, {0.2, -0.1, 0.3});
        s.placementRotation = Eigen::AngleAxisd(std::numbers::pi / 2, Eigen::Vector3d::UnitZ());
        shoulder = model.addLink(s);
        s = boxLink(shoulder, JointType::kPrismatic, {0.4, 0, 0}, 1.0, {0.1, 0.04, 0.04},
                    {0.1, 0, 0}, {0, 0, 0});
        s.axis = Eigen::Vector3d::UnitX();
        slide = model.addLink(s);
        s = boxLink(slide, JointType::kSpherical, {0.3, 0, 0}, 0.5, {0.05, 0.05, 0.03},
                    {0.05, 0.02, 0}, {-0.3, 0.4, 0.1});
        s.placementRotation = Eigen::AngleAxisd(1.2, Eigen::Vector3d(1, 1, 0).normalized());
        wrist = model.addLink(s);
        q = model.neutralConfiguration();
        v = Eigen::VectorXd::Zero(model.velocityCount());
    }

    Multibody::Data evaluate() const {
        Multibody::Data data(model);
        Multibody::forwardKinematics(model, q, data);
        Multibody::forwardVelocity(model, v, data);
        return data;
    }
};

const Eigen::Matrix3d& rotationOf(const Multibody::Data& data, int link) {
    return data.rotation[static_cast<std::size_t>(link)];
}

/// The angle between a link's rotation and a target one, rad.
double angleTo(const Eigen::Matrix3d& rotation, const Eigen::Quaterniond& target) {
    return Eigen::AngleAxisd(target.toRotationMatrix() * rotation.transpose()).angle();
}

Eigen::Quaterniond turned(double angle, const Eigen::Vector3d& worldAxis,
                          const Eigen::Matrix3d& from) {
    return Eigen::Quaterniond(Eigen::AngleAxisd(angle, worldAxis) * from);
}

Control::PoseTask orientationTask(int link, const Eigen::Quaterniond& target) {
    Control::PoseTask task;
    task.link = link;
    task.linear.weight.setZero();
    task.targetRotation = target;
    return task;
}

struct TaskCase {
    const char* name;
    /// Sets the task up from the arm at rest; called again each step with
    /// the time, for targets that move.
    std::function<void(const Arm&, const Multibody::Data& start, double t,
                       Control::ControlProblem&)>
        task;
    /// The distance from the target at the end (rad, length or both).
    std::function<double(const Arm&, const Multibody::Data& now, const Multibody::Data& start,
                         double t)>
        error;
};

const Eigen::Vector3d kTipPoint(0.1, 0.05, -0.02);
const Eigen::Vector3d kTipMove(0.05, -0.1, 0.08);
const Eigen::Vector3d kComMove(0.03, 0.02, -0.04);
const Eigen::Vector3d kSpin(0.2, -0.3, 0.5);  // rad/s, world

/// A posture away from the neutral one the arm starts at.
Eigen::VectorXd postureTarget(const Arm& arm) {
    Eigen::VectorXd dq(arm.model.velocityCount());
    dq << 0.3, -0.2, 0.4, 0.15, -0.5, 0.25, 0.35;
    Eigen::VectorXd target(arm.model.positionCount());
    Multibody::integrate(arm.model, arm.model.neutralConfiguration(), dq, 1.0, target);
    return target;
}

std::vector<TaskCase> taskCases() {
    using Data = Multibody::Data;
    using Problem = Control::ControlProblem;
    return {
        {"shoulder turned about world X",
         [](const Arm& a, const Data& s, double, Problem& p) {
             p.poses = {orientationTask(
                 a.shoulder, turned(0.6, Eigen::Vector3d::UnitX(), rotationOf(s, a.shoulder)))};
         },
         [](const Arm& a, const Data& n, const Data& s, double) {
             return angleTo(rotationOf(n, a.shoulder),
                            turned(0.6, Eigen::Vector3d::UnitX(), rotationOf(s, a.shoulder)));
         }},
        {"wrist turned about world Y",
         [](const Arm& a, const Data& s, double, Problem& p) {
             p.poses = {orientationTask(
                 a.wrist, turned(-0.5, Eigen::Vector3d::UnitY(), rotationOf(s, a.wrist)))};
         },
         [](const Arm& a, const Data& n, const Data& s, double) {
             return angleTo(rotationOf(n, a.wrist),
                            turned(-0.5, Eigen::Vector3d::UnitY(), rotationOf(s, a.wrist)));
         }},
        {"shoulder following a turning target",
         [](const Arm& a, const Data& s, double t, Problem& p) {
             const Eigen::Vector3d angle = kSpin * t;
             Control::PoseTask task = orientationTask(
                 a.shoulder, turned(angle.norm(), kSpin.normalized(), rotationOf(s, a.shoulder)));
             task.targetAngularVelocity = kSpin;
             p.poses = {task};
         },
         [](const Arm& a, const Data& n, const Data& s, double t) {
             const Eigen::Vector3d angle = kSpin * t;
             return angleTo(rotationOf(n, a.shoulder),
                            turned(angle.norm(), kSpin.normalized(), rotationOf(s, a.shoulder))) +
                    (Multibody::linkVelocity(n, a.shoulder).head<3>() - kSpin).norm();
         }},
        {"wrist point moved",
         [](const Arm& a, const Data& s, double, Problem& p) {
             Control::PoseTask task;
             task.link = a.wrist;
             task.point = kTipPoint;
             task.targetPosition = Multibody::pointPosition(s, a.wrist, kTipPoint) + kTipMove;
             task.angular.weight.setZero();
             p.poses = {task};
         },
         [](const Arm& a, const Data& n, const Data& s, double) {
             return (Multibody::pointPosition(n, a.wrist, kTipPoint) -
                     Multibody::pointPosition(s, a.wrist, kTipPoint) - kTipMove)
                 .norm();
         }},
        {"wrist point and orientation",
         [](const Arm& a, const Data& s, double, Problem& p) {
             Control::PoseTask task = orientationTask(
                 a.wrist, turned(0.4, Eigen::Vector3d::UnitZ(), rotationOf(s, a.wrist)));
             task.point = kTipPoint;
             task.targetPosition = Multibody::pointPosition(s, a.wrist, kTipPoint) + kTipMove;
             task.linear.weight.setOnes();
             p.poses = {task};
         },
         [](const Arm& a, const Data& n, const Data& s, double) {
             return angleTo(rotationOf(n, a.wrist),
                            turned(0.4, Eigen::Vector3d::UnitZ(), rotationOf(s, a.wrist))) +
                    (Multibody::pointPosition(n, a.wrist, kTipPoint) -
                     Multibody::pointPosition(s, a.wrist, kTipPoint) - kTipMove)
                        .norm();
         }},
        {"centre of mass moved",
         [](const Arm&, const Data& s, double, Problem& p) {
             p.com.targetPosition = Multibody::centreOfMass(s) + kComMove;
             p.com.gains.weight.setOnes();
         },
         [](const Arm&, const Data& n, const Data& s, double) {
             return (Multibody::centreOfMass(n) - Multibody::centreOfMass(s) - kComMove).norm();
         }},
        {"posture",
         [](const Arm& a, const Data&, double, Problem& p) {
             p.posture = {};
             p.posture.configuration = postureTarget(a);
             p.posture.stiffness = 25.0;  // critically damped
         },
         [](const Arm& a, const Data&, const Data&, double) {
             Eigen::VectorXd d(a.model.velocityCount());
             Multibody::difference(a.model, a.q, postureTarget(a), d);
             return d.norm();
         }},
    };
}

}  // namespace

// Each task of the control program alone, on an arm whose links' axes are
// not the world's, takes the arm to its target (orientations about world
// axes, points and the centre of mass in the world, the posture in joint
// space) and keeps it there. A weak posture damping takes up the motions
// no task asks for.
TEST(ControlTasks, EachTaskReachesItsTarget) {
    for (const TaskCase& c : taskCases()) {
        SCOPED_TRACE(c.name);
        Arm arm;
        Control::ControlState state(arm.model);
        const Multibody::Data start = arm.evaluate();
        Control::ControlProblem problem;
        problem.posture.configuration = arm.q;
        problem.posture.stiffness = 0.0;
        problem.posture.damping = 10.0;
        problem.posture.weight.setConstant(arm.model.velocityCount(), 1e-3);
        double t = 0.0;
        for (int i = 0; i < kSteps; ++i) {
            c.task(arm, start, t, problem);
            ASSERT_EQ(Control::step(arm.model, problem, kStep, arm.q, arm.v, state),
                      Qp::Status::kOptimal)
                << "step " << i;
            t += kStep;
        }
        EXPECT_LT(c.error(arm, arm.evaluate(), start, t), 1e-3);
    }
}
