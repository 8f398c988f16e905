#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <memory>

#include "core/ecs/entity.h"
#include "simulation/mass/body_mass.h"

namespace Tumbra::Physics {

class Joint;
class Scene;
class ShapeList;

/// A rigid body of one entity. Bullet keeps a body at its centre of mass, in
/// its mass frame; the entity's pose is the body's own frame, so the two
/// differ by the mass frame: pose = Bullet's transform x centerOfMass^-1.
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

    btRigidBody& rigid() { return rigid_; }
    const btRigidBody& rigid() const { return rigid_; }

    /// Its shapes.
    const ShapeList& shapes() const { return *shapes_; }

    /// The scene the body lives in, or null.
    Scene* scene() const { return scene_; }

private:
    friend class Joint;
    friend class Scene;

    ecs::entity entity_;
    bool static_;
    std::shared_ptr<const ShapeList> shapes_;  ///< kept while the Bullet body points at them
    btTransform centerOfMass_;
    /// The shapes at their poses in the mass frame, where Bullet keeps the body.
    btCompoundShape compound_;
    btRigidBody rigid_;
    Scene* scene_ = nullptr;
    std::size_t sceneIndex_ = 0;   ///< the body's place in its scene's list
    Joint* firstJoint_ = nullptr;  ///< the joints that hold the body, linked through them
};

/// The body a Bullet collision object belongs to; null for other objects.
const Body* bodyOf(const btCollisionObject& object);

}  // namespace Tumbra::Physics
