#include "simulation/world/joint_builders.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "core/components/distance_joint_component.h"
#include "core/components/fixed_joint_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/oriented_joint_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_printer.h"
#include "scene/states/entity_state.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joint_builders/limits.h"
#include "simulation/bullet/joints/distance_joint.h"
#include "simulation/bullet/joints/fixed_joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/handles/held.h"
#include "simulation/handles/slots.h"
#include "simulation/queries/queries.h"
#include "simulation/tolerances.h"

namespace Tumbra::joint {

namespace {

using Physics::Body;
using JointPtr = std::shared_ptr<Physics::Joint>;

constexpr double kSmallestMassScale = 0.001;

TmLoggingStream& log(TmLoggingLevel level) {
    return Logging::log(level, TmLoggingName::kPhysicsSystem);
}

Body* bodyIn(ecs::entity entity) {
    return Physics::held<Physics::DynamicBodySlot>(entity);
}

Body* staticBodyIn(ecs::entity entity) {
    return Physics::held<Physics::StaticBodySlot>(entity);
}

Body* anyBodyIn(ecs::entity entity) {
    Body* body = bodyIn(entity);
    return body ? body : staticBodyIn(entity);
}

float sceneScaleOf(ecs::entity solver) {
    return TmRegistry.get<TmSolverComponent>(solver).sceneScale;
}

/// The record's frames, their translations times the scene scale.
struct Frames {
    Math::Matrix4d parent;
    Math::Matrix4d child;
};

Frames scaledFrames(const TmJointComponent& joint, float s) {
    Frames frames{joint.parentFrame, joint.childFrame};
    if (s != 1.0f)
        for (Math::Matrix4d* frame : {&frames.parent, &frames.child})
            (*frame)[3] = Math::Vector4d(Math::Vector3d((*frame)[3]) * static_cast<double>(s), 1.0);
    return frames;
}

void recordFrames(ecs::entity entity, const Frames& frames) {
    TmRegistry.emplace_or_replace<_OrientedJointComponent>(
        entity, _OrientedJointComponent{frames.parent, glm::inverse(frames.parent), frames.child});
}

/// The frames in the bodies' mass frames; frame A in the world for no body.
void setFrames(TmJointSettings& joint, const Body* first, const Body& second,
               const Frames& frames) {
    const btTransform parent = Physics::toBt(frames.parent);
    joint.frameA = first ? first->jointFrame(parent) : parent;
    joint.frameB = second.jointFrame(Physics::toBt(frames.child));
}

/// The joint in the handle and the scene of its bodies; null when the
/// library refuses its settings.
template <typename Made, typename Settings>
JointPtr make(ecs::entity entity, Body* first, Body& second, const Settings& settings) {
    try {
        auto constraint =
            std::make_unique<Made>(first ? &first->rigid() : nullptr, second.rigid(), settings);
        auto made = std::make_shared<Physics::Joint>(entity, std::move(constraint), first, &second);
        if (second.scene()) second.scene()->add(*made);
        return made;
    } catch (const std::invalid_argument& error) {
        log(TmLoggingLevel::kDebug) << error.what() << std::endl;
        return nullptr;
    }
}

double massOf(const Body* body) {
    return body && !body->isStatic() && !body->isKinematic() ? body->mass() : 1.0;
}

template <typename Slot>
void store(ecs::entity entity, JointPtr joint) {
    auto* slot = TmRegistry.try_get<Slot>(entity);
    (slot ? *slot : TmRegistry.emplace<Slot>(entity)) = Slot(std::move(joint));
}

JointPtr noBodyYet(const char* builder, ecs::entity child) {
    log(TmLoggingLevel::kWarning) << builder << child
                                  << " was valid, but the rigid body hasn't yet been created.."
                                  << std::endl;
    return nullptr;
}

bool inDifferentScenes(ecs::entity parent, ecs::entity child) {
    if (PhysXSystem::isSameScene(parent, child)) return false;
    log(TmLoggingLevel::kDebug) << parent << " and " << child << " are in different scenes"
                                << std::endl;
    return true;
}

}  // namespace

void ignoreMass(const Body* first, const Body* second, Physics::Joint& joint) {
    const auto scale = [](const Body* body) {
        return static_cast<btScalar>(std::max(massOf(body), kSmallestMassScale));
    };
    const btScalar zero = scale(second);
    const btScalar one = scale(first);
    joint.constraint().setMassScales({zero, zero, one, one});
}

JointPtr initMarker(ecs::entity solver, ecs::entity marker) {
    const auto& record = TmRegistry.get<TmJointComponent>(marker);
    if (!Scene::valid(record.child)) return nullptr;
    const bool hasParent = Scene::valid(record.parent);
    if (hasParent && !Scene::isEnabled(record.parent)) return nullptr;
    if (hasParent && inDifferentScenes(record.parent, record.child)) return nullptr;
    Frames frames = scaledFrames(record, sceneScaleOf(solver));
    Body* first = hasParent ? bodyIn(record.parent) : nullptr;
    Body* second = bodyIn(record.child);
    if (!second) return noBodyYet("[initMarker]: ", record.child);
    TmLimitComponent limit = TmRegistry.get<TmLimitComponent>(marker);
    if (first && limit.autoOrient) autoOrient(limit, frames.parent, frames.child);
    TmD6JointSettings settings = d6Defaults();
    setFrames(settings.joint, first, *second, frames);
    if (first) {
        if (limit.enabled) setupLimits(settings, limit);
        settings.joint.collisionEnabled = !record.disableCollision;
    }
    JointPtr joint = make<Joints::D6Joint>(marker, first, *second, settings);
    if (!joint) {
        log(TmLoggingLevel::kWarning) << "Failed to create joint for " << marker << std::endl;
        return nullptr;
    }
    if (first && record.ignoreMass) ignoreMass(second, first, *joint);
    recordFrames(marker, frames);
    return joint;
}

void initMarkers(ecs::entity solver) {
    for (const ecs::entity marker : Scene::findMembers(solver, TmArchetype::kMarker, false))
        if (!Scene::isRemoved(marker) && Scene::isEnabled(marker))
            store<Physics::D6JointSlot>(marker, initMarker(solver, marker));
}

JointPtr initD6JointComponent(ecs::entity solver, ecs::entity entity, ecs::entity source) {
    const auto& record = TmRegistry.get<TmJointComponent>(entity);
    if (record.parent == ecs::null && record.child == ecs::null) return nullptr;
    if (!TmRegistry.valid(record.child) || !TmRegistry.all_of<TmRigidComponent>(record.child))
        return nullptr;
    if (record.parent == record.child) {
        log(TmLoggingLevel::kWarning) << "Parent and child are the same!" << std::endl;
        return nullptr;
    }
    Frames frames = scaledFrames(record, sceneScaleOf(solver));
    Body* first = Scene::valid(record.parent) ? anyBodyIn(record.parent) : nullptr;
    Body* second = anyBodyIn(record.child);
    if (!second) return noBodyYet("[initD6]: ", record.child);
    const auto* limit = TmRegistry.try_get<TmLimitComponent>(source);
    TmLimitComponent copy = limit ? *limit : TmLimitComponent{};
    if (limit && copy.enabled && copy.autoOrient) autoOrient(copy, frames.parent, frames.child);
    recordFrames(entity, frames);
    TmD6JointSettings settings = d6Defaults();
    setFrames(settings.joint, first, *second, frames);
    settings.joint.collisionEnabled = !record.disableCollision;
    if (limit && copy.enabled) setupLimits(settings, copy);
    JointPtr joint = make<Joints::D6Joint>(entity, first, *second, settings);
    if (!joint) {
        log(TmLoggingLevel::kWarning) << "Joint was bad" << std::endl;
        return nullptr;
    }
    if (first && record.ignoreMass) ignoreMass(second, first, *joint);
    return joint;
}

JointPtr initPinJointComponent(ecs::entity entity, ecs::entity solver) {
    const auto& record = TmRegistry.get<TmJointComponent>(entity);
    Body* second = bodyIn(record.child);
    if (!second) return nullptr;
    Body* first = Scene::valid(record.parent) ? bodyIn(record.parent) : bodyIn(entity);
    const Frames frames = scaledFrames(record, sceneScaleOf(solver));
    TmD6JointSettings settings = d6Defaults();
    setFrames(settings.joint, first, *second, frames);
    settings.joint.collisionEnabled = !first || !record.disableCollision;
    JointPtr joint = make<Joints::D6Joint>(entity, first, *second, settings);
    if (!joint) return nullptr;
    if (first && record.ignoreMass) ignoreMass(second, first, *joint);
    recordFrames(entity, frames);
    return joint;
}

JointPtr initFixedJointComponent(ecs::entity entity, ecs::entity) {
    const auto& record = TmRegistry.get<TmJointComponent>(entity);
    Body* parent = bodyIn(record.parent);
    Body* child = bodyIn(record.child);
    if (!parent || !child) return nullptr;
    TmFixedJointSettings settings;
    settings.joint.frameA = parent->jointFrame(parent->pose().inverse() * child->pose());
    settings.joint.frameB = child->jointFrame(btTransform::getIdentity());
    settings.joint.collisionEnabled = false;
    const auto& scene = TmRegistry.get<TmSceneComponent>(entity);
    const double factor = (parent->mass() + child->mass()) / sceneScaleOf(scene.entity);
    settings.joint.breakForce = record.breakForce > 0.0f ? record.breakForce * factor : FLT_MAX;
    settings.joint.breakTorque = record.breakTorque > 0.0f ? record.breakTorque * factor : FLT_MAX;
    return make<Joints::FixedJoint>(entity, parent, *child, settings);
}

JointPtr initDistanceJointComponent(ecs::entity solver, ecs::entity entity, ecs::entity source) {
    const auto& record = TmRegistry.get<TmJointComponent>(entity);
    Body* parent = Scene::valid(record.parent) ? bodyIn(record.parent) : nullptr;
    Body* child = Scene::valid(record.child) ? bodyIn(record.child) : nullptr;
    if (!parent || !child) return nullptr;
    const float s = sceneScaleOf(solver);
    const auto& d = TmRegistry.get<TmDistanceJointComponent>(source);
    TmDistanceJointSettings settings;
    setFrames(settings.joint, parent, *child, scaledFrames(record, s));
    settings.joint.collisionEnabled = true;
    TmDistanceRange& range = settings.range;
    const bool stiff = d.stiffness != 0.0f;
    range.minimumEnabled = d.method != TmDistanceMethod::kMaximum && stiff;
    range.maximumEnabled = d.method != TmDistanceMethod::kMinimum && stiff;
    range.tolerance = d.tolerance * Physics::kToleranceLength;
    range.minimum = d.minimum * s;
    range.maximum = d.maximum * s;
    range.springEnabled = d.stiffness >= 0.0f;
    range.spring = {std::max(d.stiffness, 0.0f), std::max(d.damping, 0.0f)};
    JointPtr joint = make<Joints::DistanceJoint>(entity, parent, *child, settings);
    if (joint && record.ignoreMass) ignoreMass(child, parent, *joint);
    return joint;
}

void initJointComponent(ecs::entity entity, ecs::entity solver, ecs::entity source) {
    const ecs::entity d = source == ecs::null ? entity : source;
    if (d == TmArchetype::kDistanceConstraint)
        store<Physics::DistanceJointSlot>(entity, initDistanceJointComponent(solver, entity, d));
    else if (TmRegistry.all_of<TmFixedJointComponent>(d))
        store<Physics::FixedJointSlot>(entity, initFixedJointComponent(entity, solver));
    else if (TmRegistry.all_of<TmPinJointComponent>(d))
        store<Physics::D6JointSlot>(entity, initPinJointComponent(entity, solver));
    else if (TmRegistry.all_of<TmJointComponent>(entity))
        store<Physics::D6JointSlot>(entity, initD6JointComponent(solver, entity, d));
    else
        log(TmLoggingLevel::kWarning) << "Unsupported joint for: " << entity << std::endl;
}

void initJointComponents(ecs::entity solver) {
    for (const ecs::entity member : Scene::findMembers(solver, TmArchetype::kAny, false)) {
        if (member == TmArchetype::kMarker || !TmRegistry.all_of<TmJointComponent>(member) ||
            !Scene::isEnabled(member))
            continue;
        const auto& record = TmRegistry.get<TmJointComponent>(member);
        if (record.child == ecs::null || !Scene::valid(record.child)) continue;
        if (Scene::valid(record.parent) &&
            (!Scene::isEnabled(record.parent) || inDifferentScenes(record.parent, record.child)))
            continue;
        initJointComponent(member, solver, member);
    }
}

}  // namespace Tumbra::joint
