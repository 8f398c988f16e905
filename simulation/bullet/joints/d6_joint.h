#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "simulation/bullet/joints/joint_core.h"
#include "simulation/bullet/joints/swing_twist.h"

/// The six degrees of freedom of a D6 joint, in frame A's axes: the position
/// of frame B's origin along X, Y and Z, then the twist about X and the two
/// swings about Y and Z (see swing_twist.h).
enum class TmD6Axis : std::uint8_t {
    kX,       ///< along X, length
    kY,       ///< along Y, length
    kZ,       ///< along Z, length
    kTwist,   ///< the twist about X, rad
    kSwing1,  ///< the swing about Y, rad
    kSwing2,  ///< the swing about Z, rad
};

/// The drives of a D6 joint. The slerp drive, when active, turns B along the
/// shortest path to the target rotation (a row about each of frame A's axes)
/// and the twist and swing drives are not used; otherwise the twist drive
/// acts on the twist angle and the swing drive on both swing angles (a row
/// each). A drive's force limit bounds each of its rows.
enum class TmD6Drive : std::uint8_t {
    kX,      ///< the position along X
    kY,      ///< the position along Y
    kZ,      ///< the position along Z
    kSwing,  ///< both swing angles
    kTwist,  ///< the twist angle
    kSlerp,  ///< the whole rotation
};

enum class TmSwingLimitShape : std::uint8_t {
    kCone,     ///< an elliptical cone: (swingY / yAngle)^2 + (swingZ / zAngle)^2 <= 1
    kPyramid,  ///< separate ranges of swingY and swingZ
};

/// The limit of a limited linear axis: lower <= position <= upper.
struct TmLinearLimit {
    btScalar lower = -std::numeric_limits<btScalar>::infinity();  ///< length, may be -infinity
    btScalar upper = std::numeric_limits<btScalar>::infinity();   ///< length, >= lower
    TmJointSpring spring;
};

/// The limit of a limited twist: lower <= twist <= upper.
struct TmTwistLimit {
    btScalar lower = -SIMD_HALF_PI;  ///< rad, in [-pi, pi]
    btScalar upper = SIMD_HALF_PI;   ///< rad, in [lower, pi]
    TmJointSpring spring;
};

/// The limit of the limited swings. The cone's semi-axes bound a swing axis
/// that is limited while the other is locked or free, and the pyramid's
/// ranges bound each limited swing axis.
struct TmSwingLimit {
    TmSwingLimitShape shape = TmSwingLimitShape::kCone;
    btScalar yAngle = SIMD_HALF_PI;  ///< rad, the cone's largest swingY, in (0, pi)
    btScalar zAngle = SIMD_HALF_PI;  ///< rad, the cone's largest swingZ, in (0, pi)
    btScalar yMin = -SIMD_HALF_PI;   ///< rad, the pyramid's range of swingY, in (-pi, pi)
    btScalar yMax = SIMD_HALF_PI;
    btScalar zMin = -SIMD_HALF_PI;  ///< rad, the pyramid's range of swingZ, in (-pi, pi)
    btScalar zMax = SIMD_HALF_PI;
    TmJointSpring spring;
};

struct TmD6JointSettings {
    TmJointSettings joint;
    /// By TmD6Axis; every axis starts locked.
    std::array<TmJointMotion, 6> motions{TmJointMotion::kLocked, TmJointMotion::kLocked,
                                         TmJointMotion::kLocked, TmJointMotion::kLocked,
                                         TmJointMotion::kLocked, TmJointMotion::kLocked};
    /// The limits of the linear axes X, Y and Z.
    std::array<TmLinearLimit, 3> linearLimits{};
    TmTwistLimit twistLimit;
    TmSwingLimit swingLimit;
    /// By TmD6Drive.
    std::array<TmJointDrive, 6> drives{};
    /// The pose of frame B in frame A that the drives aim at.
    btTransform driveTarget = btTransform::getIdentity();
    /// The velocity of frame B's origin relative to A that the drives aim at,
    /// length/s in frame A's axes.
    btVector3 driveLinearVelocity{0, 0, 0};
    /// The angular velocity of B relative to A that the drives aim at, rad/s
    /// in frame A's axes.
    btVector3 driveAngularVelocity{0, 0, 0};
};

namespace Tumbra::Joints {

/// A joint with six degrees of freedom, each locked, limited or free, soft
/// or hard limits, and drives towards a target pose and velocity.
class D6Joint final : public Joint {
public:
    static constexpr JointKind kKind = JointKind::kD6;

    /// Body A null: frame A is in world space. Throws std::invalid_argument
    /// for settings out of their ranges.
    D6Joint(btRigidBody* bodyA, btRigidBody& bodyB, const TmD6JointSettings& settings);

    /// The settings with every change made since creation.
    TmD6JointSettings settings() const;

    void setDrive(TmD6Drive drive, const TmJointDrive& settings);
    const TmJointDrive& drive(TmD6Drive drive) const { return mD6.drives[static_cast<int>(drive)]; }
    void setDriveTarget(const btTransform& target);
    const btTransform& driveTarget() const { return mD6.driveTarget; }
    void setDriveVelocity(const btVector3& linear, const btVector3& angular);

private:
    void planRows(const JointPose& pose, RowPlan& plan) const override;
    void planLinearAxis(const JointPose& pose, int axis, RowPlan& plan) const;
    void planTwist(const JointPose& pose, const SwingTwist& angles, RowPlan& plan) const;
    void planSwing(const JointPose& pose, const SwingTwist& angles, RowPlan& plan) const;
    void planSwingAxis(const JointPose& pose, const SwingTwist& angles, int axis,
                       RowPlan& plan) const;
    void planCone(const JointPose& pose, const SwingTwist& angles, RowPlan& plan) const;
    void planAngularDrives(const JointPose& pose, const SwingTwist& angles, RowPlan& plan) const;

    TmJointMotion motion(TmD6Axis axis) const { return mD6.motions[static_cast<int>(axis)]; }

    // The settings other than mSettings.joint, which the base class keeps.
    TmD6JointSettings mD6;
    // The drive target's inverse rotation, twist and swing.
    btQuaternion mTargetInverse = btQuaternion::getIdentity();
    SwingTwist mTargetAngles;
};

}  // namespace Tumbra::Joints
