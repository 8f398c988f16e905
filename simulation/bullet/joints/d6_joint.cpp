#include "simulation/bullet/joints/d6_joint.h"

#include <cmath>
#include <limits>

#include "simulation/bullet/joints/setting_checks.h"

namespace Tumbra::Joints {

namespace {

constexpr btScalar kLargest = std::numeric_limits<btScalar>::max();
constexpr btScalar kInfinity = std::numeric_limits<btScalar>::infinity();
constexpr btScalar kSmallestAngle = std::numeric_limits<btScalar>::min();
// Hard limits become rows this close to them (length, rad).
constexpr btScalar kLinearMargin = 0.05;
constexpr btScalar kAngularMargin = 0.02;

int index(TmD6Drive drive) {
    return static_cast<int>(drive);
}

void checkSpring(const TmJointSpring& spring) {
    checkSetting("spring stiffness", spring.stiffness, 0, kLargest);
    checkSetting("spring damping", spring.damping, 0, kLargest);
}

void checkDrive(const TmJointDrive& drive) {
    checkSetting("drive stiffness", drive.stiffness, 0, kLargest);
    checkSetting("drive damping", drive.damping, 0, kLargest);
    checkSetting("drive forceLimit", drive.forceLimit, std::numeric_limits<btScalar>::min(),
                 kInfinity);
}

void checkVector(const char* setting, const btVector3& v) {
    for (int i = 0; i < 3; ++i) checkSetting(setting, v[i], -kLargest, kLargest);
}

void checkLimits(const TmD6JointSettings& s) {
    for (const TmJointMotion motion : s.motions)
        checkSetting("motion", static_cast<int>(motion), 0, static_cast<int>(TmJointMotion::kFree));
    for (const TmLinearLimit& limit : s.linearLimits) {
        checkSetting("linear limit lower", limit.lower, -kInfinity, kInfinity);
        checkSetting("linear limit upper", limit.upper, limit.lower, kInfinity);
        checkSpring(limit.spring);
    }
    const TmTwistLimit& twist = s.twistLimit;
    checkSetting("twist limit lower", twist.lower, -SIMD_PI, SIMD_PI);
    checkSetting("twist limit upper", twist.upper, twist.lower, SIMD_PI);
    checkSpring(twist.spring);
    const TmSwingLimit& swing = s.swingLimit;
    checkSetting("swing limit shape", static_cast<int>(swing.shape), 0,
                 static_cast<int>(TmSwingLimitShape::kPyramid));
    checkSetting("swing limit yAngle", swing.yAngle, kSmallestAngle, SIMD_PI);
    checkSetting("swing limit zAngle", swing.zAngle, kSmallestAngle, SIMD_PI);
    checkSetting("swing limit yMin", swing.yMin, -SIMD_PI, SIMD_PI);
    checkSetting("swing limit yMax", swing.yMax, swing.yMin, SIMD_PI);
    checkSetting("swing limit zMin", swing.zMin, -SIMD_PI, SIMD_PI);
    checkSetting("swing limit zMax", swing.zMax, swing.zMin, SIMD_PI);
    checkSpring(swing.spring);
}

const TmJointSpring* softSpring(const TmJointSpring& spring) {
    return spring.isSoft() ? &spring : nullptr;
}

// Rows holding `value` within [lower, upper].
void planRange(RowPlan& plan, const RowJacobian& j, btScalar value, btScalar lower, btScalar upper,
               const TmJointSpring& spring, btScalar margin) {
    if (std::isfinite(lower))
        plan.limit(j, value - lower, RowKind::kLowerLimit, softSpring(spring), margin);
    if (std::isfinite(upper))
        plan.limit(j, value - upper, RowKind::kUpperLimit, softSpring(spring), margin);
}

}  // namespace

D6Joint::D6Joint(btRigidBody* bodyA, btRigidBody& bodyB, const TmD6JointSettings& settings)
    : Joint(kKind, bodyA, bodyB, settings.joint), mD6(settings) {
    checkLimits(settings);
    for (const TmJointDrive& drive : settings.drives) checkDrive(drive);
    setDriveTarget(settings.driveTarget);
    setDriveVelocity(settings.driveLinearVelocity, settings.driveAngularVelocity);
}

TmD6JointSettings D6Joint::settings() const {
    TmD6JointSettings out = mD6;
    out.joint = jointSettings();
    return out;
}

void D6Joint::setDrive(TmD6Drive drive, const TmJointDrive& settings) {
    checkDrive(settings);
    mD6.drives[index(drive)] = settings;
}

void D6Joint::setDriveTarget(const btTransform& target) {
    checkFrame("driveTarget", target);
    mD6.driveTarget = target;
    const btQuaternion rotation = target.getRotation();
    mTargetInverse = rotation.inverse();
    mTargetAngles = swingTwist(rotation);
}

void D6Joint::setDriveVelocity(const btVector3& linear, const btVector3& angular) {
    checkVector("driveLinearVelocity", linear);
    checkVector("driveAngularVelocity", angular);
    mD6.driveLinearVelocity = linear;
    mD6.driveAngularVelocity = angular;
}

void D6Joint::planRows(const JointPose& pose, RowPlan& plan) const {
    for (int axis = 0; axis < 3; ++axis) planLinearAxis(pose, axis, plan);
    const bool slerp = drive(TmD6Drive::kSlerp).isActive();
    bool needAngles =
        !slerp && (drive(TmD6Drive::kTwist).isActive() || drive(TmD6Drive::kSwing).isActive());
    for (int axis = 3; axis < 6; ++axis) needAngles |= mD6.motions[axis] != TmJointMotion::kFree;
    if (!needAngles && !slerp) return;
    const SwingTwist angles = needAngles ? swingTwist(pose.relative) : SwingTwist{};
    planTwist(pose, angles, plan);
    planSwing(pose, angles, plan);
    planAngularDrives(pose, angles, plan);
}

void D6Joint::planLinearAxis(const JointPose& pose, int axis, RowPlan& plan) const {
    const TmJointMotion m = mD6.motions[axis];
    const TmJointDrive& d = mD6.drives[axis];
    if (m == TmJointMotion::kFree && !d.isActive()) return;
    const RowJacobian j = linearAxisRow(pose, axis);
    const btScalar position = pose.separation[axis];
    if (m == TmJointMotion::kLocked) plan.locked(j, position);
    if (m == TmJointMotion::kLimited) {
        const TmLinearLimit& limit = mD6.linearLimits[axis];
        planRange(plan, j, position, limit.lower, limit.upper, limit.spring, kLinearMargin);
    }
    if (d.isActive())
        plan.drive(j, position - mD6.driveTarget.getOrigin()[axis], mD6.driveLinearVelocity[axis],
                   d);
}

void D6Joint::planTwist(const JointPose& pose, const SwingTwist& angles, RowPlan& plan) const {
    const TmJointMotion m = motion(TmD6Axis::kTwist);
    if (m == TmJointMotion::kFree) return;
    const RowJacobian j = angularRow(pose, twistRateAxis(angles));
    if (m == TmJointMotion::kLocked) {
        plan.locked(j, angles.twist);
        return;
    }
    const TmTwistLimit& limit = mD6.twistLimit;
    planRange(plan, j, angles.twist, limit.lower, limit.upper, limit.spring, kAngularMargin);
}

void D6Joint::planSwing(const JointPose& pose, const SwingTwist& angles, RowPlan& plan) const {
    if (motion(TmD6Axis::kSwing1) == TmJointMotion::kLimited &&
        motion(TmD6Axis::kSwing2) == TmJointMotion::kLimited &&
        mD6.swingLimit.shape == TmSwingLimitShape::kCone) {
        planCone(pose, angles, plan);
        return;
    }
    planSwingAxis(pose, angles, 0, plan);
    planSwingAxis(pose, angles, 1, plan);
}

void D6Joint::planSwingAxis(const JointPose& pose, const SwingTwist& angles, int axis,
                            RowPlan& plan) const {
    const bool y = axis == 0;
    const TmJointMotion m = motion(y ? TmD6Axis::kSwing1 : TmD6Axis::kSwing2);
    if (m == TmJointMotion::kFree) return;
    const RowJacobian j = angularRow(pose, swingRateAxis(angles, y ? 1 : 0, y ? 0 : 1));
    const btScalar value = y ? angles.swingY : angles.swingZ;
    if (m == TmJointMotion::kLocked) {
        plan.locked(j, value);
        return;
    }
    const TmSwingLimit& limit = mD6.swingLimit;
    const bool cone = limit.shape == TmSwingLimitShape::kCone;
    const btScalar lower =
        cone ? -(y ? limit.yAngle : limit.zAngle) : (y ? limit.yMin : limit.zMin);
    const btScalar upper = cone ? (y ? limit.yAngle : limit.zAngle) : (y ? limit.yMax : limit.zMax);
    planRange(plan, j, value, lower, upper, limit.spring, kAngularMargin);
}

void D6Joint::planCone(const JointPose& pose, const SwingTwist& angles, RowPlan& plan) const {
    // f = |u| - 1 with u = (swingY / yAngle, swingZ / zAngle); the row holds
    // f / |grad f|, the distance past the ellipse to first order, at or below
    // 0 along grad f.
    const TmSwingLimit& limit = mD6.swingLimit;
    const btScalar uy = angles.swingY / limit.yAngle, uz = angles.swingZ / limit.zAngle;
    const btScalar radius = std::sqrt(uy * uy + uz * uz);
    if (radius < 1e-9) return;
    const btScalar gy = uy / (limit.yAngle * radius), gz = uz / (limit.zAngle * radius);
    const btScalar slope = std::sqrt(gy * gy + gz * gz);
    const RowJacobian j = angularRow(pose, swingRateAxis(angles, gy / slope, gz / slope));
    plan.limit(j, (radius - 1) / slope, RowKind::kUpperLimit, softSpring(limit.spring),
               kAngularMargin);
}

void D6Joint::planAngularDrives(const JointPose& pose, const SwingTwist& angles,
                                RowPlan& plan) const {
    const btVector3& velocity = mD6.driveAngularVelocity;
    const TmJointDrive& slerp = drive(TmD6Drive::kSlerp);
    if (slerp.isActive()) {
        // The rotation from the target to the current one, in frame A.
        const btVector3 error = rotationVector(pose.relative * mTargetInverse);
        for (int i = 0; i < 3; ++i) {
            btVector3 axis(0, 0, 0);
            axis[i] = 1;
            plan.drive(angularRow(pose, axis), error[i], velocity[i], slerp);
        }
        return;
    }
    const TmJointDrive& twist = drive(TmD6Drive::kTwist);
    if (twist.isActive()) {
        const btVector3 axis = twistRateAxis(angles);
        plan.drive(angularRow(pose, axis), wrapAngle(angles.twist - mTargetAngles.twist),
                   axis.dot(velocity), twist);
    }
    const TmJointDrive& swing = drive(TmD6Drive::kSwing);
    if (!swing.isActive()) return;
    const btVector3 axisY = swingRateAxis(angles, 1, 0), axisZ = swingRateAxis(angles, 0, 1);
    plan.drive(angularRow(pose, axisY), angles.swingY - mTargetAngles.swingY, axisY.dot(velocity),
               swing);
    plan.drive(angularRow(pose, axisZ), angles.swingZ - mTargetAngles.swingZ, axisZ.dot(velocity),
               swing);
}

}  // namespace Tumbra::Joints
