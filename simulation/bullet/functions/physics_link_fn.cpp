#include "simulation/functions/physics_link_fn.h"

#include <utility>

#include "core/components/frozen_component.h"
#include "core/components/masked_component.h"
#include "core/context/registry.h"
#include "scene/transforms/scale_mapping.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/body_force_mode.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/functions/handles_of.h"
#include "simulation/functions/physics_joint_fn.h"

namespace {

using Tumbra::Physics::Body;

/// Tags the body's entity with Tag (on) or untags it (off).
template <typename Tag>
TmStatus setTag(const Body* body, bool on) {
    if (!body || !TmRegistry.valid(body->entity())) return TmStatus::kFailure;
    if (on)
        TmRegistry.emplace_or_replace<Tag>(body->entity());
    else
        TmRegistry.remove<Tag>(body->entity());
    return TmStatus::kSuccess;
}

template <typename Tag>
bool hasTag(const Body* body) {
    return body && TmRegistry.valid(body->entity()) && TmRegistry.all_of<Tag>(body->entity());
}

TmStatus push(Body* body, const Tumbra::Math::Vector3d& value, TmForceMode mode, bool angular) {
    if (!body) return TmStatus::kFailure;
    Tumbra::Physics::addForce(*body, Tumbra::Physics::toBt(value),
                              Tumbra::Physics::toPxForceMode(mode), angular);
    return TmStatus::kSuccess;
}

}  // namespace

TmPhysicsLinkFn::TmPhysicsLinkFn(Tumbra::ecs::entity solver,
                                 std::weak_ptr<Tumbra::Physics::Scene> scene,
                                 std::weak_ptr<Tumbra::Physics::Body> body)
    : TmPhysicsFnBase(Kind::kLink, solver, std::move(scene), std::move(body)) {}

Tumbra::Math::Matrix4d TmPhysicsLinkFn::getPose() const {
    const Body* link = body();
    if (!link) return Tumbra::Math::Matrix4d(1.0);
    return Tumbra::Scene::toRenderScale(Tumbra::Physics::toTm(link->pose()), solver());
}

Tumbra::ecs::entity TmPhysicsLinkFn::getEntity() const {
    const Body* link = body();
    return link ? link->entity() : Tumbra::ecs::entity{Tumbra::ecs::null};
}

TmPhysicsJointFn TmPhysicsLinkFn::getJoint() const {
    const Body* link = body();
    return link ? Tumbra::Physics::jointHandleOf(solver(), link->entity()) : TmPhysicsJointFn();
}

TmStatus TmPhysicsLinkFn::setMasked(bool on) const {
    return setTag<TmMaskedComponent>(body(), on);
}

TmStatus TmPhysicsLinkFn::setFrozen(bool on) const {
    return setTag<TmFrozenComponent>(body(), on);
}

bool TmPhysicsLinkFn::isMasked() const {
    return hasTag<TmMaskedComponent>(body());
}

bool TmPhysicsLinkFn::isFrozen() const {
    return hasTag<TmFrozenComponent>(body());
}

Tumbra::Math::Vector3d TmPhysicsLinkFn::getCenterOfMass() const {
    const Body* link = body();
    if (!link) return Tumbra::Math::Vector3d(0.0);
    return Tumbra::Scene::toRenderScale(Tumbra::Physics::toTm(link->centerOfMass().getOrigin()),
                                        solver());
}

TmStatus TmPhysicsLinkFn::addForce(const Tumbra::Math::Vector3d& force, TmForceMode mode) const {
    return push(body(), force, mode, false);
}

TmStatus TmPhysicsLinkFn::addTorque(const Tumbra::Math::Vector3d& torque, TmForceMode mode) const {
    return push(body(), torque, mode, true);
}

Tumbra::Math::Vector3d TmPhysicsLinkFn::getAngularVelocity() const {
    const Body* link = body();
    return link ? Tumbra::Physics::toTm(link->rigid().getAngularVelocity())
                : Tumbra::Math::Vector3d(0.0);
}

Tumbra::Math::Vector3d TmPhysicsLinkFn::getMassSpaceInertiaTensor() const {
    const Body* link = body();
    return link ? Tumbra::Physics::toTm(link->massSpaceInertia()) : Tumbra::Math::Vector3d(0.0);
}
