#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "joint_test_world.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/joints/distance_joint.h"
#include "simulation/bullet/joints/fixed_joint.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

namespace {

const btScalar kNan = std::numeric_limits<btScalar>::quiet_NaN();
const btScalar kInf = std::numeric_limits<btScalar>::infinity();

}  // namespace

// Settings out of their ranges are refused at creation and in the setters,
// naming the setting and its value.
TEST(JointSettings, RefusesSettingsOutOfRange) {
    JointTestWorld world;
    btRigidBody& a = world.addSphere(1, 1, btVector3(0, 0, 0));
    btRigidBody& b = world.addSphere(1, 1, btVector3(5, 0, 0));
    const auto d6 = [&](const std::function<void(TmD6JointSettings&)>& change) {
        return [&, change] {
            TmD6JointSettings s;
            change(s);
            D6Joint joint(&a, b, s);
        };
    };
    const struct {
        const char* name;
        std::function<void()> call;
        const char* message;  // a part of the error's text
    } cases[] = {
        {"one body twice", [&] { FixedJoint joint(&a, a, {}); }, "two different bodies"},
        {"NaN frame", d6([](auto& s) { s.joint.frameA.getOrigin().setX(kNan); }), "frameA is nan"},
        {"sheared frame",
         d6([](auto& s) { s.joint.frameB.setBasis(btMatrix3x3(1, 0.5, 0, 0, 1, 0, 0, 0, 1)); }),
         "frameB has a basis that is not a rotation"},
        {"break force 0", d6([](auto& s) { s.joint.breakForce = 0; }), "breakForce is 0"},
        {"NaN break torque", d6([](auto& s) { s.joint.breakTorque = kNan; }), "breakTorque is nan"},
        {"256 iterations", d6([](auto& s) { s.joint.solverIterations = 256; }),
         "solverIterations is 256"},
        {"negative mass scale", d6([](auto& s) { s.joint.massScales.inverseMassB = -1; }),
         "inverseMassB is -1"},
        {"motion out of its range",
         d6([](auto& s) { s.motions[2] = static_cast<TmJointMotion>(7); }), "motion is 7"},
        {"linear limit upside down", d6([](auto& s) {
             s.linearLimits[1] = {2, 1, {}};
         }),
         "linear limit upper is 1"},
        {"twist beyond pi", d6([](auto& s) { s.twistLimit.upper = 4; }), "twist limit upper is 4"},
        {"cone of 0", d6([](auto& s) { s.swingLimit.zAngle = 0; }), "swing limit zAngle is 0"},
        {"pyramid upside down", d6([](auto& s) { s.swingLimit.yMax = -2; }),
         "swing limit yMax is -2"},
        {"negative spring", d6([](auto& s) { s.twistLimit.spring.damping = -1; }),
         "spring damping is -1"},
        {"negative drive stiffness", d6([](auto& s) { s.drives[5].stiffness = -3; }),
         "drive stiffness is -3"},
        {"force limit 0", d6([](auto& s) { s.drives[0].forceLimit = 0; }), "drive forceLimit is 0"},
        {"infinite drive velocity", d6([](auto& s) { s.driveAngularVelocity.setY(kInf); }),
         "driveAngularVelocity is inf"},
        {"distance minimum above maximum",
         [&] {
             TmDistanceJointSettings s;
             s.range.minimumEnabled = true;
             s.range.minimum = 5;
             s.range.maximum = 4;
             DistanceJoint joint(&a, b, s);
         },
         "maximum is 4"},
        {"negative tolerance",
         [&] {
             TmDistanceJointSettings s;
             s.range.tolerance = -0.5;
             DistanceJoint joint(&a, b, s);
         },
         "tolerance is -0.5"},
        {"drive set to NaN damping",
         [&] {
             D6Joint joint(&a, b, {});
             joint.setDrive(TmD6Drive::kTwist, {1, kNan, kInf, false});
         },
         "drive damping is nan"},
        {"ERP above 1", [&] { FixedJoint(&a, b, {}).setParam(BT_CONSTRAINT_STOP_ERP, 2); },
         "ERP is 2"},
        {"unknown parameter", [&] { FixedJoint(&a, b, {}).setParam(9, 0.5); },
         "no joint parameter 9"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

// The settings a joint was made with come back from it, with every change
// made since.
TEST(JointSettings, SettingsAreRecoverable) {
    JointTestWorld world;
    btRigidBody& a = world.addSphere(1, 1, btVector3(0, 0, 0));
    btRigidBody& b = world.addSphere(1, 1, btVector3(5, 0, 0));
    TmD6JointSettings s;
    s.joint.frameA = pose(btVector3(1, 2, 3), btVector3(0, 1, 0), 0.3);
    s.joint.breakForce = 50;
    s.joint.solverIterations = 12;
    s.motions[4] = TmJointMotion::kLimited;
    s.swingLimit.shape = TmSwingLimitShape::kPyramid;
    s.swingLimit.zMax = 0.25;
    s.drives[3] = {100, 10, 5, true};
    D6Joint& joint = world.addJoint<D6Joint>(&a, b, s);
    EXPECT_EQ(joint.getOverrideNumSolverIterations(), 12);

    const TmJointDrive slerp{7, 0.5, kInf, false};
    joint.setDrive(TmD6Drive::kSlerp, slerp);
    joint.setDriveTarget(pose(btVector3(0, 1, 0)));
    joint.setDriveVelocity(btVector3(1, 0, 0), btVector3(0, 0, 2));
    joint.setDisabled(true);
    joint.setCollisionEnabled(true, world.world());
    TmJointMassScales scales;
    scales.inverseMassA = 0.5;
    joint.setMassScales(scales);

    const TmD6JointSettings back = joint.settings();
    EXPECT_EQ(back.joint.frameA, s.joint.frameA);
    EXPECT_EQ(back.joint.breakForce, 50);
    EXPECT_EQ(back.joint.solverIterations, 12);
    EXPECT_TRUE(back.joint.disabled);
    EXPECT_TRUE(back.joint.collisionEnabled);
    EXPECT_EQ(back.joint.massScales.inverseMassA, 0.5);
    EXPECT_EQ(back.motions, s.motions);
    EXPECT_EQ(back.swingLimit.shape, TmSwingLimitShape::kPyramid);
    EXPECT_EQ(back.swingLimit.zMax, 0.25);
    EXPECT_EQ(back.drives[3].forceLimit, 5);
    EXPECT_TRUE(back.drives[3].acceleration);
    EXPECT_EQ(back.drives[5].stiffness, slerp.stiffness);
    EXPECT_EQ(back.driveTarget.getOrigin(), btVector3(0, 1, 0));
    EXPECT_EQ(back.driveAngularVelocity, btVector3(0, 0, 2));

    TmDistanceJointSettings d;
    d.range.maximum = 8;
    d.range.spring = {3, 4};
    DistanceJoint& distance = world.addJoint<DistanceJoint>(nullptr, b, d);
    EXPECT_TRUE(distance.isAnchoredToWorld());
    EXPECT_EQ(distance.settings().range.maximum, 8);
    EXPECT_EQ(distance.settings().range.spring.damping, 4);
    EXPECT_EQ(Joint::fromConstraint(&distance), &distance);
    EXPECT_EQ(distance.kind(), JointKind::kDistance);
}
