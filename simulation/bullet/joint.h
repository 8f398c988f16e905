#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstddef>
#include <memory>

#include "core/ecs/entity.h"
#include "simulation/bullet/joints/joint_core.h"
#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

class Body;
class Scene;

/// A constraint of one entity between two bodies, or a body and the world:
/// a D6, fixed or distance joint of the joint library (simulation/bullet/
/// joints/), which the handle owns, knowing its scene and bodies. When one of
/// its bodies is deleted the joint leaves its scene, deletes its constraint
/// (which points at the body) and keeps a null actor in the body's place; it
/// cannot enter a scene again. The constraint's user pointer is the handle,
/// which holds the entity.
class Joint {
public:
    /// Takes the constraint built between the Bullet bodies of actor 0 and
    /// actor 1 (the library's bodies A and B); a null actor stands for the
    /// world. In no scene yet.
    Joint(ecs::entity entity, std::unique_ptr<Joints::Joint> constraint, Body* actor0,
          Body* actor1);
    ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    ecs::entity entity() const { return entity_; }
    /// Actor 0 or 1: null for the world, or once the body was deleted.
    Body* actor(std::size_t index) const { return actors_[index]; }
    /// Whether a body it was built on was deleted since.
    bool lostBody() const { return lostBody_; }

    /// False once disabled (a note about to go) or without its constraint.
    bool isEnabled() const { return constraint_ && !constraint_->isDisabled(); }
    /// Stops the constraint acting, at once.
    void disable();

    /// The constraint; only while the joint has its bodies (not lostBody()).
    Joints::Joint& constraint() { return *constraint_; }
    const Joints::Joint& constraint() const { return *constraint_; }

    /// The scene the joint lives in, or null.
    Scene* scene() const { return scene_; }
    /// The joint's place in its scene's list (Scene::jointList()).
    std::size_t sceneIndex() const { return sceneIndex_; }

private:
    friend class Body;
    friend class Scene;

    /// The body is going: the joint leaves its scene and drops the body.
    void forget(Body& body);
    /// The link to the next joint of the body's list (one per actor).
    Joint*& nextOf(const Body& body);
    /// Puts the joint on the body's list of joints, or takes it off.
    void list(Body& body);
    void unlist(Body& body);

    ecs::entity entity_;
    std::unique_ptr<Joints::Joint> constraint_;
    std::array<Body*, 2> actors_;
    std::array<Joint*, 2> next_{};  ///< in the lists of actor 0's and actor 1's body
    bool lostBody_ = false;
    Scene* scene_ = nullptr;
    std::size_t sceneIndex_ = 0;  ///< the joint's place in its scene's list
    Counted<&LiveCounts::joints> counted_;
};

}  // namespace Tumbra::Physics
