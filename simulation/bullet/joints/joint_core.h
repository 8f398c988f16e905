#pragma once

#include <cstdint>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "simulation/bullet/joints/joint_rows.h"
#include "simulation/bullet/joints/joint_settings.h"

class btCollisionWorld;

namespace Tumbra::Joints {

enum class JointKind : std::uint8_t {
    kD6,        ///< D6Joint
    kDistance,  ///< DistanceJoint
    kFixed,     ///< FixedJoint
};

/// The part every joint kind shares: frames, the disabled and broken flags,
/// break thresholds checked from the joint's feedback, collision between its
/// bodies, mass scales and solver iterations.
///
/// Add a joint to a world with disableCollisionsBetweenLinkedBodies false:
/// the joint's own collision setting decides whether its bodies collide.
/// Both bodies must outlive the joint; a null body A is the world.
class Joint : public btTypedConstraint {
public:
    /// The constraint type of every joint of this library.
    static constexpr int kConstraintType = MAX_CONSTRAINT_TYPE + 1;

    ~Joint() override;
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    /// The joint behind a constraint of the world, or null for any other.
    static Joint* fromConstraint(btTypedConstraint* constraint);

    JointKind kind() const { return mKind; }
    const TmJointSettings& jointSettings() const { return mSettings; }
    /// The joint frames (see TmJointSettings).
    const btTransform& frameA() const { return mSettings.frameA; }
    const btTransform& frameB() const { return mSettings.frameB; }
    /// Whether body A is the world.
    bool isAnchoredToWorld() const;

    bool isDisabled() const { return mSettings.disabled; }
    /// A disabled joint applies nothing; a broken joint stays inactive.
    void setDisabled(bool disabled);
    /// Whether the joint broke; a broken joint acts again only once a frame
    /// from before its break is restored (setBroken).
    bool isBroken() const { return mBroken; }
    /// The broken flag as a restored frame had it.
    void setBroken(bool broken);

    bool isCollisionEnabled() const { return mSettings.collisionEnabled; }
    /// Lets the two bodies collide or pass through each other from the next
    /// step; switching it off drops the contacts `world` holds between them.
    void setCollisionEnabled(bool enabled, btCollisionWorld& world);

    /// Throws std::invalid_argument for a scale below 0 or not finite.
    void setMassScales(const TmJointMassScales& scales);

    /// The force the joint applied to body B in the last step it was solved
    /// in, world; zero for a step it was off.
    btVector3 appliedForce() const;
    /// The torque the joint applied to body B about frame B's origin, likewise.
    btVector3 appliedTorque() const;

    /// For JointSolver, before each step's rows: they may be as soft as asked
    /// (it scales them so that they converge).
    void expectScaledSoftRows() { mScaledSoftRows = true; }

    /// After a step: when the applied force reached breakForce or the
    /// torque breakTorque, marks the joint broken and disables it in the
    /// solver. True when the joint broke now.
    bool breakIfOverloaded();

    // btTypedConstraint; only the solver calls these.
    void getInfo1(btConstraintInfo1* info) final;
    void getInfo2(btConstraintInfo2* info) final;
    /// BT_CONSTRAINT_ERP or _STOP_ERP: the share of a hard row's error
    /// corrected per step (0..1; negative: the world's, the default);
    /// BT_CONSTRAINT_CFM or _STOP_CFM: the hard rows' constraint force mixing
    /// (>= 0, default 0). For every axis; throws std::invalid_argument for
    /// another parameter or a value out of range.
    void setParam(int num, btScalar value, int axis = -1) final;
    btScalar getParam(int num, int axis = -1) const final;

protected:
    /// Throws std::invalid_argument for settings out of their ranges.
    Joint(JointKind kind, btRigidBody* bodyA, btRigidBody& bodyB, const TmJointSettings& settings);

    /// Plans this step's rows.
    virtual void planRows(const JointPose& pose, RowPlan& plan) const = 0;

private:
    void ignoreCollisions(bool ignore);
    void updateSolverState();

    TmJointSettings mSettings;
    HardRowParameters mHard;
    bool mWorldErp = true;
    // Set by JointSolver for the coming rows.
    bool mScaledSoftRows = false;
    JointKind mKind;
    bool mBroken = false;
    // The step's rows, planned in getInfo1 and written in getInfo2.
    RowPlan mPlan;
    btJointFeedback mFeedback;
    // From frame B's origin to B's centre of mass as the last step began.
    btVector3 mAnchorToCentre{0, 0, 0};
    // The last step's length, s; the look-ahead of hard limits.
    btScalar mTimeStep = btScalar(1) / 60;
};

/// The joint as the kind Kind (D6Joint, DistanceJoint or FixedJoint), or
/// null for a joint of another kind; the kind it was built as decides.
template <typename Kind>
Kind* as(Joint& joint) {
    return joint.kind() == Kind::kKind ? static_cast<Kind*>(&joint) : nullptr;
}

}  // namespace Tumbra::Joints
