#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/enums.h"
#include "simulation/functions/physics_handle.h"

class TmPhysicsLinkFn;

/// A drive's gains as the function sets give and take them.
struct TM_API TmPhysicsDrive {
    /// Which drives of a D6 joint an operation reads or sets.
    enum Enum : std::int32_t {
        kAll = 0,    ///< X, Y, Z, twist, swing and slerp
        kX = 1,      ///< along X
        kY = 2,      ///< along Y
        kZ = 3,      ///< along Z
        kXYZ = 4,    ///< X, Y and Z
        kSLERP = 5,  ///< twist, swing and slerp
    };

    TmPhysicsDrive() = default;
    TmPhysicsDrive(double stiffness, double damping) : stiffness(stiffness), damping(damping) {}

    double stiffness = 0.0;  ///< 1/s² (the drives are set in acceleration mode)
    double damping = 0.0;    ///< 1/s
};

/// A handle on one D6 joint of a solver's scene: made by
/// TmPhysicsFn::createJoint, or a marker's own. Frames and the drive target
/// are in the application's (render) scale. An empty handle answers the
/// identity, zero drives, false and kFailure. Host thread only.
class TM_API TmPhysicsJointFn : public TmPhysicsFnBase {
public:
    TmPhysicsJointFn() = default;
    TmPhysicsJointFn(Tumbra::ecs::entity solver, std::weak_ptr<Tumbra::Physics::Scene> scene,
                     std::weak_ptr<Tumbra::Physics::Joint> joint);

    /// Makes the joint act (on) or not (off) from the next step. kSuccess;
    /// kFailure for an empty handle.
    TmStatus setEnabled(bool on) const;
    bool isEnabled() const;

    /// Actor 0 (the parent) or actor 1 (the child); an empty link for the
    /// world or a body that is not dynamic.
    TmPhysicsLinkFn getParent() const;
    TmPhysicsLinkFn getChild() const;
    /// The joint frame in the parent's (the world's, for none) or the
    /// child's own frame, render scale.
    Tumbra::Math::Matrix4d getParentFrame() const;
    Tumbra::Math::Matrix4d getChildFrame() const;

    /// The X drive for kX and any value but kY and kZ, else that axis's.
    TmPhysicsDrive getDrive(TmPhysicsDrive::Enum which) const;
    /// Sets the drives `which` names (X for a value outside the enumeration)
    /// to the gains, in acceleration mode, without a force limit. kSuccess;
    /// kFailure for an empty handle.
    TmStatus setDrive(const TmPhysicsDrive& drive, TmPhysicsDrive::Enum which) const;
    /// The child's frame in the parent's frame that the drives aim at, render
    /// scale; wakes both bodies. kSuccess; kFailure for an empty handle.
    TmStatus setDrivePosition(const Tumbra::Math::Matrix4d& target) const;
    Tumbra::Math::Matrix4d getDrivePosition() const;
};
