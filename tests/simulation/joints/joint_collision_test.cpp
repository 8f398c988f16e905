#include <gtest/gtest.h>

#include "joint_test_world.h"
#include "simulation/bullet/joints/d6_joint.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

// A box joined to a static plate by a D6 joint with every axis free passes
// through the plate while the joint's collision is off, lands on it once it
// is switched on, and falls through again when it is switched off while the
// box rests on the plate.
TEST(JointCollision, BodiesPassThroughThenCollide) {
    JointTestWorld world;
    btRigidBody& plate = world.addBox(0, btVector3(50, 1, 50), pose(btVector3(0, 0, 0)));
    const btVector3 above(0, 6, 0);
    btRigidBody& box = world.addBox(1, btVector3(2, 2, 2), pose(above));
    TmD6JointSettings s;
    s.motions.fill(TmJointMotion::kFree);
    D6Joint& joint = world.addJoint<D6Joint>(&plate, box, s);
    ASSERT_FALSE(joint.isCollisionEnabled());

    world.step(0.5);
    EXPECT_LT(box.getCenterOfMassPosition().y(), -3) << "passes through while off";

    box.setCenterOfMassTransform(pose(above));
    box.setLinearVelocity(btVector3(0, 0, 0));
    joint.setCollisionEnabled(true, world.world());
    world.step(1);
    // Resting on the plate's top (y 1) on its half height 2.
    EXPECT_NEAR(box.getCenterOfMassPosition().y(), 3, 0.1) << "lands while on";
    EXPECT_NEAR(box.getLinearVelocity().length(), 0, 0.1);

    joint.setCollisionEnabled(false, world.world());
    world.step(0.5);
    EXPECT_LT(box.getCenterOfMassPosition().y(), -3) << "falls through once off again";
}
