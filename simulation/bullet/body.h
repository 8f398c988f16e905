#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <memory>

#include "core/ecs/entity.h"
#include "simulation/mass/body_mass.h"

namespace Tumbra::Physics {

/// Seconds a woken body stays awake before it may sleep again: the scene's
/// wake counter reset value, 20 x 0.02.
inline constexpr double kWakeCounterReset = 20 * 0.02;

class Joint;
class Scene;
class ShapeList;
struct Material;

/// A rigid body of one entity. Bullet keeps a body at its centre of mass, in
/// its mass frame; the entity's pose is the body's own frame (the actor
/// frame), so the two differ by the mass frame: pose = Bullet's transform x
/// centerOfMass^-1. Every pose, kinematic target, joint frame and force
/// position crosses that conversion here, and nowhere else.
///
/// Bullet's own damping stays 0: `damp` applies v <- (v + a dt) / (1 + dt c) as the
/// engine the builders were written for does. Sleeping: the energy threshold
/// e becomes the velocity thresholds sqrt(2 e); the wake counter t the time
/// below them left before the body sleeps.
///
/// The body knows the scene it lives in and the joints that hold it. Deleting
/// it takes its joints out of their scene and then itself; the joints lose the
/// body (they keep null in its place).
class Body {
public:
    /// A dynamic body (mass above 0) or a static one (mass 0) of the entity,
    /// with the shapes (their compound is its collision shape), its mass in
    /// its principal frame (simulation/mass/), at the pose (units); in no
    /// scene yet.
    Body(ecs::entity entity, std::shared_ptr<const ShapeList> shapes, const TmMassProperties& mass,
         const btTransform& pose);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// The entity, also kept in the Bullet body's user index (the null entity
    /// is Bullet's default -1).
    ecs::entity entity() const { return entity_; }
    /// Made with mass 0: it never moves.
    bool isStatic() const { return static_; }
    /// The body's place in its scene's list (Scene::bodies()).
    std::size_t sceneIndex() const { return sceneIndex_; }
    bool isKinematic() const { return rigid_.isKinematicObject(); }
    bool isSleeping() const { return rigid_.getActivationState() == ISLAND_SLEEPING; }

    /// kg; 0 for a static body.
    double mass() const;
    /// The principal moments of inertia, kg units²; zero for a static body.
    btVector3 massSpaceInertia() const;
    /// The mass frame in the body's own frame.
    const btTransform& centerOfMass() const { return centerOfMass_; }
    /// The body's own frame in the world, units.
    btTransform pose() const;
    /// Moves the body's own frame there at once (no velocity).
    void setPose(const btTransform& pose);
    /// A kinematic body reaches the pose by the end of the next step, moving
    /// at the velocity that takes it there.
    void setKinematicTarget(const btTransform& pose);
    /// A joint frame given in the body's own frame, in the mass frame (where
    /// the joint library reads it).
    btTransform jointFrame(const btTransform& local) const {
        return centerOfMass_.inverse() * local;
    }
    /// A point given in the body's own frame, from the centre of mass, in
    /// world axes (Bullet's relative position of forces and impulses).
    btVector3 relativePosition(const btVector3& local) const;

    /// Switches between kinematic (moved by targets, infinite mass) and
    /// dynamic; the mass and inertia come back as they were. A body in a
    /// scene is taken out and put back so that its islands and broadphase
    /// groups follow. No effect on a static body.
    void setKinematic(bool kinematic);

    /// Linear and angular damping coefficients, 1/s; a negative one counts as
    /// 0 (a negative coefficient would accelerate the body).
    void setDamping(double linear, double angular);
    double linearDamping() const { return linearDamping_; }
    double angularDamping() const { return angularDamping_; }
    /// Before a step of dt seconds: v <- v / (1 + dt c) on both velocities,
    /// and the forces and torques gathered for the step divided alike, so
    /// that the step ends at v <- (v + a dt) / (1 + dt c). The body keeps
    /// Bullet's unit linear and angular factors, through which forces pass.
    void damp(double dt);

    /// The energy per unit mass (units²/s²) below which the body may sleep:
    /// both velocity thresholds become sqrt(2 x threshold).
    void setSleepThreshold(double threshold);
    /// Seconds below the threshold before the body sleeps; FLT_MAX or more
    /// never lets it sleep.
    void setWakeCounter(double seconds);
    /// Seconds the body has left before it may sleep; FLT_MAX when it never does.
    double wakeCounter() const;
    void putToSleep();
    /// Awake, with the scene's wake counter reset value (kWakeCounterReset)
    /// left before it may sleep again; a body that never sleeps (a wake
    /// counter of FLT_MAX, or kinematic) stays so.
    void wakeUp();
    /// After a step: a body the step found above its thresholds, which Bullet
    /// then gave its whole gDeactivationTime again, has the reset value
    /// (kWakeCounterReset) left instead, as a woken one.
    void restartWakeCounterIfMoved();

    /// True when one of its shapes asks for continuous collision (the
    /// filter's continuous-collision bit).
    bool asksForContinuousCollision() const;
    /// Bullet's continuous collision: on, a step that would carry the body
    /// further than its thinnest half extent sweeps a sphere of that radius
    /// along the motion and stops the body at the first hit; off (the
    /// default), none.
    void setContinuousCollision(bool on);

    /// A compliant contact: a spring of `stiffness` (force per unit of
    /// penetration) with `damping`, both times the mass when `acceleration`;
    /// a stiffness of 0 or below, or an acceleration spring on a body without
    /// mass (kinematic), restores the hard contact.
    void setContactSpring(double stiffness, double damping, bool acceleration);

    /// The material its contacts combine: its first shape's, else the default.
    const Material& material() const;

    /// Kept for readers: Bullet has one world-wide impulse and depenetration
    /// limit. Both 3.4028235e38 when unlimited.
    float maxContactImpulse = 3.4028235e38f;
    float maxDepenetrationVelocity = 3.4028235e38f;
    /// Solver iterations asked for, 1 to 255; Bullet iterates the whole world
    /// as often as its most demanding body asks (Scene::requestIterations),
    /// and has no velocity iterations.
    std::uint32_t positionIterations = 1;
    std::uint32_t velocityIterations = 1;

    btRigidBody& rigid() { return rigid_; }
    const btRigidBody& rigid() const { return rigid_; }

    /// Its shapes.
    const ShapeList& shapes() const { return *shapes_; }

    /// The scene the body lives in, or null.
    Scene* scene() const { return scene_; }

private:
    friend class Joint;
    friend class Scene;

    /// Leaves kWakeCounterReset before the body may sleep.
    void leaveWakeCounterReset();

    ecs::entity entity_;
    bool static_;
    std::shared_ptr<const ShapeList> shapes_;  ///< kept while the Bullet body points at them
    btTransform centerOfMass_;
    /// The shapes at their poses in the mass frame, where Bullet keeps the
    /// body; unused for a single shape whose pose is the mass frame, which
    /// the body takes directly.
    btCompoundShape compound_;
    btRigidBody rigid_;
    double linearDamping_ = 0.0;
    double angularDamping_ = 0.0;
    // The dynamic mass and inertia while kinematic.
    double kinematicMass_ = 0.0;
    btVector3 kinematicInertia_{0.0, 0.0, 0.0};
    Scene* scene_ = nullptr;
    std::size_t sceneIndex_ = 0;   ///< the body's place in its scene's list
    Joint* firstJoint_ = nullptr;  ///< the joints that hold the body, linked through them
};

/// The body a Bullet collision object belongs to; null for other objects.
/// Inline: the broadphase filter asks for every pair it is shown.
inline const Body* bodyOf(const btCollisionObject& object) {
    const btRigidBody* rigid = btRigidBody::upcast(&object);
    return rigid ? static_cast<const Body*>(rigid->getUserPointer()) : nullptr;
}

}  // namespace Tumbra::Physics
