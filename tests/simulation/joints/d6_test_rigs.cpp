#include "d6_test_rigs.h"

#include <cmath>

namespace Tumbra::Joints::Testing {

void buildSlide(D6Rig& rig, btScalar mass, const D6Configure& configure) {
    rig.body = &rig.world.addSphere(mass, kSlideRadius, btVector3(0, 0, 0));
    TmD6JointSettings s;
    const btQuaternion down(btVector3(0, 0, 1), -SIMD_HALF_PI);  // X to -Y
    s.joint.frameA = s.joint.frameB = btTransform(down);
    configure(s);
    rig.joint = &rig.world.addJoint<D6Joint>(nullptr, *rig.body, s);
}

void buildPendulum(D6Rig& rig, btScalar mass, const btQuaternion& frameTurn,
                   const D6Configure& configure) {
    rig.body = &rig.world.addBox(mass, btVector3(kArm, kThickness, kThickness),
                                 pose(btVector3(kArm, 0, 0)));
    TmD6JointSettings s;
    s.joint.frameA = btTransform(frameTurn);
    s.joint.frameB = btTransform(frameTurn, btVector3(-kArm, 0, 0));
    configure(s);
    rig.joint = &rig.world.addJoint<D6Joint>(nullptr, *rig.body, s);
}

btScalar slide(const btRigidBody& body) {
    return -body.getCenterOfMassPosition().y();
}

btScalar armAngle(const btRigidBody& body) {
    // The rod turns about world Z only.
    const btQuaternion q = body.getOrientation();
    return std::remainder(2 * std::atan2(q.z(), q.w()), SIMD_2_PI);
}

btScalar rodInertiaAboutCentre(btScalar mass) {
    return mass * (4 * kArm * kArm + 4 * kThickness * kThickness) / 12;
}

btScalar rodInertiaAboutAnchor(btScalar mass) {
    return rodInertiaAboutCentre(mass) + mass * kArm * kArm;
}

btScalar gravityBalanceAngle(btScalar springZero, btScalar k, btScalar mass) {
    const btScalar load = mass * kGravity * kArm;
    btScalar a = springZero;
    for (int i = 0; i < 50; ++i)
        a -= (k * (springZero - a) - load * std::cos(a)) / (-k + load * std::sin(a));
    return a;
}

TmD6JointSettings& lockAll(TmD6JointSettings& s) {
    s.motions.fill(TmJointMotion::kLocked);
    return s;
}

void setMotion(TmD6JointSettings& s, TmD6Axis axis, TmJointMotion motion) {
    s.motions[static_cast<int>(axis)] = motion;
}

}  // namespace Tumbra::Joints::Testing
