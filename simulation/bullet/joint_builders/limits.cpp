#include "simulation/bullet/joint_builders/limits.h"

#include <cmath>

namespace Tumbra::joint {

namespace {

constexpr float kLargestUnscaledGain = 3.4028234e35f;
constexpr float kGainScale = 1000.0f;
constexpr btScalar kDefaultLinearLimit = btScalar(3.4028234e38f) / 3;
/// -1 degree: the locked value auto-orientation writes.
constexpr float kLockedDegree = -0.017453292f;

void setMotions(TmD6JointSettings& joint, int first, const float (&values)[3]) {
    for (int i = 0; i < 3; ++i)
        if (values[i] > 0.0f) joint.motions[first + i] = TmJointMotion::kLimited;
    for (int i = 0; i < 3; ++i)
        if (values[i] < 0.0f) joint.motions[first + i] = TmJointMotion::kLocked;
}

/// At least 0, and not NaN.
bool counts(float value) {
    return value >= 0.0f;
}

void turn(Math::Matrix4d& frame, const Math::Quaterniond& q) {
    frame = frame * Math::Matrix4d(glm::mat3_cast(q));
}

}  // namespace

TmD6JointSettings d6Defaults() {
    TmD6JointSettings joint;
    joint.motions.fill(TmJointMotion::kFree);
    for (TmLinearLimit& limit : joint.linearLimits) {
        limit.lower = -kDefaultLinearLimit;
        limit.upper = kDefaultLinearLimit;
    }
    joint.twistLimit.lower = -SIMD_HALF_PI;
    joint.twistLimit.upper = SIMD_HALF_PI;
    joint.swingLimit.shape = TmSwingLimitShape::kCone;
    joint.swingLimit.yAngle = joint.swingLimit.zAngle = SIMD_HALF_PI;
    joint.swingLimit.yMin = joint.swingLimit.zMin = -SIMD_HALF_PI;
    joint.swingLimit.yMax = joint.swingLimit.zMax = SIMD_HALF_PI;
    return joint;
}

float scaledGain(float gain) {
    return gain < kLargestUnscaledGain ? gain * kGainScale : gain;
}

void setupLimits(TmD6JointSettings& joint, const TmLimitComponent& limit) {
    setMotions(joint, 0, {limit.x, limit.y, limit.z});
    setMotions(joint, 3, {limit.twist, limit.swing1, limit.swing2});
    const TmJointSpring linear{scaledGain(limit.linearStiffness), scaledGain(limit.linearDamping)};
    const TmJointSpring angular{scaledGain(limit.angularStiffness),
                                scaledGain(limit.angularDamping)};
    const bool linearSoft = limit.linearStiffness > 0.0f || limit.linearDamping > 0.0f;
    const bool angularSoft = limit.angularStiffness > 0.0f || limit.angularDamping > 0.0f;
    const float values[3] = {limit.x, limit.y, limit.z};
    for (int i = 0; i < 3; ++i)
        if (linearSoft && values[i] > 0.0f) joint.linearLimits[i] = {-values[i], values[i], linear};
    if (angularSoft && limit.twist > 0.0f) joint.twistLimit = {-limit.twist, limit.twist, angular};
    if (!angularSoft || !(limit.swing1 > 0.0f && limit.swing2 > 0.0f)) return;
    TmSwingLimit& swing = joint.swingLimit;
    swing.spring = angular;
    if (limit.pyramid != 0) {
        swing.shape = TmSwingLimitShape::kPyramid;
        swing.yMin = -limit.swing1;
        swing.yMax = limit.swing1;
        swing.zMin = -limit.swing2;
        swing.zMax = limit.swing2;
    } else {
        swing.shape = TmSwingLimitShape::kCone;
        swing.yAngle = limit.swing1;
        swing.zAngle = limit.swing2;
    }
}

Math::Quaterniond autoOrient(TmLimitComponent& limit, Math::Matrix4d& parentFrame,
                             Math::Matrix4d& childFrame) {
    const int n = counts(limit.twist) + counts(limit.swing1) + counts(limit.swing2);
    Math::Quaterniond q(1.0, 0.0, 0.0, 0.0);
    if (limit.swing1 > 0.0f && n == 1) {
        limit.twist = limit.swing1;
        limit.swing1 = kLockedDegree;
        q = Math::Quaterniond(0.70710678, 0.0, 0.0, -0.70710678);
    } else if (n == 1 && limit.swing2 > 0.0f) {
        limit.twist = limit.swing2;
        limit.swing2 = kLockedDegree;
        q = Math::Quaterniond(0.5, 0.5, 0.5, -0.5);
    } else if (limit.twist > 0.0f && n == 2) {
        (limit.swing1 > 0.0f ? limit.swing2 : limit.swing1) = limit.twist;
        limit.twist = kLockedDegree;
        q = Math::Quaterniond(0.70710678, 0.0, 0.0, 0.70710678);
    } else {
        return q;
    }
    turn(parentFrame, q);
    turn(childFrame, q);
    return q;
}

}  // namespace Tumbra::joint
