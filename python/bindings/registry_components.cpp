#include "python/bindings/registry_components.h"

#include <pybind11/pybind11.h>

#include <array>
#include <string>
#include <utility>

#include "core/components/change_flags.h"
#include "core/components/children_component.h"
#include "core/components/color_component.h"
#include "core/components/distance_joint_component.h"
#include "core/components/distance_joint_ui_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/environment_ui_component.h"
#include "core/components/export_component.h"
#include "core/components/frozen_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/input_meshes.h"
#include "core/components/joint_animation.h"
#include "core/components/joint_component.h"
#include "core/components/kinematic_component.h"
#include "core/components/limit_component.h"
#include "core/components/live_event_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/marker_ui_component.h"
#include "core/components/masked_component.h"
#include "core/components/mesh_component.h"
#include "core/components/origin_component.h"
#include "core/components/parent_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/pivot_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/root_component.h"
#include "core/components/scale_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/components/solver_ui_component.h"
#include "core/components/time_component.h"
#include "core/components/track_component.h"
#include "core/context/application_state.h"
#include "core/context/feature_flags.h"
#include "core/context/linear_unit.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/shared/raycast_hit.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/member_caches.h"
#include "widgets/input/devices.h"

namespace Tumbra::Bindings::registry {

namespace py = pybind11;

namespace {

using Test = bool (*)(ecs::entity);

template <typename T>
bool carries(ecs::entity e) {
    return TmRegistry.all_of<T>(e);
}

// In the order scripts know them.
constexpr std::array<std::pair<std::string_view, Test>, 45> kTests{{
    {"ApplicationStateComponent", &carries<TmApplicationStateComponent>},
    {"ChildrenComponent", &carries<TmChildrenComponent>},
    {"ColorComponent", &carries<TmColorComponent>},
    {"DistanceJointComponent", &carries<TmDistanceJointComponent>},
    {"DistanceJointUIComponent", &carries<TmDistanceJointUIComponent>},
    {"DrawableComponent", &carries<TmDrawableComponent>},
    {"DriveComponent", &carries<TmDriveComponent>},
    {"EnabledComponent", &carries<TmEnabledComponent>},
    {"EnvironmentUIComponent", &carries<TmEnvironmentUIComponent>},
    {"ExportComponent", &carries<TmExportComponent>},
    {"FeatureFlags", &carries<TmFeatureFlags>},
    {"GeometryDescriptionComponent", &carries<TmGeometryDescriptionComponent>},
    {"GroupComponent", &carries<TmGroupComponent>},
    {"CharacterComponent", &carries<TmCharacterComponent>},
    {"GroupUIComponent", &carries<TmGroupUIComponent>},
    {"InputMeshComponent", &carries<TmInputMeshComponent>},
    {"JointAnimation", &carries<TmJointAnimation>},
    {"JointChangedComponent", &carries<TmJointChangedComponent>},
    {"JointComponent", &carries<TmJointComponent>},
    {"KinematicComponent", &carries<TmKinematicComponent>},
    {"LimitComponent", &carries<TmLimitComponent>},
    {"LimitDrawableComponent", &carries<TmLimitDrawableComponent>},
    {"LinearUnit", &carries<TmLinearUnit>},
    {"LiveEventComponent", &carries<TmLiveEventComponent>},
    {"MarkerUIComponent", &carries<TmMarkerUIComponent>},
    {"MeshComponent", &carries<TmMeshComponent>},
    {"MouseDevice", &carries<MouseInput::Device>},
    {"OriginComponent", &carries<TmOriginComponent>},
    {"ParentComponent", &carries<TmParentComponent>},
    {"PinJointUIComponent", &carries<TmPinJointUIComponent>},
    {"RaycastHit", &carries<TmRaycastHit>},
    {"RenderStateComponent", &carries<TmRenderStateComponent>},
    {"RestComponent", &carries<TmRestComponent>},
    {"RigidComponent", &carries<TmRigidComponent>},
    {"RootComponent", &carries<TmRootComponent>},
    {"ScaleComponent", &carries<TmScaleComponent>},
    {"PivotComponent", &carries<TmPivotComponent>},
    {"SceneComponent", &carries<TmSceneComponent>},
    {"SolverComponent", &carries<TmSolverComponent>},
    {"SolverDrawableComponent", &carries<TmSolverDrawableComponent>},
    {"SolverUIComponent", &carries<TmSolverUIComponent>},
    {"MaskedComponent", &carries<TmMaskedComponent>},
    {"FrozenComponent", &carries<TmFrozenComponent>},
    {"TimeComponent", &carries<TmTimeComponent>},
    {"TrackComponent", &carries<TmTrackComponent>},
}};

using Edit = void (*)(ecs::entity);

template <typename T>
void reset(ecs::entity e) {
    TmRegistry.emplace_or_replace<T>(e);
}

template <typename T>
void remove(ecs::entity e) {
    TmRegistry.remove<T>(e);
}

constexpr std::array<std::pair<std::string_view, Edit>, 3> kEmplaced{{
    {"JointComponent", &reset<TmJointComponent>},
    {"MaskedComponent", &reset<TmMaskedComponent>},
    {"FrozenComponent", &reset<TmFrozenComponent>},
}};

constexpr std::array<std::pair<std::string_view, Edit>, 2> kErased{{
    {"MaskedComponent", &remove<TmMaskedComponent>},
    {"FrozenComponent", &remove<TmFrozenComponent>},
}};

/// Runs the edit of `name` on a live entity: the registry must not add to
/// or take from another.
template <std::size_t N>
void edit(const std::array<std::pair<std::string_view, Edit>, N>& edits, std::string_view name,
          ecs::entity e) {
    for (const auto& [known, apply] : edits) {
        if (known != name) continue;
        if (!TmRegistry.valid(e))
            throw py::value_error("Invalid entity " + std::to_string(ecs::to_integral(e)));
        return apply(e);
    }
    throw py::type_error("component not implemented: " + std::string(name));
}

}  // namespace

bool hasComponent(std::string_view name, ecs::entity e) {
    if (!TmRegistry.valid(e)) return false;
    for (const auto& [known, test] : kTests)
        if (known == name) return test(e);
    return false;
}

void emplaceComponent(std::string_view name, ecs::entity e) {
    edit(kEmplaced, name, e);
}

void eraseComponent(std::string_view name, ecs::entity e) {
    edit(kErased, name, e);
}

}  // namespace Tumbra::Bindings::registry
