#include "simulation/queries/queries.h"

#include <utility>

#include "core/context/registry.h"
#include "scene/connections/member_caches.h"
#include "scene/entities/entity_printer.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/handles/held.h"
#include "simulation/handles/slots.h"
#include "simulation/world/physx_system.h"

namespace Tumbra::PhysXSystem {

namespace {

/// The entity's dynamic body, or null.
const Physics::Body* dynamicBody(ecs::entity entity) {
    return Physics::held<Physics::DynamicBodySlot>(entity);
}

/// The entity's dynamic body; null, with a debug line, when it has none.
const Physics::Body* queriedBody(ecs::entity entity) {
    const Physics::Body* body = dynamicBody(entity);
    if (!body) logger().debug("Rigid body {} had no PxRigidDynamic*", entity);
    return body;
}

bool movesFreely(const Physics::Body* body) {
    return body && !body->isStatic() && !body->isKinematic();
}

}  // namespace

bool isKinematic(ecs::entity entity) {
    const Physics::Body* body = dynamicBody(entity);
    return !body || body->isKinematic();
}

bool _isKinematic(const Physics::Body* body) {
    return !movesFreely(body);
}

bool _isKinematic(const Physics::Joint* joint) {
    const Physics::Body* first = joint->actor(0);
    const Physics::Body* second = joint->actor(1);
    return (first || second) && !movesFreely(first) && !movesFreely(second);
}

bool _isKinematic(const TmJointComponent& joint) {
    return isKinematic(joint.parent) && isKinematic(joint.child);
}

bool _isSleeping(const Physics::Joint* joint) {
    const Physics::Body* first = joint->actor(0);
    const Physics::Body* second = joint->actor(1);
    if (!first || !second) return false;
    if (first->isStatic() || second->isStatic()) return true;
    if (first->isKinematic() || second->isKinematic()) return false;
    return first->isSleeping() && second->isSleeping();
}

bool isSameScene(ecs::entity a, ecs::entity b) {
    const auto* first = std::as_const(TmRegistry).try_get<TmSceneComponent>(a);
    const auto* second = std::as_const(TmRegistry).try_get<TmSceneComponent>(b);
    return first && second && first->entity == second->entity;
}

Math::Matrix4d getMatrix(ecs::entity entity) {
    const Physics::Body* body = queriedBody(entity);
    return body ? Physics::toTm(body->pose()) : Math::Matrix4d(1.0);
}

Math::Vector3d getCenterOfMass(ecs::entity entity) {
    const Physics::Body* body = queriedBody(entity);
    return body ? Physics::toTm(body->centerOfMass().getOrigin()) : Math::Vector3d(0.0);
}

double getMass(ecs::entity entity) {
    const Physics::Body* body = queriedBody(entity);
    return body ? body->mass() : 0.0;
}

Math::Vector3d getAngularMass(ecs::entity entity) {
    const Physics::Body* body = queriedBody(entity);
    return body ? Physics::toTm(body->massSpaceInertia()) : Math::Vector3d(0.0);
}

}  // namespace Tumbra::PhysXSystem
