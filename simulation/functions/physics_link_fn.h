#pragma once

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/enums.h"
#include "core/shared/force_mode.h"
#include "simulation/functions/physics_handle.h"

class TmPhysicsJointFn;

/// A handle on one dynamic body of a solver's scene (a link). Poses and
/// points are in the application's (render) scale: the solver's physical
/// units divided by its `sceneScale`; forces, torques, velocities and
/// inertia pass unscaled. An empty handle answers neutral values: the
/// identity, zero vectors, the null entity, false, and kFailure from setters.
/// Host thread only.
class TM_API TmPhysicsLinkFn : public TmPhysicsFnBase {
public:
    TmPhysicsLinkFn() = default;
    /// The body of the entity in `solver`'s scene (tests and lookups).
    TmPhysicsLinkFn(Tumbra::ecs::entity solver, std::weak_ptr<Tumbra::Physics::Scene> scene,
                    std::weak_ptr<Tumbra::Physics::Body> body);

    /// The body's own frame in the world, render scale.
    Tumbra::Math::Matrix4d getPose() const;
    /// The entity the body belongs to.
    Tumbra::ecs::entity getEntity() const;
    /// The D6 joint that holds the link's entity to its parent (the marker's
    /// own joint); an empty handle when it has none.
    TmPhysicsJointFn getJoint() const;

    /// Tags the entity masked (on) or untags it (off): in Live Mode a masked
    /// link is held kinematic. kSuccess; kFailure for an empty handle.
    TmStatus setMasked(bool on) const;
    TmStatus setFrozen(bool on) const;
    bool isMasked() const;
    bool isFrozen() const;

    /// The centre of mass in the body's own frame, render scale.
    Tumbra::Math::Vector3d getCenterOfMass() const;

    /// A force (kg units/s²) or, by `mode`, an impulse, velocity change or
    /// acceleration at the centre of mass, world axes; a force or
    /// acceleration acts over the next substep. Wakes the body. kSuccess;
    /// kFailure for an empty handle.
    TmStatus addForce(const Tumbra::Math::Vector3d& force, TmForceMode mode) const;
    /// The same for a torque (kg units²/s²), about the centre of mass.
    TmStatus addTorque(const Tumbra::Math::Vector3d& torque, TmForceMode mode) const;

    /// rad/s, world axes.
    Tumbra::Math::Vector3d getAngularVelocity() const;
    /// The principal moments of inertia, kg units² (physical units).
    Tumbra::Math::Vector3d getMassSpaceInertiaTensor() const;
};
