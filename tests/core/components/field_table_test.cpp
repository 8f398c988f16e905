#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/components/articulation_component.h"
#include "core/components/camera_component.h"
#include "core/components/camera_target_component.h"
#include "core/components/change_flags.h"
#include "core/components/character_description_component.h"
#include "core/components/children_component.h"
#include "core/components/clip_component.h"
#include "core/components/collision_group_component.h"
#include "core/components/color_component.h"
#include "core/components/com_component.h"
#include "core/components/contact_point_info.h"
#include "core/components/convex_decomposition_component.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/culled_component.h"
#include "core/components/current_frame.h"
#include "core/components/default_characters_component.h"
#include "core/components/distance_joint_component.h"
#include "core/components/distance_joint_ui_component.h"
#include "core/components/dof_indices_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/end_effector_component.h"
#include "core/components/environment_ui_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/field_component.h"
#include "core/components/fields_component.h"
#include "core/components/fixed_joint_component.h"
#include "core/components/fixed_joint_ui_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/hull_component.h"
#include "core/components/input_meshes.h"
#include "core/components/joint_animation.h"
#include "core/components/joint_component.h"
#include "core/components/kinematic_component.h"
#include "core/components/limit_component.h"
#include "core/components/limit_ui_component.h"
#include "core/components/live_event_component.h"
#include "core/components/lod_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/marker_ui_component.h"
#include "core/components/members_dirty.h"
#include "core/components/mesh_component.h"
#include "core/components/note_component.h"
#include "core/components/note_event_lists.h"
#include "core/components/order_component.h"
#include "core/components/oriented_joint_component.h"
#include "core/components/origin_component.h"
#include "core/components/parent_component.h"
#include "core/components/physics_lifecycle.h"
#include "core/components/pin_joint_component.h"
#include "core/components/pivot_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/rigid_state_component.h"
#include "core/components/root_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/components/solver_ui_component.h"
#include "core/components/tapered_capsule_component.h"
#include "core/components/time_component.h"
#include "core/components/track_component.h"
#include "core/components/transform_component.h"
#include "core/components/viewport_component.h"
#include "core/context/application_state.h"
#include "core/context/library_context.h"
#include "core/context/linear_unit.h"
#include "core/context/live_manipulator.h"
#include "core/context/manipulator_state.h"
#include "core/context/name_component.h"
#include "core/context/render_state.h"
#include "core/context/selection_state.h"
#include "core/context/symmetry_settings.h"
#include "core/context/texture_atlas.h"
#include "core/context/ui_invalidation.h"
#include "core/context/ui_state.h"
#include "core/shared/archetype_component.h"
#include "tests/core/components/field_checks.h"
#include "tests/core/components/field_table_suite.h"

namespace {

using namespace Tumbra;

// Every component of core/components and the context records with a table;
// a new component goes here (those of the
// scene layer in tests/scene/field_tables_test.cpp).
using CoreComponents = ::testing::Types<
    TmArticulationComponent, TmCameraComponent, TmCameraTargetComponent,
    TmCharacterDescriptionComponent, TmChildrenComponent, TmClipComponent,
    TmCollisionGroupComponent, TmCollisionGroupUIComponent, TmColorComponent, TmComComponent,
    TmConstraintDrawableComponent, TmContactPointInfo, TmConvexDecompositionComponent,
    TmConvexMeshComponent, TmCookConvexMeshComponents, TmCulledComponent, TmCurrentFrame,
    TmDefaultCharactersComponent, TmDistanceJointComponent, TmDistanceJointUIComponent,
    TmDofIndicesComponent, TmDrawableChangedComponent, TmDrawableComponent, TmDriveComponent,
    TmDriveDrawableComponent, TmEndEffectorComponent, TmEnvironmentUIComponent, TmExportComponent,
    TmExportMessageComponent, TmFieldComponent, TmFieldsComponent, TmFieldsDrawableComponent,
    TmFixedJointComponent, TmFixedJointUIComponent, TmGeometryDescriptionComponent,
    TmGroupUIComponent, TmHardMeshComponent, TmHullComponent, TmInputMeshComponent,
    TmInstrumentEvents, TmJointAnimation, TmJointChangedComponent, TmJointComponent,
    TmKinematicComponent, TmLimitComponent, TmLimitDrawableComponent, TmLimitUIComponent,
    TmLiveEventComponent, TmLodComponent, TmMarkerUIComponent, TmMembersDirty,
    TmMeshChangedComponent, TmMeshComponent, TmNoteComponent, TmOrderComponent,
    _OrientedJointComponent, TmOriginComponent, TmParentComponent, TmPhysicsNotDestroyed,
    TmPhysicsNotInitialised, TmPinJointComponent, TmPinJointUIComponent, TmPivotComponent,
    TmRenderDrawableComponent, TmRestComponent, TmRigidComponent, TmRigidStateComponent,
    TmRootComponent, TmRootsComponent, TmScaleComponent, TmSceneRenderComponent,
    TmSelectableComponent, TmSolverComponent, TmSolverDrawableComponent, TmSolverUIComponent,
    TmTaperedCapsuleComponent, TmTimeComponent, TmTrackComponent, TmTransformComponent,
    TmViewportComponent, TmLinearUnit, TmNameComponent, TmArchetypeComponent, TmClipEvents,
    TmTrackEvents, TmApplicationStateComponent, TmContext, TmLiveManipulator, TmManipulator,
    TmManipulator::Display, TmRenderStateComponent, TmSelection, TmSymmetry, _TmTextureAtlas,
    _TmTextures, TmUiInvalidation, TmUIState, TmScaleChangedComponent, TmNewSceneComponent,
    TmBufferChangedComponent, TmFieldsChangedComponent, TmRootChangedComponent,
    TmSolverChangedComponent, TmOutputBufferComponent, TmAnimationBufferComponent,
    TmSimulationBufferComponent>;
INSTANTIATE_TYPED_TEST_SUITE_P(Core, ComponentFieldTable, CoreComponents);

TEST(ComponentFieldLookup, ByNameAndByMember) {
    TmLimitComponent limit;
    limit.y = 2.5f;
    float found = 0.0f;
    EXPECT_TRUE(FieldTable::find<TmLimitComponent>("y", [&](const auto& field) {
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(field)>::Value, float>)
            found = limit.*field.member;
    }));
    EXPECT_EQ(found, 2.5f);
    EXPECT_FALSE(FieldTable::find<TmLimitComponent>("w", [](const auto&) {}));

    constexpr const auto& twist = FieldTable::fieldOf<&TmLimitComponent::twist>();
    static_assert(twist.name == "twist" && twist.unit == "rad" && twist.isSaved());
    constexpr const auto& mass = FieldTable::fieldOf<&TmRigidComponent::mass>();
    static_assert(mass.isReadOnly() && mass.unit == "kg");
    constexpr const auto& blend = FieldTable::fieldOf<&TmSolverComponent::blend>();
    static_assert(!blend.isSaved() && blend.range.min == 0 && blend.range.max == 1);
    static_assert(FieldTable::count<TmExportMessageComponent> == 0);
}

// The frame buffers' fields sit in their polymorphic bases: walked from the
// buffer's table and named by member, they reach the buffer's own values.
TEST(ComponentFieldLookup, FrameBuffersReachTheFieldsOfTheirBases) {
    TmSimulationBufferComponent buffer;
    buffer.currentIndex = 4;
    buffer.samples.resize(3);
    std::vector<std::string> names;
    FieldTable::forEach<TmSimulationBufferComponent>(
        [&](const auto& field) { names.emplace_back(field.name); });
    EXPECT_EQ(names, (std::vector<std::string>{"currentIndex", "touchedIndex", "samples"}));
    constexpr const auto& current =
        FieldTable::fieldOf<&TmSimulationBufferComponent::currentIndex>();
    constexpr const auto& samples = FieldTable::fieldOf<&TmSimulationBufferComponent::samples>();
    static_assert(current.name == "currentIndex" && current.isReadOnly());
    static_assert(samples.name == "samples" && samples.isReadOnly());
    EXPECT_EQ(buffer.*current.member, 4u);
    EXPECT_EQ((buffer.*samples.member).size(), 3u);
}

TEST(ComponentFieldLookup, SameFieldsNamesEveryDifference) {
    TmDriveComponent a;
    TmDriveComponent b;
    b.linearDamping = 3.0f;
    b.slerp = true;
    const ::testing::AssertionResult result = FieldChecks::sameFields(a, b);
    EXPECT_FALSE(result);
    EXPECT_EQ(std::string(result.message()), "slerp: false vs true; linearDamping: 1000 vs 3; ");
}

}  // namespace
