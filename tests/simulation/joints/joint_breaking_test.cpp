#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "joint_test_world.h"
#include "simulation/bullet/joints/fixed_joint.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

namespace {

constexpr btScalar kMass = 2;
constexpr btScalar kStepped = 1;  // s

struct Load {
    btScalar largestForce = 0;
    btScalar largestTorque = 0;
    int forceSubstep = -1;  // the first substep at the largest force
    int torqueSubstep = -1;
};

struct HoldRun {
    Load load;
    int brokenAt = -1;  // the substep the joint broke at
    int reports = 0;
    bool brokenFlag = false;
    bool enabledInSolver = true;
    btScalar fallSpeed = 0;  // cm/s, 0.125 s after breaking
};

// A body held level by a fixed joint to the world: a sphere hung at its
// centre (force only) or a rod held at one end (force and torque).
HoldRun hold(bool rod, btScalar breakForce, btScalar breakTorque) {
    JointTestWorld world;
    btRigidBody& body = rod ? world.addBox(kMass, btVector3(10, 1, 1), pose(btVector3(10, 0, 0)))
                            : world.addSphere(kMass, 2, btVector3(0, 0, 0));
    TmFixedJointSettings s;
    s.joint.frameB.setOrigin(btVector3(rod ? -10 : 0, 0, 0));
    s.joint.breakForce = breakForce;
    s.joint.breakTorque = breakTorque;
    FixedJoint& joint = world.addJoint<FixedJoint>(nullptr, body, s);
    HoldRun run;
    int substep = 0;
    world.step(kStepped, [&] {
        const btScalar force = joint.appliedForce().length();
        const btScalar torque = joint.appliedTorque().length();
        if (force > run.load.largestForce) {
            run.load.largestForce = force;
            run.load.forceSubstep = substep;
        }
        if (torque > run.load.largestTorque) {
            run.load.largestTorque = torque;
            run.load.torqueSubstep = substep;
        }
        if (run.brokenAt < 0 && joint.isBroken()) run.brokenAt = substep;
        ++substep;
    });
    run.reports = static_cast<int>(world.brokenJoints().size());
    if (run.reports) {
        EXPECT_EQ(world.brokenJoints()[0], &joint);
    }
    run.brokenFlag = joint.isBroken();
    run.enabledInSolver = joint.isEnabled();
    if (run.brokenFlag) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        world.step(0.125);
        run.fallSpeed = -body.getLinearVelocity().y();
    }
    return run;
}

}  // namespace

// The largest load a joint carries, with a threshold just above it, never
// breaks the joint; a threshold at it breaks the joint in the substep that
// load is first reached: flagged, off in the solver, reported once, and the
// body falls freely.
TEST(JointBreaking, BreaksAtTheThresholdAndNotJustBelow) {
    const btScalar inf = std::numeric_limits<btScalar>::infinity();
    for (const bool rod : {false, true}) {
        const Load load = hold(rod, inf, inf).load;
        // The weight, and for the rod its moment about the held end.
        EXPECT_NEAR(load.largestForce, kMass * kGravity, 0.01 * kMass * kGravity);
        if (rod) {
            EXPECT_NEAR(load.largestTorque, kMass * kGravity * 10, 0.01 * kMass * kGravity * 10);
        }
        const struct {
            const char* name;
            btScalar force, torque;  // thresholds
            int breaksAt;
        } cases[] = {
            {"force just above the load", load.largestForce * (1 + 1e-9), inf, -1},
            {"force at the load", load.largestForce, inf, load.forceSubstep},
            {"torque just above the load", inf, load.largestTorque * (1 + 1e-9), -1},
            {"torque at the load", inf, load.largestTorque, load.torqueSubstep},
        };
        for (const auto& c : cases) {
            if (!rod && std::isinf(c.force)) continue;  // the sphere carries no torque
            const HoldRun run = hold(rod, c.force, c.torque);
            const char* body = rod ? "rod" : "sphere";
            EXPECT_EQ(run.brokenAt, c.breaksAt) << body << ", " << c.name;
            EXPECT_EQ(run.brokenFlag, c.breaksAt >= 0) << body << ", " << c.name;
            EXPECT_EQ(run.enabledInSolver, c.breaksAt < 0) << body << ", " << c.name;
            EXPECT_EQ(run.reports, c.breaksAt >= 0 ? 1 : 0) << body << ", " << c.name;
            if (c.breaksAt >= 0) {
                EXPECT_NEAR(run.fallSpeed, kGravity * 0.125, 1e-6) << body << ", " << c.name;
            }
        }
    }
}

// A disabled joint neither acts nor breaks; enabled again it holds.
TEST(JointBreaking, DisabledJointsDoNotBreak) {
    JointTestWorld world;
    btRigidBody& ball = world.addSphere(kMass, 2, btVector3(0, 0, 0));
    TmFixedJointSettings s;
    s.joint.breakForce = 1;  // far below the weight
    s.joint.disabled = true;
    FixedJoint& joint = world.addJoint<FixedJoint>(nullptr, ball, s);
    EXPECT_FALSE(joint.isEnabled());
    world.step(0.25);
    EXPECT_FALSE(joint.isBroken());
    EXPECT_TRUE(world.brokenJoints().empty());
    EXPECT_NEAR(-ball.getLinearVelocity().y(), kGravity * 0.25, 1e-6);
    joint.setDisabled(false);
    EXPECT_TRUE(joint.isEnabled());
    world.step(kSubstep);
    EXPECT_TRUE(joint.isBroken());
    EXPECT_FALSE(joint.isEnabled());
    joint.setDisabled(true);
    joint.setDisabled(false);
    EXPECT_FALSE(joint.isEnabled()) << "a broken joint stays off";
}
