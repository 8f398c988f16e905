#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstddef>
#include <memory>

#include "core/ecs/entity.h"
#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

class Body;
class Scene;

/// A constraint of one entity between two bodies, or a body and the world.
/// Any Bullet constraint fits: the joint library builds D6, fixed and
/// distance constraints; the joint owns it and knows its scene and bodies.
/// When one of its bodies is deleted the joint leaves its scene and keeps a
/// null actor in the body's place; it cannot enter a scene again. The
/// constraint's user pointer is the joint, which holds the entity.
class Joint {
public:
    /// Takes the constraint built between the Bullet bodies of actor 0 and
    /// actor 1 (Bullet's bodies A and B); a null actor stands for the world
    /// (Bullet's fixed body). In no scene yet.
    Joint(ecs::entity entity, std::unique_ptr<btTypedConstraint> constraint, Body* actor0,
          Body* actor1);
    ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    ecs::entity entity() const { return entity_; }
    /// Actor 0 or 1: null for the world, or once the body was deleted.
    Body* actor(std::size_t index) const { return actors_[index]; }
    /// Whether a body it was built on was deleted since.
    bool lostBody() const { return lostBody_; }

    /// False once disabled (a note about to go); Bullet's own flag also
    /// clears when it breaks a constraint, so it is kept apart.
    bool isEnabled() const { return enabled_; }
    /// Stops the constraint acting, at once.
    void disable();

    btTypedConstraint& constraint() { return *constraint_; }
    const btTypedConstraint& constraint() const { return *constraint_; }

    /// The scene the joint lives in, or null.
    Scene* scene() const { return scene_; }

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
    std::unique_ptr<btTypedConstraint> constraint_;
    std::array<Body*, 2> actors_;
    std::array<Joint*, 2> next_{};  ///< in the lists of actor 0's and actor 1's body
    bool lostBody_ = false;
    bool enabled_ = true;
    Scene* scene_ = nullptr;
    std::size_t sceneIndex_ = 0;  ///< the joint's place in its scene's list
    Counted<&LiveCounts::joints> counted_;
};

}  // namespace Tumbra::Physics
