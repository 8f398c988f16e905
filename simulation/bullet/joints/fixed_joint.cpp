#include "simulation/bullet/joints/fixed_joint.h"

#include "simulation/bullet/joints/swing_twist.h"

namespace Tumbra::Joints {

FixedJoint::FixedJoint(btRigidBody* bodyA, btRigidBody& bodyB, const TmFixedJointSettings& settings)
    : Joint(kKind, bodyA, bodyB, settings.joint) {}

void FixedJoint::planRows(const JointPose& pose, RowPlan& plan) const {
    for (int axis = 0; axis < 3; ++axis)
        plan.locked(linearAxisRow(pose, axis), pose.separation[axis]);
    const SwingTwist angles = swingTwist(pose.relative);
    plan.locked(angularRow(pose, twistRateAxis(angles)), angles.twist);
    plan.locked(angularRow(pose, swingRateAxis(angles, 1, 0)), angles.swingY);
    plan.locked(angularRow(pose, swingRateAxis(angles, 0, 1)), angles.swingZ);
}

}  // namespace Tumbra::Joints
