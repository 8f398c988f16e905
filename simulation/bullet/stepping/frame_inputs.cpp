#include "simulation/bullet/stepping/frame_inputs.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/components/fields_component.h"
#include "core/components/frozen_component.h"
#include "core/components/joint_component.h"
#include "core/components/masked_component.h"
#include "core/components/oriented_joint_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_ui_component.h"
#include "core/context/context_state.h"
#include "core/context/emplace_each.h"
#include "core/context/live_manipulator.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "core/math/vector.h"
#include "core/shared/archetype_component.h"
#include "scene/entities/entity_printer.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/body_force_mode.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/joints/distance_joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/bullet/stepping/scaled_pose.h"
#include "simulation/handles/held.h"
#include "simulation/handles/slots.h"
#include "simulation/queries/queries.h"
#include "simulation/world/cluster_physics.h"
#include "simulation/world/physx_system.h"
#include "simulation/world/stepping.h"

namespace Tumbra::PhysXSystem {

namespace {

using Physics::Body;

bool liveMode() {
    return Scene::getMode() == TmMode::kLiveMode;
}

Physics::Scene* sceneOf(ecs::entity solver) {
    return Physics::held<Physics::SceneSlot>(solver);
}

Body* bodyOf(ecs::entity entity) {
    return Physics::held<Physics::DynamicBodySlot>(entity);
}

/// The joint in the entity's slot of type Slot when it is of the kind Kind.
template <typename Slot, typename Kind>
Kind* jointOf(ecs::entity entity) {
    auto* slot = TmRegistry.try_get<Slot>(entity);
    Physics::Joint* joint = slot ? slot->get() : nullptr;
    if (!joint || joint->lostBody()) return nullptr;
    return Joints::as<Kind>(joint->constraint());
}

/// Sets or clears the collide bit of every shape that is not hard; the
/// body's pairs are found anew when a word changed.
void setCollide(Body& body, bool collide) {
    bool changed = false;
    for (std::size_t i = 0; i != body.shapes().size(); ++i) {
        Physics::ShapeRecord& record = body.shapes().record(i);
        if (record.hard) continue;
        std::uint32_t& word = record.simulationFilter.word3;
        const std::uint32_t set =
            collide ? word | Physics::kCollideBit : word & ~Physics::kCollideBit;
        changed |= set != word;
        word = set;
    }
    if (changed && body.scene()) body.scene()->refilter(body);
}

void setGravityIgnored(Body& body, bool ignored) {
    btRigidBody& rigid = body.rigid();
    if (ignored) {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0.0, 0.0, 0.0));
    } else {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        if (body.scene()) rigid.setGravity(body.scene()->world().getGravity());
    }
}

void setRange(ecs::entity entity, Joints::DistanceJoint& joint,
              const TmDistanceJointComponent& component, double scale) {
    const float t = component.stiffness;
    TmDistanceRange range = joint.range();
    range.springEnabled = t >= 0.0f;
    range.minimumEnabled = component.method != TmDistanceMethod::kMaximum && t != 0.0f;
    range.maximumEnabled = component.method != TmDistanceMethod::kMinimum && t != 0.0f;
    range.spring = {std::max<btScalar>(t, 0.0), std::max<btScalar>(component.damping, 0.0)};
    if (component.method != TmDistanceMethod::kFromStart) {
        range.minimum = component.minimum * scale;
        range.maximum = component.maximum * scale;
    }
    try {
        joint.setRange(range);
    } catch (const std::invalid_argument& e) {
        logger().error("Distance joint of {}: {}", entity, e.what());
    }
}

/// A stiffness or damping the joint takes: products of large settings stop
/// at the largest float, NaN gives 0.
double gain(double value) {
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, double(FLT_MAX));
}

/// A zero force limit is the least the joint takes: a drive of no force.
TmJointDrive drive(double stiffness, double damping, float limit, bool acceleration) {
    const float unlimited = std::numeric_limits<float>::max();
    const float least = std::numeric_limits<float>::min();
    return {gain(stiffness), gain(damping), limit < 0.0f ? unlimited : std::max(limit, least),
            acceleration};
}

TmJointDrive off() {
    return drive(0.0, 0.0, 0.0f, false);
}

/// Sets the drive unless it holds those settings already.
void setDrive(Joints::D6Joint& joint, TmD6Drive d, const TmJointDrive& settings) {
    const TmJointDrive& now = joint.drive(d);
    if (now.stiffness != settings.stiffness || now.damping != settings.damping ||
        now.forceLimit != settings.forceLimit || now.acceleration != settings.acceleration)
        joint.setDrive(d, settings);
}

/// Sets the drive target unless it is that already.
void aimAt(Joints::D6Joint& joint, const btTransform& pose) {
    if (!(pose == joint.driveTarget())) joint.setDriveTarget(pose);
}

}  // namespace

void updateScene(ecs::entity solver) {
    Physics::Scene* scene = sceneOf(solver);
    if (!scene) return;
    // The solver's, unscaled; the scene keeps doubles, so nothing is narrowed.
    const btVector3 gravity =
        liveMode() ? btVector3(0.0, 0.0, 0.0)
                   : Physics::toBt(TmRegistry.get<TmSolverComponent>(solver).gravity);
    // Every body takes the world's gravity as it enters and whenever it
    // stops ignoring it: the same bits need no walk over the bodies.
    const btVector3 now = scene->world().getGravity();
    if (std::memcmp(now.m_floats, gravity.m_floats, 3 * sizeof(btScalar)) != 0)
        scene->world().setGravity(gravity);
}

void updateRigids(ecs::entity solver, const TmAnimationSample& sample) {
    const auto& settings = TmRegistry.get<TmSolverComponent>(solver);
    const auto& ui = TmRegistry.get<TmSolverUIComponent>(solver);
    for (const auto& [entity, record] : sample.rigids) {
        if (!TmRegistry.valid(entity)) continue;
        Body* body = emplaceMissing<Physics::DynamicBodySlot>(entity).get();
        if (!body) continue;
        body->setKinematic(record.kinematic);
        if (!record.kinematic) {
            setGravityIgnored(*body, record.ignoreGravity);
            body->setDamping(record.linearDamping * settings.airDensity,
                             record.angularDamping * settings.airDensity);
        }
        if (!record.collide) continue;
        const double c = record.contactStiffness;
        if (c > 0.0) {
            body->setContactSpring(c * ui.contactStiffness,
                                   c * record.contactDampingRatio * ui.contactDamping,
                                   record.contactAccelerationSpring);
        } else {
            body->setContactSpring(0.0, 0.0, false);
            setCollide(*body, c < 0.0);
        }
    }
}

void updateJoints(ecs::entity solver, const TmAnimationSample& sample) {
    const double scale = TmRegistry.get<TmSolverComponent>(solver).sceneScale;
    for (const auto& [entity, component] : sample.distanceJoints)
        if (auto* joint = jointOf<Physics::DistanceJointSlot, Joints::DistanceJoint>(entity))
            setRange(entity, *joint, component, scale);
    for (const auto& [entity, animation] : sample.jointAnimations) {
        const double f = animation.influence;
        if (f == 0.5) continue;
        if (auto* joint = jointOf<Physics::D6JointSlot, Joints::D6Joint>(entity))
            joint->setMassScales({2.0 * (1.0 - f), 2.0 * (1.0 - f), 2.0 * f, 2.0 * f});
    }
}

void updateFields(ecs::entity solver, const TmAnimationSample& sample) {
    if (liveMode() && !TmGlobals->get<TmLiveManipulator>().includeFields) return;
    const double scale = TmRegistry.get<TmSolverComponent>(solver).sceneScale;
    const auto mode = Physics::toPxForceMode(TmRegistry.get<TmFieldsComponent>(solver).forceMode);
    for (const auto& [entity, field] : sample.fields) {
        Body* body = field.active ? bodyOf(entity) : nullptr;
        if (!body) continue;
        for (const TmFieldForce& point : field.points) {
            if (Math::isZero(point.force, 1e-6)) continue;
            const btVector3 force = Physics::toBt(point.force * scale);
            if (field.centroids != TmFieldCentroids::kCenterOfMass) {
                body->rigid().applyImpulse(
                    force, body->relativePosition(Physics::toBt(point.position * scale)));
                body->wakeUp();
            } else {
                Physics::addForce(*body, force, mode);
            }
        }
    }
}

void updateAnimated(ecs::entity solver, const TmAnimationSample& sample) {
    const double scale = TmRegistry.get<TmSolverComponent>(solver).sceneScale;
    // The rigid records say which few bodies are animated: only theirs are looked up.
    for (const auto& [entity, record] : sample.rigids) {
        if (!record.kinematic) continue;
        const auto transform = sample.transforms.find(entity);
        Body* body = transform != sample.transforms.end() ? bodyOf(entity) : nullptr;
        if (!body || !body->scene() || !body->isKinematic()) continue;
        // Bodies have no scale: an animated matrix's is dropped.
        body->setKinematicTarget(
            Physics::scaledPose(Math::descaleMatrix(transform->second.matrix), scale));
    }
    cluster::updateAnimated(solver, sample);
}

FrameDrive frameDrive(ecs::entity marker, const TmDriveComponent& d, ecs::entity parent,
                      float scale) {
    FrameDrive out;
    out.marker = marker;
    out.parent = parent;
    out.scale = scale;
    out.slerp = d.slerp;
    const float k = d.acceleration ? 1.0f : 10000.0f;
    for (int axis = 0; axis < 3; ++axis)
        out.linear[axis] = drive(double(d.linearStiffness) * d.linearAmount[axis] * k,
                                 double(d.linearDamping) * d.linearAmount[axis] * k,
                                 d.maxLinearForce, d.acceleration);
    out.twist = drive(double(d.angularStiffness) * d.angularAmountTwist,
                      double(d.angularDamping) * d.angularAmountTwist, d.maxAngularForce, true);
    out.swing = drive(double(d.angularStiffness) * d.angularAmountSwing,
                      double(d.angularDamping) * d.angularAmountSwing, d.maxAngularForce, true);
    out.targeted = !(d.linearStiffness <= 0.0f && d.linearDamping <= 0.0f &&
                     d.angularStiffness <= 0.0f && d.angularDamping <= 0.0f);
    if (!out.targeted) return out;
    // Bodies have no scale: an animated target's (or parent's) is dropped.
    Math::Matrix4d target = Math::descaleMatrix(d.target);
    Math::toPhysicalScale(&target, scale);
    if (const auto* frames = TmRegistry.try_get<_OrientedJointComponent>(marker)) {
        out.parentFrameInverse = frames->parentFrameInverse;
        out.targetInChild = target * frames->childFrame;
    } else {
        out.targetInChild = target;
    }
    out.pose = Physics::toBt(out.parentFrameInverse * out.targetInChild);
    return out;
}

FrameDrives frameDrives(ecs::entity solver, const TmAnimationSample& sample) {
    const float scale = TmRegistry.get<TmSolverComponent>(solver).sceneScale;
    FrameDrives out;
    out.drives.reserve(sample.drives.size());
    for (const auto& [entity, component] : sample.drives) {
        if (entity == TmArchetype::kEndEffector) continue;
        const auto* joint =
            component.worldspace ? TmRegistry.try_get<TmJointComponent>(entity) : nullptr;
        const ecs::entity parent = joint ? joint->parent : ecs::null;
        out.drives.push_back(frameDrive(entity, component, parent, scale));
    }
    out.held.assign(out.drives.size(), false);
    return out;
}

void updateDrives(FrameDrives& drives, const TmAnimationSample& sample) {
    for (std::size_t i = 0; i != drives.drives.size(); ++i) {
        if (drives.held[i]) continue;
        const FrameDrive& d = drives.drives[i];
        const Math::Matrix4d* parent = nullptr;
        if (d.parent != ecs::null) {
            const auto found = sample.transforms.find(d.parent);
            if (found != sample.transforms.end()) parent = &found->second.matrix;
        }
        drives.held[i] = applyDrive(d, parent) && d.parent == ecs::null;
    }
}

void releaseDrives(FrameDrives& drives) {
    drives.held.assign(drives.drives.size(), false);
}

void updateLiveMode(ecs::entity solver, const TmAnimationSample& sample) {
    const auto& live = TmGlobals->get<TmLiveManipulator>();
    for (const auto& [entity, record] : sample.rigids) {
        Body* body = bodyOf(entity);
        if (!body || body->isKinematic()) continue;
        if (TmRegistry.any_of<TmMaskedComponent, TmFrozenComponent>(entity))
            body->setKinematic(true);
        else
            body->setDamping(live.linearDamping * live.airDensity,
                             live.airDensity * live.angularDamping * 0.5);
    }
    for (const auto& [entity, component] : sample.drives) {
        auto* joint = jointOf<Physics::D6JointSlot, Joints::D6Joint>(entity);
        if (!joint) continue;
        for (const TmD6Drive d : {TmD6Drive::kTwist, TmD6Drive::kSwing, TmD6Drive::kSlerp})
            setDrive(*joint, d, off());
        if (TmRegistry.all_of<TmPinJointComponent>(entity))
            for (const TmD6Drive d : {TmD6Drive::kX, TmD6Drive::kY, TmD6Drive::kZ})
                setDrive(*joint, d, off());
    }
    if (Physics::Scene* scene = sceneOf(solver)) scene->world().setGravity(btVector3(0, 0, 0));
}

void updateDrive(ecs::entity marker, const TmDriveComponent& d, const Math::Matrix4d* parent,
                 float scale) {
    applyDrive(frameDrive(marker, d, ecs::null, scale), d.worldspace ? parent : nullptr);
}

bool applyDrive(const FrameDrive& d, const Math::Matrix4d* parent) {
    auto* slot = TmRegistry.try_get<Physics::D6JointSlot>(d.marker);
    if (!slot) {
        logger().error("PhysXSystem::updateDrive() failed, possibly start-state not computed: {}",
                       d.marker);
        return false;
    }
    Physics::Joint* handle = slot->get();
    if (!handle || handle->lostBody() || _isKinematic(handle) || _isSleeping(handle)) return false;
    auto* joint = Joints::as<Joints::D6Joint>(handle->constraint());
    if (!joint) return false;

    const TmD6Drive linear[] = {TmD6Drive::kX, TmD6Drive::kY, TmD6Drive::kZ};
    for (int axis = 0; axis < 3; ++axis) setDrive(*joint, linear[axis], d.linear[axis]);
    if (d.slerp) {
        setDrive(*joint, TmD6Drive::kSlerp, d.twist);
    } else {
        setDrive(*joint, TmD6Drive::kTwist, d.twist);
        setDrive(*joint, TmD6Drive::kSwing, d.swing);
        setDrive(*joint, TmD6Drive::kSlerp, d.swing);
    }
    if (!d.targeted) return true;
    if (!parent) {
        aimAt(*joint, d.pose);
        return true;
    }
    // The parent's transform is the one factor that changes from substep to substep.
    Math::Matrix4d toParent = Math::inverseTransform(Math::descaleMatrix(*parent));
    Math::toPhysicalScale(&toParent, d.scale);
    aimAt(*joint, Physics::toBt(d.parentFrameInverse * toParent * d.targetInChild));
    return true;
}

}  // namespace Tumbra::PhysXSystem
