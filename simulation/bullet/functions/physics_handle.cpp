#include "simulation/functions/physics_handle.h"

#include <utility>

#include "simulation/bullet/body.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/physics_scene.h"

using Tumbra::Physics::Body;
using Tumbra::Physics::Joint;

TmPhysicsFnBase::TmPhysicsFnBase(Kind kind, Tumbra::ecs::entity solver,
                                 std::weak_ptr<Tumbra::Physics::Scene> scene,
                                 std::weak_ptr<void> object)
    : kind_(kind), solver_(solver), scene_(std::move(scene)), object_(std::move(object)) {}

bool TmPhysicsFnBase::isValid() const {
    return kind_ == Kind::kLink ? body() != nullptr : joint() != nullptr;
}

Body* TmPhysicsFnBase::body() const {
    const auto scene = scene_.lock();
    const auto object = object_.lock();
    if (kind_ != Kind::kLink || !scene || !object) return nullptr;
    auto* body = static_cast<Body*>(object.get());
    return body->scene() == scene.get() ? body : nullptr;
}

Joint* TmPhysicsFnBase::joint() const {
    const auto scene = scene_.lock();
    const auto object = object_.lock();
    if (kind_ != Kind::kJoint || !scene || !object) return nullptr;
    auto* joint = static_cast<Joint*>(object.get());
    // A joint that lost a body has no constraint left.
    if (joint->scene() != scene.get() || joint->lostBody()) return nullptr;
    return joint->constraint().kind() == Tumbra::Joints::JointKind::kD6 ? joint : nullptr;
}
