#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archetypes/marker/marker.h"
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
#include "core/ecs/construction_order.h"
#include "marker_fixture.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/connections.h"
#include "scene/hierarchy/parenting.h"
#include "simulation/cooking/cooked_convex_mesh.h"
#include "simulation/handles/slots.h"

namespace {

using Tumbra::ecs::entity;

namespace Scene = Tumbra::Scene;
using Tumbra::Math::Vector3d;

using MarkerArchetype = MarkerFixture;

/// A field of a fresh marker and the value it must have.
struct Field {
    const char* name;
    double actual;
    double expected;
};

TEST_F(MarkerArchetype, CreatesItsComponentsInOrderWithTheirCreationValues) {
    const std::vector<std::string> order = ConstructionOrder::watch<
        TmParentComponent, TmChildrenComponent, TmExportComponent, Tumbra::TmExportMessageComponent,
        TmSceneComponent, TmGroupComponent, TmCharacterComponent, TmOrderComponent,
        TmClipMembershipComponent, TmMarkerUIComponent, TmLodComponent, TmFieldComponent,
        std::vector<TmContactPointInfo>, TmJointComponent, TmJointAnimation,
        TmJointChangedComponent, TmDriveComponent, TmLimitComponent, Tumbra::TmLimitUIComponent,
        TmRootComponent, TmRestComponent, Tumbra::TmTransformComponent, TmOriginComponent,
        TmPivotComponent, TmKinematicComponent, Tumbra::TmDofIndicesComponent, TmRigidComponent,
        Tumbra::TmRigidStateComponent, TmColorComponent, TmScaleComponent,
        TmGeometryDescriptionComponent, TmInputMeshComponent, TmHardMeshComponent,
        std::vector<TmMeshComponent>, std::vector<Tumbra::TmHullComponent>,
        std::vector<TmConvexMeshComponent>, Tumbra::TmCookConvexMeshComponents,
        TmConvexDecompositionComponent, Tumbra::TmTaperedCapsuleComponent,
        TmDrawableChangedComponent, TmMeshChangedComponent, Tumbra::TmScaleChangedComponent,
        TmCurrentFrame, TmDrawableComponent, Tumbra::TmRenderDrawableComponent,
        Tumbra::TmConstraintDrawableComponent, TmDriveDrawableComponent, TmLimitDrawableComponent,
        TmSelectableComponent, Tumbra::Physics::DynamicBodySlot, Tumbra::Physics::MaterialSlot,
        Tumbra::Physics::D6JointSlot, Tumbra::Physics::ShapeListSlot, Tumbra::ConvexMeshList>();
    ConstructionOrder::gHeard.clear();
    const entity m = make(TmArchetype::kMarker, "fresh");
    EXPECT_EQ(ConstructionOrder::gHeard, order);

    const auto& shape = get<TmGeometryDescriptionComponent>(m);
    const auto& joint = get<TmJointComponent>(m);
    const auto& limit = get<TmLimitComponent>(m);
    const auto& drive = get<TmDriveComponent>(m);
    const auto& rigid = get<TmRigidComponent>(m);
    const auto& mesh = get<TmMeshChangedComponent>(m);
    const Field fields[] = {
        {"shape.type (sphere)", double(shape.type), 1.0},
        {"shape.radius", shape.radius, 1.0},
        {"shape.vertexLimit", double(shape.vertexLimit), 255.0},
        {"joint.parent is null", double(joint.parent == Tumbra::ecs::null), 1.0},
        {"joint.child is null", double(joint.child == Tumbra::ecs::null), 1.0},
        {"joint.disableCollision", double(joint.disableCollision), 1.0},
        {"limit.enabled", double(limit.enabled), 1.0},
        {"limit.x", limit.x, -1.0},
        {"limit.y", limit.y, -1.0},
        {"limit.z", limit.z, -1.0},
        {"limit.twist", limit.twist, -1.0},
        {"limit.swing1", limit.swing1, -1.0},
        {"limit.swing2", limit.swing2, -1.0},
        {"drive.worldspace", double(drive.worldspace), 1.0},
        {"drive.linearStiffness", drive.linearStiffness, 10000.0},
        {"drive.angularStiffness", drive.angularStiffness, 100000.0},
        {"drive.linearDamping", drive.linearDamping, 1000.0},
        {"drive.angularDamping", drive.angularDamping, 10000.0},
        {"rigid.contactCombineMode", double(rigid.contactCombineMode), 2.0},
        {"rigid.restitution", rigid.restitution, 0.1f},
        {"rigid.maxDepenetrationVelocity", rigid.maxDepenetrationVelocity, -1.0},
        {"joint changed", double(get<TmJointChangedComponent>(m).value), 1.0},
        {"drawable changed", double(get<TmDrawableChangedComponent>(m).value), 1.0},
        {"scale changed", double(get<Tumbra::TmScaleChangedComponent>(m).value), 1.0},
        {"mesh changed for physics", double(mesh.physics), 1.0},
        {"mesh changed for drawing", double(mesh.render), 0.0},
        {"limit colour 0 green", get<Tumbra::TmLimitUIComponent>(m).color0.g, 1.0},
        {"limit colour 1 red", get<Tumbra::TmLimitUIComponent>(m).color1.r, 1.0},
        {"field seed", double(get<TmFieldComponent>(m).seed), 1515.0},
        {"tapered spheres per radius",
         double(get<Tumbra::TmTaperedCapsuleComponent>(m).spheresPerRadius), 2.0},
        {"body slot empty", double(!get<Tumbra::Physics::DynamicBodySlot>(m)), 1.0},
        {"icon",
         double(TmGlobals->get<Tumbra::TmArchetypeRegistry>().get(TmArchetype::kMarker)->getIcon()),
         double(18 + 24 * 65536)},
    };
    for (const Field& field : fields) EXPECT_EQ(field.actual, field.expected) << field.name;
}

TEST_F(MarkerArchetype, TheScaleGivesTheAbsoluteScaleAndMatrixAndFlagsTheShape) {
    get<TmDrawableChangedComponent>(solver).value = false;
    get<TmMeshChangedComponent>(marker) = {false, false};
    get<Tumbra::TmScaleChangedComponent>(marker).value = false;
    get<TmDrawableChangedComponent>(marker).value = false;
    TmRegistry.patch<TmScaleComponent>(marker, [](TmScaleComponent& scale) {
        scale.value = {0, -2, 3};
    });
    const TmScaleComponent& scale = get<TmScaleComponent>(marker);
    EXPECT_EQ(scale.absolute, Vector3d(0.0001, 2, 3));
    Tumbra::Math::Matrix4d expected(1.0);
    expected[0][0] = 0.0;
    expected[1][1] = -2.0;
    expected[2][2] = 3.0;
    EXPECT_EQ(scale.matrix, expected);
    EXPECT_TRUE(get<TmDrawableChangedComponent>(solver).value);
    EXPECT_TRUE(get<TmDrawableChangedComponent>(marker).value);
    EXPECT_TRUE(get<Tumbra::TmScaleChangedComponent>(marker).value);
    EXPECT_TRUE(get<TmMeshChangedComponent>(marker).physics);
    EXPECT_TRUE(get<TmMeshChangedComponent>(marker).render);

    // The solver's scale is no marker's.
    get<TmScaleComponent>(solver).absolute = Vector3d(5.0);
    TmRegistry.replace<TmScaleComponent>(solver, Vector3d(2.0), Vector3d(5.0));
    EXPECT_EQ(get<TmScaleComponent>(solver).absolute, Vector3d(5.0));
}

TEST_F(MarkerArchetype, TheParentMarkerConnectionParentsOnlyToAMarker) {
    const entity upper = member("upper");
    ASSERT_EQ(TmStatus::kSuccess, Scene::connect(upper, "parentMarker", marker, "parentMarker"));
    EXPECT_EQ(Scene::getParent(marker), upper);
    ASSERT_EQ(TmStatus::kSuccess, Scene::disconnect(upper, "parentMarker", marker, "parentMarker"));
    EXPECT_EQ(Scene::getParent(marker), Tumbra::ecs::null);
    ASSERT_EQ(TmStatus::kSuccess, Scene::connect(solver, "activeTrack", marker, "parentMarker"));
    EXPECT_EQ(Scene::getParent(marker), Tumbra::ecs::null) << "a solver is no parent marker";
}

TEST_F(MarkerArchetype, EitherGeometryInputSwitchesCookingOnAndItsLossOff) {
    const entity source = member("source");
    ASSERT_EQ(TmStatus::kSuccess, host.setBoolean(marker, "cookInputGeometry", false, false));
    ASSERT_EQ(TmStatus::kSuccess,
              Scene::connect(source, "outputGeometry", marker, "inputGeometry"));
    EXPECT_TRUE(host.getBoolean(marker, "cookInputGeometry"));
    ASSERT_EQ(TmStatus::kSuccess, Scene::connect(source, "outputGeometry", marker, "hardGeometry"));
    ASSERT_EQ(TmStatus::kSuccess,
              Scene::disconnect(source, "outputGeometry", marker, "inputGeometry"));
    EXPECT_FALSE(host.getBoolean(marker, "cookInputGeometry")) << "even with the hard geometry";
}

TEST_F(MarkerArchetype, AParentChangeFlagsEverySolverAndContainer) {
    const entity other = make(TmArchetype::kSolver, "other");
    const entity group = make(TmArchetype::kGroup, "group");
    for (const entity s : {solver, other}) get<Tumbra::TmRootChangedComponent>(s).value = false;
    for (const entity c : {solver, other, group}) get<TmMembersChangedComponent>(c).value = false;
    get<TmJointChangedComponent>(marker).value = false;
    get<TmDrawableChangedComponent>(marker).value = false;
    const entity upper = member("upper");
    ASSERT_EQ(TmStatus::kSuccess, Scene::setParent(marker, upper));
    EXPECT_TRUE(get<TmJointChangedComponent>(marker).value);
    EXPECT_TRUE(get<TmDrawableChangedComponent>(marker).value);
    for (const entity s : {solver, other})
        EXPECT_TRUE(get<Tumbra::TmRootChangedComponent>(s).value);
    for (const entity c : {solver, other, group})
        EXPECT_TRUE(get<TmMembersChangedComponent>(c).value);
}

TEST_F(MarkerArchetype, ASoftRemovalFlagsTheJoint) {
    get<TmJointChangedComponent>(marker).value = false;
    TmRegistry.replace<TmRemovedComponent>(marker, true);
    EXPECT_TRUE(get<TmJointChangedComponent>(marker).value);
}

}  // namespace
