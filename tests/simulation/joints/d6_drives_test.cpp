#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "d6_test_rigs.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

namespace {

TmJointDrive forceDrive(btScalar stiffness, btScalar damping,
                        btScalar forceLimit = std::numeric_limits<btScalar>::infinity()) {
    return {stiffness, damping, forceLimit, false};
}

TmJointDrive accelerationDrive(btScalar stiffness, btScalar damping) {
    return {stiffness, damping, std::numeric_limits<btScalar>::infinity(), true};
}

// Critical damping of a spring k on a mass (or inertia) m.
btScalar critical(btScalar k, btScalar m) {
    return 2 * std::sqrt(k * m);
}

struct SteadyCase {
    std::string name;
    bool pendulum;
    btScalar mass;
    TmJointDrive drive;
    btScalar expected;  // the settled slide (cm) or arm angle (rad)
};

std::vector<SteadyCase> steadyCases() {
    const btScalar g = kGravity;
    // The twist row's effective inertia is the rod's about its centre.
    const btScalar twistK = 3000;
    const btScalar twistC = critical(twistK, rodInertiaAboutAnchor(2) / rodInertiaAboutCentre(2));
    return {
        {"slide, force", false, 2, forceDrive(5e4, critical(5e4, 2)), 2 * g / 5e4},
        {"slide, force, soft", false, 2, forceDrive(200, critical(200, 2)), 2 * g / 200},
        {"slide, acceleration", false, 2, accelerationDrive(1e4, 200), g / 1e4},
        {"slide, acceleration, heavier", false, 8, accelerationDrive(1e4, 200), g / 1e4},
        {"twist, force", true, 2, forceDrive(5e5, critical(5e5, rodInertiaAboutAnchor(2))),
         gravityBalanceAngle(0, 5e5, 2)},
        {"twist, acceleration", true, 2, accelerationDrive(twistK, twistC),
         gravityBalanceAngle(0, twistK * rodInertiaAboutCentre(2), 2)},
        {"twist, acceleration, heavier", true, 8, accelerationDrive(twistK, twistC),
         gravityBalanceAngle(0, twistK * rodInertiaAboutCentre(8), 8)},
    };
}

void buildDriven(D6Rig& rig, bool pendulum, btScalar mass, TmD6Drive which,
                 const TmJointDrive& drive, const btTransform& target) {
    const auto configure = [&](TmD6JointSettings& s) {
        setMotion(lockAll(s), pendulum ? TmD6Axis::kTwist : TmD6Axis::kX, TmJointMotion::kFree);
        s.drives[static_cast<int>(which)] = drive;
        s.driveTarget = target;
    };
    if (pendulum)
        buildPendulum(rig, mass, kTwistLevel, configure);
    else
        buildSlide(rig, mass, configure);
}

}  // namespace

// A drive holding a body against gravity settles short of its target by the
// load over the stiffness: m g / k in force mode, g / k in acceleration mode
// whatever the mass (k times the row's effective mass or inertia), with either
// solver.
TEST(D6JointDrives, SteadyStateErrorUnderGravity) {
    for (const Solver solver : {Solver::kJoints, Solver::kStock})
        for (const SteadyCase& c : steadyCases()) {
            D6Rig rig(solver);
            buildDriven(rig, c.pendulum, c.mass, c.pendulum ? TmD6Drive::kTwist : TmD6Drive::kX,
                        c.drive, btTransform::getIdentity());
            rig.world.step(3);
            const btScalar settled = c.pendulum ? armAngle(*rig.body) : slide(*rig.body);
            // The rod's anchor rows, not fully converged by the solver's
            // iterations, shift its balance by a little.
            const btScalar tolerance = c.pendulum ? 5e-3 : 1e-4;
            EXPECT_NEAR(settled, c.expected, tolerance * std::abs(c.expected))
                << c.name << ", " << name(solver);
        }
}

// A drive that cannot carry the load pushes with its force limit and never
// more, measured from the joint's feedback; the body moves under the rest.
TEST(D6JointDrives, ForceLimitIsRespected) {
    const btScalar mass = 2, weight = mass * kGravity;
    const struct {
        const char* name;
        bool pendulum;
        TmJointDrive drive;
        btScalar limit;  // force (slide) or torque (rod)
    } cases[] = {
        {"slide, stiff", false, forceDrive(5e4, critical(5e4, mass), weight / 2), weight / 2},
        {"slide, soft", false, forceDrive(200, critical(200, mass), weight / 4), weight / 4},
        {"twist", true, forceDrive(5e5, 2e4, weight * kArm / 2), weight * kArm / 2},
    };
    for (const auto& c : cases) {
        D6Rig rig;
        // The slide's target is 20 cm above it; the rod's is level.
        const btTransform target(btQuaternion::getIdentity(),
                                 btVector3(c.pendulum ? 0 : -20, 0, 0));
        buildDriven(rig, c.pendulum, mass, c.pendulum ? TmD6Drive::kTwist : TmD6Drive::kX, c.drive,
                    target);
        btScalar largest = 0, lowest = 0;
        const btScalar t = 0.25;
        rig.world.step(c.pendulum ? 1 : t, [&] {
            // The slide's drive pushes along world Y, the rod's about world Z;
            // the locked axes push across.
            const btScalar applied =
                c.pendulum ? rig.joint->appliedTorque().z() : rig.joint->appliedForce().y();
            largest = std::max(largest, std::abs(applied));
            lowest = std::min(lowest, armAngle(*rig.body));
        });
        EXPECT_LE(largest, c.limit * (1 + 1e-12)) << c.name;
        EXPECT_NEAR(largest, c.limit, 1e-9 * c.limit) << c.name;
        if (c.pendulum) {
            // Unlimited, the drive would hold the rod at 0.04 rad below the
            // level; limited, it lets it fall past where the limit carries
            // m g L cos a.
            EXPECT_LT(lowest, -std::acos(btScalar(0.5))) << c.name;
        } else {
            // The slide falls with g - limit / m (semi-implicit Euler).
            const btScalar a = kGravity - c.limit / mass;
            EXPECT_NEAR(slide(*rig.body), a * t * t / 2 + a * kSubstep * t / 2, 1e-6) << c.name;
        }
    }
}

namespace {

// The angle between two directions; 0 for a zero vector.
btScalar angleBetween(const btVector3& a, const btVector3& b) {
    if (a.length() < 1e-9 || b.length() < 1e-9) return 0;
    return a.angle(b);
}

// The swing of B's X axis in A as the rotation vector (0, y, z).
btVector3 swingVector(const btQuaternion& q) {
    const btVector3 x = quatRotate(q, btVector3(1, 0, 0));
    const btScalar sine = std::sqrt(x.y() * x.y() + x.z() * x.z());
    const btScalar perSine = sine > 1e-12 ? std::atan2(sine, x.x()) / sine : 1;
    return btVector3(0, -perSine * x.z(), perSine * x.y());
}

btVector3 axisAngle(const btQuaternion& q) {
    const btQuaternion shorter = q.w() < 0 ? -q : q;
    return shorter.getAxis() * shorter.getAngle();
}

struct Path {
    btScalar largestAxisTurn = 0;     // of the rotation's axis from the target's
    btScalar largestSwingTurn = 0;    // of the swing's direction from the target's
    btScalar largestProgressGap = 0;  // between the twist's and the swing's shares done
    btScalar finalError = 0;          // rad from the target
};

btScalar twistOf(const btQuaternion& q) {
    return 2 * std::atan2(q.x(), q.w());
}

// A free sphere (its joint at its centre, no gravity) turned from rest to
// `target` by the given angular drives.
Path drivePath(const btQuaternion& target, bool slerp) {
    JointTestWorld world(btVector3(0, 0, 0));
    btRigidBody& ball = world.addSphere(2, 2, btVector3(0, 0, 0));
    TmD6JointSettings s;
    for (int axis = 3; axis < 6; ++axis) s.motions[axis] = TmJointMotion::kFree;
    const TmJointDrive drive = accelerationDrive(100, 20);
    if (slerp) {
        s.drives[static_cast<int>(TmD6Drive::kSlerp)] = drive;
    } else {
        s.drives[static_cast<int>(TmD6Drive::kTwist)] = drive;
        s.drives[static_cast<int>(TmD6Drive::kSwing)] = drive;
    }
    s.driveTarget = btTransform(target);
    world.addJoint<D6Joint>(nullptr, ball, s);
    Path path;
    const btVector3 targetAxis = axisAngle(target), targetSwing = swingVector(target);
    world.step(3, [&] {
        const btQuaternion q = ball.getOrientation();
        if (axisAngle(q).length() > 0.05)
            path.largestAxisTurn =
                std::max(path.largestAxisTurn, angleBetween(axisAngle(q), targetAxis));
        if (swingVector(q).length() > 0.05)
            path.largestSwingTurn =
                std::max(path.largestSwingTurn, angleBetween(swingVector(q), targetSwing));
        const btScalar gap =
            twistOf(q) / twistOf(target) - swingVector(q).length() / targetSwing.length();
        path.largestProgressGap = std::max(path.largestProgressGap, std::abs(gap));
    });
    path.finalError = axisAngle(ball.getOrientation() * target.inverse()).length();
    return path;
}

}  // namespace

// Both reach the target. The slerp drive turns about the target's axis all
// the way; the twist and swing drives (of equal gains) move the twist and the
// swing each on its own, together: the shares of each done stay equal and
// the swing keeps close to its direction, while the axis of the whole
// rotation wanders.
TEST(D6JointDrives, SlerpAndTwistSwingReachOneTargetByTheirOwnPaths) {
    const btQuaternion target =
        btQuaternion(btVector3(0, 0.5, -0.7).normalized(), btVector3(0, 0.5, -0.7).length()) *
        btQuaternion(btVector3(1, 0, 0), 1.0);
    const Path slerp = drivePath(target, true);
    const Path twistSwing = drivePath(target, false);
    EXPECT_LT(slerp.finalError, 1e-3);
    EXPECT_LT(twistSwing.finalError, 1e-3);
    EXPECT_LT(slerp.largestAxisTurn, 1e-3);
    EXPECT_GT(twistSwing.largestAxisTurn, 0.2);
    EXPECT_LT(twistSwing.largestProgressGap, 0.005);
    EXPECT_GT(slerp.largestSwingTurn, 0.3);
    EXPECT_LT(twistSwing.largestSwingTurn, 0.12);
}
