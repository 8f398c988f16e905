#include "simulation/bullet/joint.h"

#include <utility>

#include "core/debug/assert.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/physics_scene.h"

namespace Tumbra::Physics {

namespace {

const btRigidBody& bulletBodyOf(const Body* actor) {
    return actor ? actor->rigid() : btTypedConstraint::getFixedBody();
}

}  // namespace

Joint::Joint(ecs::entity entity, std::unique_ptr<Joints::Joint> constraint, Body* actor0,
             Body* actor1)
    : entity_(entity), constraint_(std::move(constraint)), actors_{actor0, actor1} {
    TM_ASSERT(&constraint_->getRigidBodyA() == &bulletBodyOf(actor0) &&
                  &constraint_->getRigidBodyB() == &bulletBodyOf(actor1),
              "a joint's actors are the bodies its constraint was built on");
    constraint_->setUserConstraintPtr(this);
    if (actor0) list(*actor0);
    if (actor1 && actor1 != actor0) list(*actor1);
}

Joint::~Joint() {
    if (scene_) scene_->remove(*this);
    for (Body* actor : actors_)
        if (actor) unlist(*actor);
}

Joint*& Joint::nextOf(const Body& body) {
    return actors_[0] == &body ? next_[0] : next_[1];
}

void Joint::list(Body& body) {
    nextOf(body) = body.firstJoint_;
    body.firstJoint_ = this;
}

void Joint::unlist(Body& body) {
    for (Joint** link = &body.firstJoint_; *link; link = &(*link)->nextOf(body)) {
        if (*link != this) continue;
        *link = nextOf(body);
        return;
    }
}

void Joint::disable() {
    if (constraint_) constraint_->setDisabled(true);
}

void Joint::forget(Body& body) {
    if (scene_) scene_->remove(*this);
    unlist(body);
    for (Body*& actor : actors_)
        if (actor == &body) actor = nullptr;
    lostBody_ = true;
    // The constraint points at the body, and its end reads both bodies.
    constraint_.reset();
}

}  // namespace Tumbra::Physics
