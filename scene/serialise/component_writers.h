#pragma once

#include <vector>

#include "core/components/collision_group_component.h"
#include "core/components/color_component.h"
#include "core/components/convex_decomposition_component.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/distance_joint_component.h"
#include "core/components/distance_joint_ui_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/fixed_joint_component.h"
#include "core/components/fixed_joint_ui_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/lod_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/order_component.h"
#include "core/components/origin_component.h"
#include "core/components/parent_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/root_component.h"
#include "core/components/scale_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_ui_component.h"
#include "core/components/track_component.h"
#include "core/context/linear_unit.h"
#include "core/context/name_component.h"
#include "scene/serialise/json_writer.h"

// The component objects of a scene document: each writer writes
// {"type": key, "members": {...}} and no key of its own.
namespace Tumbra::Serialise {

/// The key of a component in "components" and its "type".
template <typename T>
inline constexpr const char* componentKey = nullptr;
template <>
inline constexpr const char* componentKey<TmSolverComponent> = "SolverComponent";
template <>
inline constexpr const char* componentKey<TmRootComponent> = "RootComponent";
template <>
inline constexpr const char* componentKey<TmOrderComponent> = "OrderComponent";
template <>
inline constexpr const char* componentKey<TmDrawableComponent> = "DrawableComponent";
template <>
inline constexpr const char* componentKey<TmNameComponent> = "NameComponent";
template <>
inline constexpr const char* componentKey<TmColorComponent> = "ColorComponent";
template <>
inline constexpr const char* componentKey<TmCollisionGroupComponent> = "CollisionGroupComponent";
template <>
inline constexpr const char* componentKey<TmCollisionGroupUIComponent> =
    "CollisionGroupUIComponent";
template <>
inline constexpr const char* componentKey<TmParentComponent> = "ParentComponent";
template <>
inline constexpr const char* componentKey<TmScaleComponent> = "ScaleComponent";
template <>
inline constexpr const char* componentKey<TmOriginComponent> = "OriginComponent";
template <>
inline constexpr const char* componentKey<TmRigidComponent> = "RigidComponent";
template <>
inline constexpr const char* componentKey<TmGeometryDescriptionComponent> =
    "GeometryDescriptionComponent";
template <>
inline constexpr const char* componentKey<TmConvexDecompositionComponent> =
    "ConvexDecompositionComponent";
template <>
inline constexpr const char* componentKey<std::vector<TmConvexMeshComponent>> =
    "ConvexMeshComponents";
template <>
inline constexpr const char* componentKey<TmJointComponent> = "JointComponent";
template <>
inline constexpr const char* componentKey<TmDriveComponent> = "DriveComponent";
template <>
inline constexpr const char* componentKey<TmLimitComponent> = "LimitComponent";
template <>
inline constexpr const char* componentKey<TmFixedJointComponent> = "FixedJointComponent";
template <>
inline constexpr const char* componentKey<TmFixedJointUIComponent> = "FixedJointUIComponent";
template <>
inline constexpr const char* componentKey<TmDistanceJointComponent> = "DistanceJointComponent";
template <>
inline constexpr const char* componentKey<TmPinJointComponent> = "PinJointComponent";
template <>
inline constexpr const char* componentKey<TmLodComponent> = "LodComponent";
template <>
inline constexpr const char* componentKey<TmPinJointUIComponent> = "PinJointUIComponent";
template <>
inline constexpr const char* componentKey<TmDistanceJointUIComponent> = "DistanceJointUIComponent";
template <>
inline constexpr const char* componentKey<TmSolverUIComponent> = "SolverUIComponent";
template <>
inline constexpr const char* componentKey<TmMarkerUIComponent> = "MarkerUIComponent";
template <>
inline constexpr const char* componentKey<TmGroupUIComponent> = "GroupUIComponent";
template <>
inline constexpr const char* componentKey<TmTrackComponent> = "TrackComponent";
template <>
inline constexpr const char* componentKey<TmRestComponent> = "RestComponent";
template <>
inline constexpr const char* componentKey<TmLinearUnit> = "LinearUnit";

JsonWriter& operator<<(JsonWriter& writer, const TmSolverComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmRootComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmOrderComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmDrawableComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmNameComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmColorComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmCollisionGroupComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmCollisionGroupUIComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmParentComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmScaleComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmOriginComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmRigidComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmGeometryDescriptionComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmConvexDecompositionComponent& value);
/// "ConvexMeshComponents": the meshes merged into one, see mergeConvexMeshes.
JsonWriter& operator<<(JsonWriter& writer, const std::vector<TmConvexMeshComponent>& value);
JsonWriter& operator<<(JsonWriter& writer, const TmJointComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmDriveComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmLimitComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmFixedJointComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmFixedJointUIComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmDistanceJointComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmPinJointComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmLodComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmPinJointUIComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmDistanceJointUIComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmSolverUIComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmMarkerUIComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmGroupUIComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmTrackComponent& value);
JsonWriter& operator<<(JsonWriter& writer, const TmRestComponent& value);
/// {"type": "LinearUnit", "members": {"label", "centimetersPerUnit"}}.
JsonWriter& operator<<(JsonWriter& writer, const TmLinearUnit& value);

/// Opens {"type": key, "members": { and leaves "members" open.
void openComponent(JsonWriter& writer, const char* key);
/// Closes what openComponent opened.
void closeComponent(JsonWriter& writer);

/// Writes the component under its key when `value` is not null.
template <typename T>
void writeComponent(JsonWriter& writer, const T* value) {
    if (!value) return;
    writer.Key(componentKey<T>);
    writer << *value;
}

}  // namespace Tumbra::Serialise
