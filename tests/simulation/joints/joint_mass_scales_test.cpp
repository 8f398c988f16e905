#include <gtest/gtest.h>

#include <vector>

#include "joint_test_world.h"
#include "simulation/bullet/joints/d6_joint.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

namespace {

struct Orbit {
    std::vector<btVector3> pathB;  // B's centre after each substep
    btScalar fastestA = 0;         // A's largest speed, cm/s
    btScalar fastestSpinA = 0;     // A's largest angular speed, rad/s
};

// Two spheres of mass 1 in no gravity (A of radius 4, B of 1), B swung about
// a ball joint 3 cm from A's centre (B's centre 10 cm from the joint); A of
// mass 0 is immovable.
Orbit swing(btScalar massA, const TmJointMassScales& scales, Solver solver) {
    JointTestWorld world(btVector3(0, 0, 0), solver);
    btRigidBody& a = world.addSphere(massA, 4, btVector3(0, 0, 0));
    btRigidBody& b = world.addSphere(1, 1, btVector3(13, 0, 0));
    TmD6JointSettings s;
    for (int axis = 3; axis < 6; ++axis) s.motions[axis] = TmJointMotion::kFree;
    s.joint.frameA.setOrigin(btVector3(3, 0, 0));
    s.joint.frameB.setOrigin(btVector3(-10, 0, 0));
    s.joint.massScales = scales;
    world.addJoint<D6Joint>(&a, b, s);
    b.setLinearVelocity(btVector3(0, 50, 0));
    Orbit orbit;
    world.step(1, [&] {
        orbit.pathB.push_back(b.getCenterOfMassPosition());
        orbit.fastestA = std::max(orbit.fastestA, a.getLinearVelocity().length());
        orbit.fastestSpinA = std::max(orbit.fastestSpinA, a.getAngularVelocity().length());
    });
    return orbit;
}

btScalar largestGap(const Orbit& x, const Orbit& y) {
    btScalar gap = 0;
    for (size_t i = 0; i < x.pathB.size(); ++i)
        gap = std::max(gap, (x.pathB[i] - y.pathB[i]).length());
    return gap;
}

}  // namespace

// With A's inverse mass and inertia scaled by 0.001 in the joint, B swings
// about the joint as it does when A is immovable, and A hardly moves; with
// no scales both bodies swing about their common centre.
TEST(JointMassScales, ScaledBodyActsAsIfImmovable) {
    TmJointMassScales heavyA;
    heavyA.inverseMassA = heavyA.inverseInertiaA = 0.001;
    for (const Solver solver : {Solver::kJoints, Solver::kStock}) {
        const Orbit fixed = swing(0, {}, solver);
        const Orbit scaled = swing(1, heavyA, solver);
        const Orbit free = swing(1, {}, solver);
        // B travels 50 cm in the second.
        EXPECT_LT(largestGap(scaled, fixed), 0.2) << name(solver);
        EXPECT_GT(largestGap(free, fixed), 10) << name(solver);
        // Unscaled, A swings at about B's speed; scaled, at a thousandth of
        // the joint's pull (m v^2 / r = 250) it gains under 0.25 cm/s, and of
        // its torque (250 x 3) under 0.12 rad/s, in the second.
        EXPECT_GT(free.fastestA, 20) << name(solver);
        EXPECT_LT(scaled.fastestA, 0.25) << name(solver);
        EXPECT_LT(scaled.fastestSpinA, 0.12) << name(solver);
    }
}

// A scale of 1/4 on A acts as a body four times as heavy (inertia included).
TEST(JointMassScales, ScaleMatchesAHeavierBody) {
    TmJointMassScales quarterA;
    quarterA.inverseMassA = quarterA.inverseInertiaA = 0.25;
    for (const Solver solver : {Solver::kJoints, Solver::kStock}) {
        const Orbit scaled = swing(1, quarterA, solver);
        const Orbit heavy = swing(4, {}, solver);
        EXPECT_LT(largestGap(scaled, heavy), 0.1) << name(solver);
        EXPECT_NEAR(scaled.fastestA, heavy.fastestA, 0.02 * heavy.fastestA) << name(solver);
    }
}
