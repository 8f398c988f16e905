#include "archetypes/marker/marker.h"

#include <utility>
#include <vector>

#include "archetypes/common/flags.h"
#include "archetypes/common/scale.h"
#include "core/components/change_flags.h"
#include "core/components/children_component.h"
#include "core/components/color_component.h"
#include "core/components/contact_point_info.h"
#include "core/components/convex_decomposition_component.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/current_frame.h"
#include "core/components/dof_indices_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/field_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/hull_component.h"
#include "core/components/input_meshes.h"
#include "core/components/joint_animation.h"
#include "core/components/joint_component.h"
#include "core/components/kinematic_component.h"
#include "core/components/limit_component.h"
#include "core/components/limit_ui_component.h"
#include "core/components/lod_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/marker_ui_component.h"
#include "core/components/mesh_component.h"
#include "core/components/order_component.h"
#include "core/components/origin_component.h"
#include "core/components/parent_component.h"
#include "core/components/pivot_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/rigid_state_component.h"
#include "core/components/root_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/components/tapered_capsule_component.h"
#include "core/components/transform_component.h"
#include "core/context/emplace_each.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "scene/hierarchy/parenting.h"
#include "simulation/world/post_constructors.h"

namespace Tumbra {

namespace {

bool isGeometryInput(const std::string& property) {
    return property == "inputGeometry" || property == "hardGeometry";
}

void setCookInputGeometry(ecs::entity marker, bool cook) {
    // The marker's own schema has the property.
    (void)Host::getInterface()->setBoolean(marker, "cookInputGeometry", cook, false);
}

/// Makes the parent the marker's scene-graph parent; a refused parent (one
/// in the marker's own branch) leaves it where it was, and setParent warns.
void parentTo(ecs::entity marker, ecs::entity parent) {
    (void)Scene::setParent(marker, parent);
}

}  // namespace

TmMarker::TmMarker() {
    TmRegistry.on_update<TmScaleComponent>().connect<&onScaleChanged>();
    TmRegistry.on_update<TmParentComponent>().connect<&onParentChanged>();
    TmRegistry.on_update<TmRemovedComponent>().connect<&onRemovedChanged>();
    Logging::acquire(TmLoggingName::kMarker);
}

ecs::entity TmMarker::create(const std::string& name) const {
    const ecs::entity marker = TmArchetypeBase::create(name);
    emplaceEach<TmParentComponent, TmChildrenComponent, TmExportComponent, TmExportMessageComponent,
                TmSceneComponent, TmGroupComponent, TmCharacterComponent, TmOrderComponent,
                TmClipMembershipComponent, TmMarkerUIComponent, TmLodComponent, TmFieldComponent,
                std::vector<TmContactPointInfo>, TmJointComponent, TmJointAnimation,
                TmJointChangedComponent, TmDriveComponent, TmLimitComponent, TmLimitUIComponent>(
        marker);
    // Right after the limit's colours.
    TmRegistry.get<TmLimitComponent>(marker).enabled = true;
    TmRegistry.get<TmDriveComponent>(marker).worldspace = true;
    emplaceEach<
        TmRootComponent, TmRestComponent, TmTransformComponent, TmOriginComponent, TmPivotComponent,
        TmKinematicComponent, TmDofIndicesComponent, TmRigidComponent, TmRigidStateComponent,
        TmColorComponent, TmScaleComponent, TmGeometryDescriptionComponent, TmInputMeshComponent,
        TmHardMeshComponent, std::vector<TmMeshComponent>, std::vector<TmHullComponent>,
        std::vector<TmConvexMeshComponent>, TmCookConvexMeshComponents,
        TmConvexDecompositionComponent, TmTaperedCapsuleComponent, TmDrawableChangedComponent,
        TmMeshChangedComponent, TmScaleChangedComponent, TmCurrentFrame, TmDrawableComponent,
        TmRenderDrawableComponent, TmConstraintDrawableComponent, TmDriveDrawableComponent,
        TmLimitDrawableComponent, TmSelectableComponent>(marker);
    PhysXSystem::rigidPostConstructor(marker);
    return marker;
}

void TmMarker::onPropertyConnected(TmPropertyConnectedEvent event) const {
    if (isGeometryInput(event.property)) {
        setCookInputGeometry(event.entity, true);
    } else if (event.property == "parentMarker") {
        const ecs::entity parent = Common::getInputConnection(event.entity, "parentMarker");
        parentTo(event.entity, parent == TmArchetype::kMarker ? parent : ecs::null);
    }
}

void TmMarker::onPropertyDisconnected(TmPropertyDisconnectedEvent event) const {
    if (isGeometryInput(event.property))
        setCookInputGeometry(event.entity, false);
    else if (event.property == "parentMarker")
        parentTo(event.entity, ecs::null);
}

void onScaleChanged(ecs::registry& registry, ecs::entity entity) {
    if (entity != TmArchetype::kMarker) return;
    TmScaleComponent& scale = registry.get<TmScaleComponent>(entity);
    scale = Scale::fromValue(scale.value);
    const ecs::entity solver = registry.get<TmSceneComponent>(entity).entity;
    if (registry.valid(solver) && registry.all_of<TmDrawableChangedComponent>(solver))
        Flags::raise<TmDrawableChangedComponent>(solver);
    Flags::raise<TmDrawableChangedComponent>(entity);
    Flags::raise<TmScaleChangedComponent>(entity);
    registry.replace<TmMeshChangedComponent>(entity, true, true);
}

void onParentChanged(ecs::registry&, ecs::entity entity) {
    if (entity != TmArchetype::kMarker) return;
    Flags::raise<TmJointChangedComponent>(entity);
    Flags::raise<TmDrawableChangedComponent>(entity);
    Flags::raiseEverywhere<TmRootChangedComponent>();
    Flags::raiseEverywhere<TmMembersChangedComponent>();
}

void onRemovedChanged(ecs::registry&, ecs::entity entity) {
    if (entity != TmArchetype::kMarker) return;
    Flags::raise<TmJointChangedComponent>(entity);
}

}  // namespace Tumbra
