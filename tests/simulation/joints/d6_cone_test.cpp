#include <gtest/gtest.h>

#include <cmath>

#include "joint_test_world.h"
#include "simulation/bullet/joints/d6_joint.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

namespace {

constexpr btScalar kMass = 2;
constexpr btScalar kHalfLength = 10;
constexpr btScalar kYAngle = 0.3;  // the cone's semi-axis about frame Y
constexpr btScalar kZAngle = 0.6;  // about frame Z

// Frame A's X points down; Y is world X and Z world Z.
const btQuaternion kDown(btVector3(0, 0, 1), -SIMD_HALF_PI);

// The swing of B's X axis (the rod) in frame A as turns about Y and Z.
btVector3 swingOf(const btVector3& rodInA) {
    const btScalar sine = std::sqrt(rodInA.y() * rodInA.y() + rodInA.z() * rodInA.z());
    const btScalar angle = std::atan2(sine, rodInA.x());
    const btScalar perSine = sine > 1e-12 ? angle / sine : 1;
    return btVector3(0, -perSine * rodInA.z(), perSine * rodInA.y());
}

}  // namespace

// A rod hanging in an elliptical cone of 0.3 / 0.6 rad, pushed hard in eight
// directions, reaches the ellipse and never leaves it.
TEST(D6JointCone, EllipticalConeHoldsAPendulumPushedInEightDirections) {
    for (int k = 0; k < 8; ++k) {
        const btScalar direction = k * SIMD_PI / 4;
        JointTestWorld world;
        btRigidBody& rod =
            world.addBox(kMass, btVector3(1, kHalfLength, 1), pose(btVector3(0, -kHalfLength, 0)));
        TmD6JointSettings s;
        s.motions.fill(TmJointMotion::kLocked);
        s.motions[static_cast<int>(TmD6Axis::kTwist)] = TmJointMotion::kFree;
        s.motions[static_cast<int>(TmD6Axis::kSwing1)] = TmJointMotion::kLimited;
        s.motions[static_cast<int>(TmD6Axis::kSwing2)] = TmJointMotion::kLimited;
        s.swingLimit.yAngle = kYAngle;
        s.swingLimit.zAngle = kZAngle;
        s.joint.frameA = btTransform(kDown);
        s.joint.frameB = btTransform(kDown, btVector3(0, kHalfLength, 0));
        world.addJoint<D6Joint>(nullptr, rod, s);
        // Spin the rod about the anchor so that its tip leaves towards
        // cos(direction) frame Y + sin(direction) frame Z.
        const btMatrix3x3 frame(kDown);
        const btVector3 towards =
            frame.getColumn(1) * std::cos(direction) + frame.getColumn(2) * std::sin(direction);
        const btVector3 spin = frame.getColumn(0).cross(towards) * 8;
        rod.setAngularVelocity(spin);
        rod.setLinearVelocity(spin.cross(btVector3(0, -kHalfLength, 0)));

        btScalar outermost = 0;
        world.step(1.5, [&] {
            const btVector3 rod_ =
                rod.getCenterOfMassTransform().getBasis() * (frame * btVector3(1, 0, 0));
            const btVector3 swing = swingOf(frame.transpose() * rod_);
            const btScalar y = swing.y() / kYAngle, z = swing.z() / kZAngle;
            outermost = std::max(outermost, std::sqrt(y * y + z * z));
        });
        // 1 is on the ellipse; 0.01 of a semi-axis is 0.003 to 0.006 rad.
        EXPECT_GT(outermost, 0.98) << "direction " << k << " x 45 degrees";
        EXPECT_LT(outermost, 1.01) << "direction " << k << " x 45 degrees";
    }
}
