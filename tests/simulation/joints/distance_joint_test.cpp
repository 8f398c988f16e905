#include <gtest/gtest.h>

#include <cmath>

#include "joint_test_world.h"
#include "simulation/bullet/joints/distance_joint.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

namespace {

constexpr btScalar kMass = 2;
const btVector3 kDown(0, -kGravity, 0);
const btVector3 kNoGravity(0, 0, 0);

TmDistanceRange range(btScalar minimum, btScalar maximum, btScalar tolerance = 0) {
    TmDistanceRange r;
    r.minimum = minimum;
    r.maximum = maximum;
    r.tolerance = tolerance;
    r.minimumEnabled = true;
    r.maximumEnabled = true;
    return r;
}

TmDistanceRange sprung(TmDistanceRange r, btScalar k, btScalar c) {
    r.springEnabled = true;
    r.spring = {k, c};
    return r;
}

struct DistanceCase {
    const char* name;
    btVector3 gravity;
    btVector3 start;     // the sphere's centre; the anchor is the world origin
    btVector3 velocity;  // at the start
    TmDistanceRange range;
    btScalar settled;  // the distance after 3 s
    btScalar tolerance;
    btScalar farthest;  // the distance is never above
    btScalar nearest;   // nor below
};

}  // namespace

// A sphere tied to the world origin: hard limits hold it between the minimum
// and the maximum (plus the tolerance), springs let it past by the load over
// the stiffness, and inside the range it moves freely; with either solver.
TEST(DistanceJoint, HoldsTheBodyWithinItsRange) {
    const btScalar k = 2000, c = 2 * std::sqrt(k * kMass);
    const DistanceCase cases[] = {
        {"hanging at the maximum", kDown, btVector3(0, -5, 0), btVector3(0, 0, 0), range(2, 10), 10,
         0.01, 10.02, 4.99},
        {"hanging at the maximum plus the tolerance", kDown, btVector3(0, -5, 0),
         btVector3(0, 0, 0), range(2, 10, 1.5), 11.5, 0.01, 11.52, 4.99},
        {"thrown in to the minimum", kNoGravity, btVector3(0, -12, 0), btVector3(0, 200, 0),
         range(6, 20), 6, 0.01, 12.01, 5.98},
        {"thrown out to the maximum", kNoGravity, btVector3(0, -12, 0), btVector3(0, -200, 0),
         range(6, 20), 20, 0.01, 20.02, 11.99},
        {"hanging on the spring", kDown, btVector3(0, -10, 0), btVector3(0, 0, 0),
         sprung(range(2, 10), k, c), 10 + kMass * kGravity / k, 1e-3, 11.1, 9.99},
        {"resting on the minimum's spring", kDown, btVector3(0, 1, 0), btVector3(0, 0, 0),
         sprung(range(4, 20), k, c), 4 - kMass * kGravity / k, 1e-3, 4.01, 0.99},
        {"a spring of nothing", kNoGravity, btVector3(0, -15, 0), btVector3(0, -10, 0),
         sprung(range(2, 10), 0, 0), 45, 1e-6, 45.001, 14.99},
    };
    for (const Solver solver : {Solver::kJoints, Solver::kStock})
        for (const DistanceCase& tc : cases) {
            JointTestWorld world(tc.gravity, solver);
            btRigidBody& ball = world.addSphere(kMass, 1, tc.start);
            ball.setLinearVelocity(tc.velocity);
            TmDistanceJointSettings s;
            s.range = tc.range;
            DistanceJoint& joint = world.addJoint<DistanceJoint>(nullptr, ball, s);
            btScalar farthest = 0, nearest = SIMD_INFINITY;
            world.step(3, [&] {
                farthest = std::max(farthest, joint.distance());
                nearest = std::min(nearest, joint.distance());
            });
            EXPECT_NEAR(joint.distance(), tc.settled, tc.tolerance)
                << tc.name << ", " << name(solver);
            EXPECT_LE(farthest, tc.farthest) << tc.name << ", " << name(solver);
            EXPECT_GE(nearest, tc.nearest) << tc.name << ", " << name(solver);
        }
}

// A sphere past a sprung limit, at rest and with no gravity, is pulled (or
// pushed) back into the range, the spring only ever pulling (pushing) until
// then.
TEST(DistanceJoint, SpringsBringTheBodyBackIntoTheRange) {
    const btScalar k = 2000, c = 2 * std::sqrt(k * kMass);
    for (const bool beyondMaximum : {true, false}) {
        JointTestWorld world(kNoGravity);
        btRigidBody& ball = world.addSphere(kMass, 1, btVector3(0, beyondMaximum ? -15 : -1, 0));
        TmDistanceJointSettings s;
        s.range = sprung(range(4, 10), k, c);
        DistanceJoint& joint = world.addJoint<DistanceJoint>(nullptr, ball, s);
        btScalar wrongWay = 0;
        bool inside = false;
        world.step(0.25, [&] {
            // The force on the ball along the anchor-to-ball direction.
            const btVector3 out = ball.getCenterOfMassPosition().normalized();
            const btScalar push = joint.appliedForce().dot(out);
            if (!inside) wrongWay = std::max(wrongWay, beyondMaximum ? push : -push);
            inside |= joint.distance() > 4 && joint.distance() < 10;
        });
        const char* name = beyondMaximum ? "beyond the maximum" : "below the minimum";
        EXPECT_TRUE(inside) << name;
        EXPECT_LE(wrongWay, 0) << name;
    }
}

// Inside the range the joint applies nothing.
TEST(DistanceJoint, InsideTheRangeTheBodyFliesFree) {
    JointTestWorld world(kNoGravity);
    btRigidBody& ball = world.addSphere(kMass, 1, btVector3(0, -12, 0));
    const btVector3 velocity(30, 10, -20);
    ball.setLinearVelocity(velocity);
    TmDistanceJointSettings s;
    s.range = range(6, 20);
    DistanceJoint& joint = world.addJoint<DistanceJoint>(nullptr, ball, s);
    btScalar largestForce = 0;
    world.step(0.25, [&] { largestForce = std::max(largestForce, joint.appliedForce().length()); });
    EXPECT_EQ(largestForce, 0);
    EXPECT_NEAR(
        (ball.getCenterOfMassPosition() - (btVector3(0, -12, 0) + velocity * 0.25)).length(), 0,
        1e-9);
}
