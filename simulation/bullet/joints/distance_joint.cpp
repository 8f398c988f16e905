#include "simulation/bullet/joints/distance_joint.h"

#include <limits>

#include "simulation/bullet/joints/setting_checks.h"

namespace Tumbra::Joints {

namespace {

constexpr btScalar kLargest = std::numeric_limits<btScalar>::max();
// Hard limits become rows this close to them (length).
constexpr btScalar kMargin = 0.05;
// Anchors closer than this take frame A's X axis as their direction.
constexpr btScalar kShortestDistance = 1e-9;

void checkRange(const TmDistanceRange& r) {
    checkSetting("minimum", r.minimum, 0, kLargest);
    checkSetting("maximum", r.maximum, r.minimumEnabled && r.maximumEnabled ? r.minimum : 0,
                 kLargest);
    checkSetting("tolerance", r.tolerance, 0, kLargest);
    checkSetting("spring stiffness", r.spring.stiffness, 0, kLargest);
    checkSetting("spring damping", r.spring.damping, 0, kLargest);
}

}  // namespace

DistanceJoint::DistanceJoint(btRigidBody* bodyA, btRigidBody& bodyB,
                             const TmDistanceJointSettings& settings)
    : Joint(kKind, bodyA, bodyB, settings.joint) {
    setRange(settings.range);
}

TmDistanceJointSettings DistanceJoint::settings() const {
    return {jointSettings(), mRange};
}

void DistanceJoint::setRange(const TmDistanceRange& range) {
    checkRange(range);
    mRange = range;
}

btScalar DistanceJoint::distance() const {
    const JointPose pose = jointPose(getRigidBodyA(), getRigidBodyB(), jointSettings());
    return (pose.frameB.getOrigin() - pose.frameA.getOrigin()).length();
}

void DistanceJoint::planRows(const JointPose& pose, RowPlan& plan) const {
    const TmDistanceRange& r = mRange;
    if (r.springEnabled && !r.spring.isSoft()) return;
    const TmJointSpring* spring = r.springEnabled ? &r.spring : nullptr;
    const btVector3& anchorA = pose.frameA.getOrigin();
    const btVector3& anchorB = pose.frameB.getOrigin();
    const btVector3 offset = anchorB - anchorA;
    const btScalar distance = offset.length();
    const btVector3 direction =
        distance > kShortestDistance ? offset / distance : pose.frameA.getBasis().getColumn(0);
    const RowJacobian j = pointRow(direction, anchorA - pose.centreA, anchorB - pose.centreB);
    if (r.maximumEnabled)
        plan.limit(j, distance - (r.maximum + r.tolerance), RowKind::kUpperLimit, spring, kMargin);
    if (r.minimumEnabled && r.minimum > r.tolerance)
        plan.limit(j, distance - (r.minimum - r.tolerance), RowKind::kLowerLimit, spring, kMargin);
}

}  // namespace Tumbra::Joints
