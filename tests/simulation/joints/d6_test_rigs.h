#pragma once

#include <functional>

#include "joint_test_world.h"
#include "simulation/bullet/joints/d6_joint.h"

// Bodies hanging from a world anchor at the origin by a D6 joint, for the
// limit and drive tests.
namespace Tumbra::Joints::Testing {

inline constexpr btScalar kSlideRadius = 2;  // the slide's sphere
inline constexpr btScalar kArm = 10;         // cm from the anchor to the rod's centre of mass
inline constexpr btScalar kThickness = 1;    // the rod's half width

struct D6Rig {
    explicit D6Rig(Solver solver = Solver::kJoints) : world(btVector3(0, -kGravity, 0), solver) {}

    JointTestWorld world;
    btRigidBody* body = nullptr;
    D6Joint* joint = nullptr;
};

using D6Configure = std::function<void(TmD6JointSettings&)>;

/// A sphere on a slide along frame A's X, which points down.
void buildSlide(D6Rig& rig, btScalar mass, const D6Configure& configure);
/// A rod of length 2 kArm hinged at one end, level along +X at the start;
/// frame A (and B) turned by `frameTurn`.
void buildPendulum(D6Rig& rig, btScalar mass, const btQuaternion& frameTurn,
                   const D6Configure& configure);

/// The slide's travel downwards, cm.
btScalar slide(const btRigidBody& body);
/// The rod's angle above the level (its turn about world Z), rad.
btScalar armAngle(const btRigidBody& body);

btScalar rodInertiaAboutCentre(btScalar mass);
btScalar rodInertiaAboutAnchor(btScalar mass);

/// The arm angle a where a spring of stiffness k about `springZero`
/// carries the gravity torque: k (springZero - a) = m g L cos a.
btScalar gravityBalanceAngle(btScalar springZero, btScalar k, btScalar mass);

/// Every axis locked.
TmD6JointSettings& lockAll(TmD6JointSettings& s);
void setMotion(TmD6JointSettings& s, TmD6Axis axis, TmJointMotion motion);

/// Frame A as the world: the rod falls about frame Z.
inline const btQuaternion kLevel = btQuaternion::getIdentity();
/// Frame A's +Z pointing down: the rod falls about frame Y.
inline const btQuaternion kZDown(btVector3(1, 0, 0), SIMD_HALF_PI);
/// Frame A's X along world Z: the rod falls about the twist axis.
inline const btQuaternion kTwistLevel(btVector3(0, 1, 0), -SIMD_HALF_PI);

}  // namespace Tumbra::Joints::Testing
