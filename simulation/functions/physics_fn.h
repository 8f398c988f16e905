#pragma once

#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/enums.h"
#include "core/shared/raycast_hit.h"
#include "simulation/functions/physics_joint_fn.h"
#include "simulation/functions/physics_link_fn.h"

/// A shape to cast: a sphere or a box.
class TM_API TmPhysicsGeometryDescription {
public:
    virtual ~TmPhysicsGeometryDescription() = default;
    /// The shape's geometry type: 0 for a sphere, 3 for a box.
    virtual int getType() const = 0;
};

/// A sphere to cast, units.
class TM_API TmPhysicsSphereDescription final : public TmPhysicsGeometryDescription {
public:
    explicit TmPhysicsSphereDescription(double radius = 0.0) : radius(radius) {}
    int getType() const override { return 0; }

    double radius;
};

/// A box to cast by its half extents, units.
class TM_API TmPhysicsBoxDescription final : public TmPhysicsGeometryDescription {
public:
    explicit TmPhysicsBoxDescription(
        const Tumbra::Math::Vector3d& extents = Tumbra::Math::Vector3d(0.0))
        : extents(extents) {}
    int getType() const override { return 3; }

    Tumbra::Math::Vector3d extents;
};

/// The live scene of one solver, as scripts and the renderer reach it:
/// scene-wide damping and gravity, joints made between its bodies, the link
/// of an entity. What is set here acts on the live scene only and is not
/// written to any component; a reset of the solver drops it, joints
/// included. Frames are in the application's (render) scale. Host thread
/// only.
class TM_API TmPhysicsFn {
public:
    explicit TmPhysicsFn(Tumbra::ecs::entity solver) : solver(solver) {}

    /// Every dynamic body's linear damping, 1/s. kSuccess; kIgnored without a
    /// scene or without dynamic bodies.
    TmStatus setLinearDamping(double damping) const;
    TmStatus setAngularDamping(double damping) const;
    /// The scene's gravity, units/s², until the next step sets the solver's.
    /// kSuccess; kFailure without a scene.
    TmStatus setGravity(const Tumbra::Math::Vector3d& gravity) const;

    /// A D6 joint from the parent's body (the world for an entity that is not
    /// valid) at `parentFrame` to the child's at `childFrame` (both in the
    /// bodies' own frames; the world's for no parent): all six axes free,
    /// the two bodies colliding, with a parent each body moving in it as if
    /// of unit mass, and disabled until enabled. An empty handle when the
    /// child has no body in this scene or the joint cannot be made.
    TmPhysicsJointFn createJoint(Tumbra::ecs::entity child,
                                 const Tumbra::Math::Matrix4d& childFrame,
                                 Tumbra::ecs::entity parent,
                                 const Tumbra::Math::Matrix4d& parentFrame) const;
    /// The entity's dynamic body; empty without one (with this solver when
    /// the entity holds an empty body slot).
    TmPhysicsLinkFn getLink(Tumbra::ecs::entity entity) const;
    /// The joints made by createJoint, in the order they were made.
    std::vector<TmPhysicsJointFn> getJoints() const;

    /// Casts nothing: with a line of zero length (single precision) leaves
    /// `hit` and answers kSuccess; otherwise fills `hit` as a miss (null
    /// entity, zero vectors, distance FLT_MAX) and answers kFailure, since no
    /// cast took place. The description and the pose are not read.
    TmStatus raycast(const Tumbra::Math::Vector3d& lineStart, const Tumbra::Math::Vector3d& lineEnd,
                     const TmPhysicsGeometryDescription& geom, const Tumbra::Math::Matrix4d& pose,
                     TmRaycastHit& hit) const;

    Tumbra::ecs::entity solver;
};
