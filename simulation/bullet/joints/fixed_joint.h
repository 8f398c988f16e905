#pragma once

#include "simulation/bullet/joints/joint_core.h"

struct TmFixedJointSettings {
    TmJointSettings joint;
};

namespace Tumbra::Joints {

/// Holds frame B on frame A: all six degrees of freedom locked.
class FixedJoint final : public Joint {
public:
    static constexpr JointKind kKind = JointKind::kFixed;

    /// Body A null: frame A is in world space. Throws std::invalid_argument
    /// for settings out of their ranges.
    FixedJoint(btRigidBody* bodyA, btRigidBody& bodyB, const TmFixedJointSettings& settings);

    TmFixedJointSettings settings() const { return {jointSettings()}; }

private:
    void planRows(const JointPose& pose, RowPlan& plan) const override;
};

}  // namespace Tumbra::Joints
