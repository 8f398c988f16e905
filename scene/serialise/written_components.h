#pragma once

#include <span>
#include <tuple>
#include <type_traits>
#include <variant>

#include "core/components/collision_group_component.h"
#include "core/components/color_component.h"
#include "core/components/convex_decomposition_component.h"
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
#include "scene/archetype/base_components.h"
#include "scene/connections/member_caches.h"
#include "scene/serialise/merged_convex_mesh.h"

// The component objects of the scene file: the key ("type") of each, and
// the members with fixed values it adds around the component's fields. All
// else comes from the component's field table (core/components/field_table.h):
// its saved fields in table order, each written as its type is written
// (value_writers.h), an enumeration by its name. The few fields written in
// another form are in component_writers.h.
//
// To write a new component: give it a field table, add its line below, and
// write it where the entity object should hold it (entity_writer.cpp). The
// tests write every component listed here and compare with a stored file.
namespace Tumbra::Serialise {

/// A member written with a fixed value, not taken from the component.
struct FixedMember {
    const char* name;
    std::variant<bool, int> value;
};

/// A component object: its key, and the fixed members before and after the
/// component's fields.
template <typename T>
struct WrittenComponent {
    using Component = T;
    const char* key;
    std::span<const FixedMember> before{};
    std::span<const FixedMember> after{};
};

inline constexpr FixedMember kEnabled[] = {{"enabled", true}};
inline constexpr FixedMember kRigidEnd[] = {{"parentRigid", 0}, {"enabled", true}};

/// Every component object of the scene file, in the order of an entity
/// object; the rest matrix is a marker's in its scene, the linear unit the
/// context's.
inline constexpr std::tuple kWrittenComponents{
    WrittenComponent<TmSolverComponent>{"SolverComponent", {}, kEnabled},
    WrittenComponent<TmSceneComponent>{"SceneComponent"},
    WrittenComponent<TmGroupComponent>{"GroupComponent"},
    WrittenComponent<TmRootComponent>{"RootComponent"},
    WrittenComponent<TmUIEnabledComponent>{"EnabledComponent"},
    WrittenComponent<TmOrderComponent>{"OrderComponent"},
    WrittenComponent<TmDrawableComponent>{"DrawableComponent"},
    WrittenComponent<TmNameComponent>{"NameComponent"},
    WrittenComponent<TmColorComponent>{"ColorComponent"},
    WrittenComponent<TmCollisionGroupComponent>{"CollisionGroupComponent"},
    WrittenComponent<TmCollisionGroupUIComponent>{"CollisionGroupUIComponent", kEnabled},
    WrittenComponent<TmParentComponent>{"ParentComponent"},
    WrittenComponent<TmScaleComponent>{"ScaleComponent"},
    WrittenComponent<TmOriginComponent>{"OriginComponent"},
    WrittenComponent<TmRigidComponent>{"RigidComponent", {}, kRigidEnd},
    WrittenComponent<TmGeometryDescriptionComponent>{"GeometryDescriptionComponent"},
    WrittenComponent<TmConvexDecompositionComponent>{"ConvexDecompositionComponent"},
    WrittenComponent<MergedConvexMesh>{"ConvexMeshComponents"},
    WrittenComponent<TmJointComponent>{"JointComponent", kEnabled},
    WrittenComponent<TmDriveComponent>{"DriveComponent", kEnabled},
    WrittenComponent<TmLimitComponent>{"LimitComponent"},
    WrittenComponent<TmFixedJointComponent>{"FixedJointComponent"},
    WrittenComponent<TmFixedJointUIComponent>{"FixedJointUIComponent", kEnabled},
    WrittenComponent<TmDistanceJointComponent>{"DistanceJointComponent"},
    WrittenComponent<TmPinJointComponent>{"PinJointComponent"},
    WrittenComponent<TmLodComponent>{"LodComponent"},
    WrittenComponent<TmPinJointUIComponent>{"PinJointUIComponent", kEnabled},
    WrittenComponent<TmDistanceJointUIComponent>{"DistanceJointUIComponent", kEnabled},
    WrittenComponent<TmSolverUIComponent>{"SolverUIComponent", kEnabled},
    WrittenComponent<TmMarkerUIComponent>{"MarkerUIComponent", kEnabled},
    WrittenComponent<TmGroupUIComponent>{"GroupUIComponent", {}, kEnabled},
    WrittenComponent<TmTrackComponent>{"TrackComponent"},
    WrittenComponent<TmRestComponent>{"RestComponent"},
    WrittenComponent<TmLinearUnit>{"LinearUnit"},
};

template <typename T, typename List>
inline constexpr bool listed = false;
template <typename T, typename... Listed>
inline constexpr bool
    listed<T, std::tuple<Listed...>> = (std::is_same_v<Listed, WrittenComponent<T>> || ...);

/// Whether kWrittenComponents lists T.
template <typename T>
concept Written = listed<T, std::remove_cv_t<decltype(kWrittenComponents)>>;

/// T's line of kWrittenComponents.
template <Written T>
constexpr const WrittenComponent<T>& written() {
    return std::get<WrittenComponent<T>>(kWrittenComponents);
}

/// The key of a component in "components" and its "type".
template <Written T>
inline constexpr const char* componentKey = written<T>().key;

}  // namespace Tumbra::Serialise
