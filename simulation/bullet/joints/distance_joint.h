#pragma once

#include "simulation/bullet/joints/joint_core.h"

/// The range a distance joint keeps between its anchors (the origins of its
/// two frames): a limit is active once the distance passes it by more than
/// the tolerance, and then holds it at the limit plus (or, for the minimum,
/// minus) the tolerance.
struct TmDistanceRange {
    btScalar minimum = 0;    ///< length, >= 0
    btScalar maximum = 0;    ///< length, >= minimum when both are enabled
    btScalar tolerance = 0;  ///< length, >= 0
    bool minimumEnabled = false;
    bool maximumEnabled = true;
    /// Makes the enabled limits springs of `spring`; a spring with stiffness
    /// and damping 0 holds nothing.
    bool springEnabled = false;
    TmJointSpring spring;
};

struct TmDistanceJointSettings {
    TmJointSettings joint;
    TmDistanceRange range;
};

namespace Tumbra::Joints {

/// Keeps the distance between two anchors within a range.
class DistanceJoint final : public Joint {
public:
    static constexpr JointKind kKind = JointKind::kDistance;

    /// Body A null: frame A is in world space. Throws std::invalid_argument
    /// for settings out of their ranges.
    DistanceJoint(btRigidBody* bodyA, btRigidBody& bodyB, const TmDistanceJointSettings& settings);

    /// The settings with every change made since creation.
    TmDistanceJointSettings settings() const;

    /// Throws std::invalid_argument for a range out of its bounds.
    void setRange(const TmDistanceRange& range);
    const TmDistanceRange& range() const { return mRange; }

    /// The distance between the anchors now, length.
    btScalar distance() const;

private:
    void planRows(const JointPose& pose, RowPlan& plan) const override;

    TmDistanceRange mRange;
};

}  // namespace Tumbra::Joints
