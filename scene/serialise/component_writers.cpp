#include "scene/serialise/component_writers.h"

#include "core/components/enum_names.h"
#include "core/math/rotation.h"
#include "scene/serialise/merged_convex_mesh.h"
#include "scene/serialise/value_writers.h"

// The components of the scene rig; the attribute components are in
// attribute_writers.cpp.
namespace Tumbra::Serialise {

void openComponent(JsonWriter& writer, const char* key) {
    writer.StartObject();
    member(writer, "type", key);
    writer.Key("members");
    writer.StartObject();
}

void closeComponent(JsonWriter& writer) {
    writer.EndObject();
    writer.EndObject();
}

namespace {

/// A component whose only member is `name`.
template <typename T>
JsonWriter& single(JsonWriter& writer, const char* key, const char* name, const T& value) {
    openComponent(writer, key);
    member(writer, name, value);
    closeComponent(writer);
    return writer;
}

/// A component without members.
JsonWriter& empty(JsonWriter& writer, const char* key) {
    openComponent(writer, key);
    closeComponent(writer);
    return writer;
}

}  // namespace

JsonWriter& operator<<(JsonWriter& writer, const TmSolverComponent& value) {
    openComponent(writer, componentKey<TmSolverComponent>);
    member(writer, "gravity", value.gravity);
    member(writer, "frameskipMethod", EnumNames::name(value.frameskipMethod));
    member(writer, "airDensity", value.airDensity);
    member(writer, "substeps", value.substeps);
    member(writer, "lod", value.lod);
    member(writer, "numThreads", static_cast<unsigned>(value.numThreads));
    member(writer, "enableCCD", value.enableCCD);
    member(writer, "timeMultiplier", value.timeMultiplier);
    member(writer, "spaceMultiplier", value.spaceMultiplier);
    member(writer, "sceneScale", value.sceneScale);
    member(writer, "positionIterations", value.positionIterations);
    member(writer, "velocityIterations", value.velocityIterations);
    member(writer, "type", EnumNames::name(value.type));
    member(writer, "collisionDetectionType", EnumNames::name(value.collisionDetectionType));
    member(writer, "enableStabilisation", value.enableStabilisation);
    member(writer, "enableEnhancedFriction", value.enableEnhancedFriction);
    member(writer, "cacheMethod", EnumNames::name(value.cacheMethod));
    member(writer, "unhinged", value.unhinged);
    member(writer, "useUnhinged", value.useUnhinged);
    member(writer, "enabled", true);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmRootComponent& value) {
    return single(writer, componentKey<TmRootComponent>, "entity", value.entity);
}

JsonWriter& operator<<(JsonWriter& writer, const TmOrderComponent& value) {
    return single(writer, componentKey<TmOrderComponent>, "value",
                  static_cast<unsigned>(value.value));
}

JsonWriter& operator<<(JsonWriter& writer, const TmDrawableComponent& value) {
    return single(writer, componentKey<TmDrawableComponent>, "displayType",
                  EnumNames::name(value.displayType));
}

JsonWriter& operator<<(JsonWriter& writer, const TmNameComponent& value) {
    openComponent(writer, componentKey<TmNameComponent>);
    member(writer, "value", value.value);
    member(writer, "path", value.path);
    member(writer, "shortestPath", value.shortestPath);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmColorComponent& value) {
    return single(writer, componentKey<TmColorComponent>, "value", value.value);
}

JsonWriter& operator<<(JsonWriter& writer, const TmCollisionGroupComponent& value) {
    return single(writer, componentKey<TmCollisionGroupComponent>, "value",
                  static_cast<int>(value.value));
}

JsonWriter& operator<<(JsonWriter& writer, const TmCollisionGroupUIComponent&) {
    return single(writer, componentKey<TmCollisionGroupUIComponent>, "enabled", true);
}

JsonWriter& operator<<(JsonWriter& writer, const TmParentComponent& value) {
    return single(writer, componentKey<TmParentComponent>, "entity", value.entity);
}

JsonWriter& operator<<(JsonWriter& writer, const TmScaleComponent& value) {
    openComponent(writer, componentKey<TmScaleComponent>);
    member(writer, "value", value.value);
    member(writer, "absolute", value.absolute);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmOriginComponent& value) {
    return single(writer, componentKey<TmOriginComponent>, "matrix", value.matrix);
}

JsonWriter& operator<<(JsonWriter& writer, const TmRigidComponent& value) {
    openComponent(writer, componentKey<TmRigidComponent>);
    member(writer, "densityType", EnumNames::name(value.densityType));
    member(writer, "densityCustom", value.densityCustom);
    member(writer, "mass", value.mass);
    member(writer, "friction", value.friction);
    member(writer, "restitution", value.restitution);
    member(writer, "thickness", value.thickness);
    member(writer, "ignoreGravity", value.ignoreGravity);
    member(writer, "ignoreFields", value.ignoreFields);
    member(writer, "collide", value.collide);
    member(writer, "collisionGroup", static_cast<int>(value.collisionGroup));
    member(writer, "kinematic", value.kinematic);
    member(writer, "linearDamping", value.linearDamping);
    member(writer, "angularDamping", value.angularDamping);
    member(writer, "positionIterations", value.positionIterations);
    member(writer, "velocityIterations", value.velocityIterations);
    member(writer, "maxContactImpulse", value.maxContactImpulse);
    member(writer, "maxDepenetrationVelocity", value.maxDepenetrationVelocity);
    member(writer, "sleepThreshold", value.sleepThreshold);
    member(writer, "enableCCD", value.enableCCD);
    member(writer, "angularMass", value.angularMass);
    member(writer, "centerOfMass", value.centerOfMass);
    member(writer, "contactStiffness", value.contactStiffness);
    member(writer, "contactDampingRatio", value.contactDampingRatio);
    member(writer, "parentRigid", 0);
    member(writer, "enabled", true);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmGeometryDescriptionComponent& value) {
    openComponent(writer, componentKey<TmGeometryDescriptionComponent>);
    member(writer, "type", EnumNames::name(value.type));
    member(writer, "length", value.length);
    member(writer, "radius", value.radius);
    member(writer, "radiusEnd", value.radiusEnd);
    member(writer, "extents", value.extents);
    member(writer, "offset", value.offset);
    member(writer, "rotation", Math::toQuaternion(value.rotation));
    member(writer, "convexDecomposition", EnumNames::name(value.convexDecomposition));
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmConvexDecompositionComponent& value) {
    openComponent(writer, componentKey<TmConvexDecompositionComponent>);
    member(writer, "fillMode", EnumNames::name(value.fillMode));
    member(writer, "resolution", static_cast<int>(value.resolution));
    member(writer, "concavity", value.concavity);
    member(writer, "symmetryBias", value.symmetryBias);
    member(writer, "revoluteBias", value.revoluteBias);
    member(writer, "minVolume", value.minVolume);
    member(writer, "maxConvexHulls", static_cast<int>(value.maxConvexHulls));
    member(writer, "planeDownsampling", static_cast<int>(value.planeDownsampling));
    member(writer, "convexhullDownsampling", static_cast<int>(value.convexhullDownsampling));
    member(writer, "convexhullApproximation", value.convexhullApproximation);
    member(writer, "projectHullVertices", value.projectHullVertices);
    member(writer, "asyncACD", value.asyncACD);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const std::vector<TmConvexMeshComponent>& value) {
    const MergedConvexMesh merged = mergeConvexMeshes(value);
    openComponent(writer, componentKey<std::vector<TmConvexMeshComponent>>);
    member(writer, "vertices", merged.vertices);
    member(writer, "indices", merged.indices);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmJointComponent& value) {
    openComponent(writer, componentKey<TmJointComponent>);
    member(writer, "enabled", true);
    member(writer, "parent", value.parent);
    member(writer, "child", value.child);
    member(writer, "parentFrame", value.parentFrame);
    member(writer, "childFrame", value.childFrame);
    member(writer, "disableCollision", value.disableCollision);
    member(writer, "ignoreMass", value.ignoreMass);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmDriveComponent& value) {
    openComponent(writer, componentKey<TmDriveComponent>);
    member(writer, "enabled", true);
    member(writer, "slerp", value.slerp);
    member(writer, "linearStiffness", value.linearStiffness);
    member(writer, "linearDamping", value.linearDamping);
    member(writer, "angularStiffness", value.angularStiffness);
    member(writer, "angularDamping", value.angularDamping);
    member(writer, "worldspace", value.worldspace);
    member(writer, "linearAmount", value.linearAmount);
    member(writer, "angularAmountTwist", value.angularAmountTwist);
    member(writer, "angularAmountSwing", value.angularAmountSwing);
    member(writer, "acceleration", value.acceleration);
    member(writer, "target", value.target);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmLimitComponent& value) {
    openComponent(writer, componentKey<TmLimitComponent>);
    member(writer, "enabled", value.enabled);
    member(writer, "x", value.x);
    member(writer, "y", value.y);
    member(writer, "z", value.z);
    member(writer, "twist", value.twist);
    member(writer, "swing1", value.swing1);
    member(writer, "swing2", value.swing2);
    member(writer, "angularStiffness", value.angularStiffness);
    member(writer, "angularDamping", value.angularDamping);
    member(writer, "linearStiffness", value.linearStiffness);
    member(writer, "linearDamping", value.linearDamping);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmFixedJointComponent&) {
    return empty(writer, componentKey<TmFixedJointComponent>);
}

JsonWriter& operator<<(JsonWriter& writer, const TmFixedJointUIComponent&) {
    return single(writer, componentKey<TmFixedJointUIComponent>, "enabled", true);
}

JsonWriter& operator<<(JsonWriter& writer, const TmDistanceJointComponent& value) {
    openComponent(writer, componentKey<TmDistanceJointComponent>);
    member(writer, "method", EnumNames::name(value.method));
    member(writer, "minimum", value.minimum);
    member(writer, "maximum", value.maximum);
    member(writer, "stiffness", value.stiffness);
    member(writer, "damping", value.damping);
    member(writer, "tolerance", value.tolerance);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmPinJointComponent&) {
    return empty(writer, componentKey<TmPinJointComponent>);
}

JsonWriter& operator<<(JsonWriter& writer, const TmLodComponent& value) {
    openComponent(writer, componentKey<TmLodComponent>);
    member(writer, "preset", EnumNames::name(value.preset));
    member(writer, "op", EnumNames::name(value.op));
    member(writer, "level", value.level);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmTrackComponent& value) {
    openComponent(writer, componentKey<TmTrackComponent>);
    member(writer, "monitor", value.monitor);
    member(writer, "muted", value.muted);
    member(writer, "soloed", value.soloed);
    member(writer, "kinematic", value.kinematic);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmRestComponent& value) {
    return single(writer, componentKey<TmRestComponent>, "matrix", value.matrix);
}

JsonWriter& operator<<(JsonWriter& writer, const TmLinearUnit& value) {
    openComponent(writer, componentKey<TmLinearUnit>);
    member(writer, "label", value.label);
    member(writer, "centimetersPerUnit", value.centimetersPerUnit);
    closeComponent(writer);
    return writer;
}

}  // namespace Tumbra::Serialise
