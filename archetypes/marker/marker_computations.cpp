// The marker's computations: each reads its inputs through the host
// interface, so that a connection, a keyframe or a host-driven value is what
// reaches the components, then writes the components and change flags.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archetypes/common/flags.h"
#include "archetypes/common/host_reads.h"
#include "archetypes/common/ranged_reads.h"
#include "archetypes/marker/marker.h"
#include "archetypes/marker/output_geometry.h"
#include "core/components/change_flags.h"
#include "core/components/color_component.h"
#include "core/components/contact_point_info.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/export_component.h"
#include "core/components/field_component.h"
#include "core/components/joint_animation.h"
#include "core/components/joint_component.h"
#include "core/components/kinematic_component.h"
#include "core/components/limit_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/marker_ui_component.h"
#include "core/components/origin_component.h"
#include "core/components/pivot_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/debug/assert.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "core/math/vector.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "scene/hierarchy/parenting.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_values.h"

namespace Tumbra {

namespace {

constexpr float kSmallestMass = 0.01f;          ///< kg
constexpr double kSmallestAngularMass = 0.001;  ///< kg units²
constexpr std::int32_t kLargestCollisionGroup = 255;
constexpr std::uint32_t kMostIterations = 255;
constexpr double kScaleTolerance = 1e-6;

const Host::Interface& host() {
    return *Host::getInterface();
}

template <typename T>
T& component(ecs::entity entity) {
    return TmRegistry.get<T>(entity);
}

float scalar(ecs::entity entity, const char* name) {
    return Reads::scalar(host(), entity, name);
}

bool boolean(ecs::entity entity, const char* name) {
    return host().getBoolean(entity, name);
}

std::uint32_t iterations(ecs::entity entity, const char* name) {
    return std::min(static_cast<std::uint32_t>(Reads::rangedInteger(host(), entity, name)),
                    kMostIterations);
}

/// A matrix property; identity when it is not usable.
Math::Matrix4d frame(ecs::entity entity, const char* name) {
    return Reads::usableMatrix(host(), entity, name).value_or(Math::Matrix4d(1.0));
}

/// "limitRange" (rad per axis), finite; values past the slider's range
/// stay.
Math::Vector3d limitRange(ecs::entity entity) {
    const TmEulerRotation range = host().getAngular3(entity, "limitRange");
    return Reads::finiteVector(entity, "limitRange", Math::Vector3d(range.x, range.y, range.z));
}

/// Stores the value of an integer property without an event.
void store(TmProperty* property, std::int32_t value) {
    TM_ASSERT(property->getType() == TmPropertyType::kInteger, "the marker's states are integers");
    static_cast<TmIntegerProperty*>(property)->setValue(value);
}

/// The behaviour, stiffness and damping settings, and the rigid dampings
/// they give.
void readMotion(ecs::entity entity, TmMarkerUIComponent& ui, TmRigidComponent& rigid) {
    ui.inputType = static_cast<TmBehaviour>(host().getEnum(entity, "inputType"));
    ui.airDensity = scalar(entity, "airDensity");
    ui.linearStiffness = scalar(entity, "linearStiffness");
    ui.linearDampingRatio = scalar(entity, "linearDampingRatio");
    ui.angularStiffness = scalar(entity, "angularStiffness");
    ui.angularDampingRatio = scalar(entity, "angularDampingRatio");
    ui.linearDamping = scalar(entity, "linearDamping");
    ui.angularDamping = scalar(entity, "angularDamping");
    rigid.linearDamping = ui.airDensity * static_cast<float>(ui.linearDamping);
    rigid.angularDamping = ui.airDensity * static_cast<float>(ui.angularDamping);
}

/// The joint's influence (0 to 1) and the drive's interpolation, spring and
/// amounts.
void readDrive(ecs::entity entity) {
    component<TmJointAnimation>(entity).influence =
        std::clamp(scalar(entity, "influence"), 0.0f, 1.0f);
    TmDriveComponent& drive = component<TmDriveComponent>(entity);
    drive.slerp = host().getEnum(entity, "driveInterpolation") != 0;
    drive.acceleration = host().getEnum(entity, "driveSpringType") != 0;
    drive.angularAmountTwist = scalar(entity, "driveAngularAmountTwist");
    drive.angularAmountSwing = scalar(entity, "driveAngularAmountSwing");
    drive.useTwistSwing = boolean(entity, "useTwistSwing");
}

void readRigid(ecs::entity entity, TmRigidComponent& rigid) {
    rigid.collide = boolean(entity, "collide");
    rigid.densityType = TmDensityType::kCustom;
    rigid.densityCustom = scalar(entity, "densityCustom");
    // A negative friction pushes bodies along their contacts and off them.
    rigid.friction =
        static_cast<float>(Reads::rangedScalarAtLeast(host(), entity, "friction", 0.0));
    rigid.frictionCombineMode =
        static_cast<TmCombineMode>(host().getEnum(entity, "frictionCombineMode"));
    rigid.restitution = scalar(entity, "restitution");
    rigid.thickness = std::max(scalar(entity, "thickness"), 0.0f);
    rigid.ignoreGravity = boolean(entity, "ignoreGravity");
    rigid.ignoreFields = boolean(entity, "ignoreFields");
    rigid.sleepThreshold = scalar(entity, "sleepThreshold");
    rigid.wakeCounter = host().getInteger(entity, "wakeCounter");
    rigid.positionIterations = iterations(entity, "positionIterations");
    rigid.velocityIterations = iterations(entity, "velocityIterations");
    rigid.maxContactImpulse = scalar(entity, "maxContactImpulse");
    rigid.maxDepenetrationVelocity = scalar(entity, "maxDepenetrationVelocity");
    rigid.useSceneScaleForThickness = boolean(entity, "useSceneScaleForThickness");
    rigid.contactCombineMode =
        static_cast<TmCombineMode>(host().getEnum(entity, "contactCombineMode"));
    rigid.contactAccelerationSpring = boolean(entity, "contactAccelerationSpring");
}

/// The marker settings read once per start state, clamped.
void readSettings(ecs::entity entity, TmMarkerUIComponent& ui) {
    ui.limitStiffness = scalar(entity, "limitStiffness");
    ui.limitDampingRatio = scalar(entity, "limitDampingRatio");
    ui.linearMotion = static_cast<TmMotion>(host().getEnum(entity, "linearMotion"));
    ui.useLinearAngularStiffness = boolean(entity, "useLinearAngularStiffness");
    ui.useStrength = boolean(entity, "useStrength");
    ui.collisionGroup = std::clamp(Reads::rangedInteger(host(), entity, "collisionGroup"), -1,
                                   kLargestCollisionGroup);
    ui.drawLimit = boolean(entity, "drawLimit");
    ui.drawDrive = boolean(entity, "drawDrive");
    ui.drawScale = host().getScalar(entity, "drawScale");
    ui.mass = std::max(scalar(entity, "mass"), kSmallestMass);
    ui.asleep = boolean(entity, "asleep");
    ui.centerOfMass = Reads::rangedLinear3(host(), entity, "centerOfMass");
    ui.angularMass = Reads::rangedScalar3(host(), entity, "angularMass");
    for (int axis = 0; axis < 3; ++axis)
        ui.angularMass[axis] = std::max(ui.angularMass[axis], kSmallestAngularMass);
    ui.recordTranslation = boolean(entity, "recordTranslation");
    ui.recordRotation = boolean(entity, "recordRotation");
    ui.useRootStiffness = boolean(entity, "useRootStiffness");
    ui.shapeRadiusEndFromChild = boolean(entity, "shapeRadiusEndFromChild");
}

/// The drawing of the body and its gizmos.
void readDrawing(ecs::entity entity, const TmMarkerUIComponent& ui) {
    const Math::Vector3d& s = component<TmScaleComponent>(entity).value;
    TmDrawableComponent& drawable = component<TmDrawableComponent>(entity);
    drawable.displayType = static_cast<TmDisplayType>(host().getEnum(entity, "displayType"));
    drawable.drawScale = ui.drawScale * (s.x + s.y + s.z) / 3.0;
    component<TmLimitDrawableComponent>(entity).drawLimit = ui.drawLimit;
    component<TmDriveDrawableComponent>(entity).drawDrive = ui.drawDrive;
}

}  // namespace

TmStatus TmMarker::compute(ecs::entity entity, TmProperty* property, Host::Interface* from) const {
    const std::string& name = property->getName();
    if (name == "startState") {
        if (!Common::isEnabledInUi(entity)) return TmStatus::kIgnored;
        for (const char* state : {"transformState", "initialState", "runtimeState"})
            (void)from->getInteger(entity, state);
        store(property, static_cast<std::int32_t>(ecs::to_integral(entity)));
        return TmStatus::kSuccess;
    }
    if (name == "limitState") {
        computeLimitState(entity);
        store(property, static_cast<std::int32_t>(TmStatus::kIgnored));
        return TmStatus::kIgnored;
    }
    if (name == "meshState") {
        computeMeshState(entity);
    } else if (name == "transformState") {
        computeTransformState(entity);
    } else if (name == "initialState") {
        (void)from->getInteger(entity, "meshState");
        (void)from->getInteger(entity, "limitState");
        computeInitialState(entity);
    } else if (name == "runtimeState") {
        (void)from->getInteger(entity, "transformState");
        computeRuntimeState(entity);
    } else if (name == "outputGeometry") {
        return computeOutputGeometry(entity, property);
    } else {
        return TmStatus::kIgnored;
    }
    store(property, 0);
    return TmStatus::kSuccess;
}

void TmMarker::computeLimitState(ecs::entity entity) {
    TmJointComponent& joint = component<TmJointComponent>(entity);
    joint.ignoreMass = boolean(entity, "ignoreMass");
    joint.child = entity;
    joint.parent = Scene::getParent(entity);
    TmMarkerUIComponent& ui = component<TmMarkerUIComponent>(entity);
    ui.parentFrame = Math::descaleMatrix(frame(entity, "parentFrame"));
    ui.childFrame = Math::descaleMatrix(frame(entity, "childFrame"));
    TmLimitComponent& limit = component<TmLimitComponent>(entity);
    limit.enabled = false;
    if (!TmRegistry.valid(joint.parent)) {
        if (!boolean(entity, "useRootStiffness")) joint.child = ecs::null;
    } else {
        limit.autoOrient = boolean(entity, "limitAutoOrient");
        const Math::Vector3d range = limitRange(entity);
        limit.twist = static_cast<float>(range.x);
        limit.swing1 = static_cast<float>(range.y);
        limit.swing2 = static_cast<float>(range.z);
        limit.enabled = true;
    }
    Flags::raise<TmJointChangedComponent>(entity);
    Flags::raise<TmDrawableChangedComponent>(entity);
    const ecs::entity solver = component<TmSceneComponent>(entity).entity;
    if (TmRegistry.valid(solver) && TmRegistry.all_of<TmJointChangedComponent>(solver))
        Flags::raise<TmJointChangedComponent>(solver);
}

void TmMarker::computeTransformState(ecs::entity entity) {
    // An input that is not finite or flattens an axis keeps the last pose.
    const std::optional<Math::Matrix4d> usable = Reads::usableMatrix(host(), entity, "inputMatrix");
    if (!usable) return;
    const Math::Matrix4d& input = *usable;
    const Math::Vector3d scale = Math::scaleFromMatrix(input);
    const Math::Matrix4d pose = Math::descaleMatrix(input);
    TmRegistry.replace<TmKinematicComponent>(entity, pose);
    component<TmDriveComponent>(entity).target = pose;
    const Math::Vector3d& current = component<TmScaleComponent>(entity).value;
    if (Math::isZero(scale, kScaleTolerance) || Math::isEqual(scale, current, kScaleTolerance))
        return;
    TmRegistry.replace<TmScaleComponent>(entity, scale, Math::Vector3d(1.0), Math::Matrix4d(1.0));
    computeMeshState(entity);
}

void TmMarker::computeInitialState(ecs::entity entity) {
    TmRegistry.replace<TmExportComponent>(entity, boolean(entity, "export"));
    // Component by component.
    const Math::Vector3d& s = component<TmScaleComponent>(entity).value;
    TmRegistry.replace<TmPivotComponent>(
        entity, Reads::rangedLinear3(host(), entity, "rotatePivot") * s,
        Reads::rangedLinear3(host(), entity, "rotatePivotTranslate") * s);
    TmRegistry.replace<TmOriginComponent>(entity, frame(entity, "originMatrix"));
    TmRigidComponent& rigid = component<TmRigidComponent>(entity);
    readRigid(entity, rigid);
    TmMarkerUIComponent& ui = component<TmMarkerUIComponent>(entity);
    readSettings(entity, ui);
    TmRegistry.replace<TmColorComponent>(entity, host().getColor(entity, "color"));
    TmFieldComponent& field = component<TmFieldComponent>(entity);
    field.seed = host().getInteger(entity, "fieldSeed");
    field.centroids = static_cast<TmFieldCentroids>(host().getEnum(entity, "fieldCentroids"));
    readDrawing(entity, ui);
    readMotion(entity, ui, rigid);
    readDrive(entity);
    component<std::vector<TmContactPointInfo>>(entity).clear();
}

void TmMarker::computeRuntimeState(ecs::entity entity) {
    TmMarkerUIComponent& ui = component<TmMarkerUIComponent>(entity);
    TmRigidComponent& rigid = component<TmRigidComponent>(entity);
    ui.linearMotion = static_cast<TmMotion>(host().getEnum(entity, "linearMotion"));
    readMotion(entity, ui, rigid);
    rigid.contactStiffness = scalar(entity, "contactStiffness");
    rigid.contactDampingRatio = scalar(entity, "contactDampingRatio");
    readDrive(entity);
}

TmStatus TmMarker::computeOutputGeometry(ecs::entity entity, TmProperty* property) {
    TM_ASSERT(property->getType() == TmPropertyType::kMesh, "\"outputGeometry\" holds a mesh");
    auto* output = static_cast<TmMeshProperty*>(property);
    TmMesh packed;
    if (composeOutputGeometry(entity, packed)) {
        if (!output->value().vertices.empty()) return TmStatus::kSuccess;
        output->setValue(TmMesh{});
        return TmStatus::kIgnored;
    }
    component<TmPropertyBlock>(entity).setMesh("outputGeometry", packed);
    output->setValue(packed);
    return TmStatus::kSuccess;
}

}  // namespace Tumbra
