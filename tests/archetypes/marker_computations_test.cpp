#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "archetypes/marker/marker.h"
#include "core/components/change_flags.h"
#include "core/components/contact_point_info.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/joint_animation.h"
#include "core/components/joint_component.h"
#include "core/components/kinematic_component.h"
#include "core/components/limit_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/pivot_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/math/transform.h"
#include "marker_fixture.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/hierarchy/parenting.h"
#include "scene/properties/property.h"
#include "scene/properties/property_values.h"

namespace {

using Tumbra::ecs::entity;

using Tumbra::TmMarker;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
namespace Scene = Tumbra::Scene;

using MarkerComputations = MarkerFixture;

TEST_F(MarkerComputations, TheInitialStateClampsWhatItReads) {
    auto ui = [](entity e) -> TmMarkerUIComponent& {
        return TmRegistry.get<TmMarkerUIComponent>(e);
    };
    auto rigid = [](entity e) -> TmRigidComponent& { return TmRegistry.get<TmRigidComponent>(e); };
    const std::vector<ClampCase> cases = {
        {"mass 0.001", [](TmPropertyBlock& b) { b.setScalar("mass", 0.001); },
         [&](entity e) { return ui(e).mass; }, 0.01f},
        {"mass 2.5", [](TmPropertyBlock& b) { b.setScalar("mass", 2.5); },
         [&](entity e) { return ui(e).mass; }, 2.5},
        {"collisionGroup 300", [](TmPropertyBlock& b) { b.setInteger("collisionGroup", 300); },
         [&](entity e) { return ui(e).collisionGroup; }, 255},
        {"collisionGroup -7", [](TmPropertyBlock& b) { b.setInteger("collisionGroup", -7); },
         [&](entity e) { return ui(e).collisionGroup; }, -1},
        {"collisionGroup 12", [](TmPropertyBlock& b) { b.setInteger("collisionGroup", 12); },
         [&](entity e) { return ui(e).collisionGroup; }, 12},
        {"positionIterations 1000",
         [](TmPropertyBlock& b) { b.setInteger("positionIterations", 1000); },
         [&](entity e) { return rigid(e).positionIterations; }, 255},
        {"velocityIterations 300",
         [](TmPropertyBlock& b) { b.setInteger("velocityIterations", 300); },
         [&](entity e) { return rigid(e).velocityIterations; }, 255},
        {"thickness -1", [](TmPropertyBlock& b) { b.setScalar("thickness", -1.0); },
         [&](entity e) { return rigid(e).thickness; }, 0.0},
        {"influence 2", [](TmPropertyBlock& b) { b.setScalar("influence", 2.0); },
         [](entity e) { return TmRegistry.get<TmJointAnimation>(e).influence; }, 1.0},
        {"influence -1", [](TmPropertyBlock& b) { b.setScalar("influence", -1.0); },
         [](entity e) { return TmRegistry.get<TmJointAnimation>(e).influence; }, 0.0},
        {"angularMass of the schema (-1)", [](TmPropertyBlock&) {},
         [&](entity e) { return ui(e).angularMass.y; }, 0.001},
        {"airDensity 0 stops the linear damping",
         [](TmPropertyBlock& b) {
             b.setScalar("airDensity", 0.0);
             b.setScalar("linearDamping", 3.0);
         },
         [&](entity e) { return rigid(e).linearDamping; }, 0.0},
        {"airDensity 0 stops the angular damping",
         [](TmPropertyBlock& b) {
             b.setScalar("airDensity", 0.0);
             b.setScalar("angularDamping", 3.0);
         },
         [&](entity e) { return rigid(e).angularDamping; }, 0.0},
        {"airDensity 2 times linearDamping 3",
         [](TmPropertyBlock& b) {
             b.setScalar("airDensity", 2.0);
             b.setScalar("linearDamping", 3.0);
         },
         [&](entity e) { return rigid(e).linearDamping; }, 6.0},
        {"density is custom", [](TmPropertyBlock&) {},
         [&](entity e) { return double(rigid(e).densityType); }, 6.0},
        {"driveSpringType 0 is a force spring",
         [](TmPropertyBlock& b) { b.setEnum("driveSpringType", 0); },
         [](entity e) { return TmRegistry.get<TmDriveComponent>(e).acceleration; }, 0.0},
        {"rotatePivot times the scale, axis by axis",
         [](TmPropertyBlock& b) {
             b.setLinear3("rotatePivot", Vector3d(1, 2, 3));
             TmRegistry.get<TmScaleComponent>(b.entity).value = Vector3d(1, 2, 1);
         },
         [](entity e) { return TmRegistry.get<TmPivotComponent>(e).rotatePivot.y; }, 4.0},
        {"drawScale times the mean scale",
         [](TmPropertyBlock& b) { b.setScalar("drawScale", 2.0); },
         [](entity e) { return TmRegistry.get<TmDrawableComponent>(e).drawScale; }, 2.0},
    };
    expectClamps(cases, &TmMarker::computeInitialState);
}

TEST_F(MarkerComputations, TheInitialStateEmptiesTheContacts) {
    TmRegistry.get<std::vector<TmContactPointInfo>>(marker).push_back({});
    TmMarker::computeInitialState(marker);
    EXPECT_TRUE(TmRegistry.get<std::vector<TmContactPointInfo>>(marker).empty());
}

TEST_F(MarkerComputations, TheRuntimeStateReadsWhatMayBeAnimated) {
    block(marker).setScalar("contactStiffness", 2.0);
    block(marker).setScalar("influence", 0.25);
    block(marker).setEnum("linearMotion", 2);
    block(marker).setScalar("airDensity", 0.5);
    block(marker).setScalar("angularDamping", 4.0);
    TmMarker::computeRuntimeState(marker);
    EXPECT_EQ(get<TmRigidComponent>(marker).contactStiffness, 2.0f);
    EXPECT_EQ(get<TmJointAnimation>(marker).influence, 0.25f);
    EXPECT_EQ(get<TmMarkerUIComponent>(marker).linearMotion, TmMotion::kFree);
    EXPECT_EQ(get<TmRigidComponent>(marker).angularDamping, 2.0f);
}

TEST_F(MarkerComputations, TheLimitStateFollowsTheParentAndTheRange) {
    const entity upper = member("upper");
    ASSERT_EQ(TmStatus::kSuccess, Scene::setParent(marker, upper));
    block(marker).setAngular3("limitRange", TmEulerRotation{0.5, -1.0, 0.2});
    get<TmJointChangedComponent>(marker).value = false;
    TmMarker::computeLimitState(marker);
    const TmLimitComponent& limit = get<TmLimitComponent>(marker);
    EXPECT_TRUE(limit.enabled);
    EXPECT_EQ(limit.twist, 0.5f);
    EXPECT_EQ(limit.swing1, -1.0f);
    EXPECT_EQ(limit.swing2, 0.2f);
    EXPECT_EQ(get<TmJointComponent>(marker).parent, upper);
    EXPECT_EQ(get<TmJointComponent>(marker).child, marker);
    EXPECT_TRUE(get<TmJointChangedComponent>(marker).value);

    // A root: no joint unless it uses the root stiffness, no limit either way.
    for (const bool useRootStiffness : {false, true}) {
        SCOPED_TRACE(useRootStiffness ? "root stiffness" : "no root stiffness");
        block(upper).setBoolean("useRootStiffness", useRootStiffness);
        TmMarker::computeLimitState(upper);
        EXPECT_FALSE(get<TmLimitComponent>(upper).enabled);
        EXPECT_EQ(get<TmJointComponent>(upper).child,
                  useRootStiffness ? upper : entity(Tumbra::ecs::null));
        EXPECT_EQ(get<TmJointComponent>(upper).parent, entity(Tumbra::ecs::null));
    }
}

int gShapeDescriptions = 0;
void onShapeDescribed(Tumbra::ecs::registry&, entity) {
    ++gShapeDescriptions;
}

TEST_F(MarkerComputations, AScaledInputMatrixGivesTheScaleAndANewMeshState) {
    gShapeDescriptions = 0;
    TmRegistry.on_update<TmGeometryDescriptionComponent>().connect<&onShapeDescribed>();
    Matrix4d input = Tumbra::Math::translationMatrix(Vector3d(1, 2, 3));
    for (int axis = 0; axis < 3; ++axis) input[axis][axis] = 2.0;
    block(marker).setMatrix("inputMatrix", input);
    block(marker).setLinear("shapeRadius", 3.0);
    TmMarker::computeTransformState(marker);
    const Matrix4d pose = Tumbra::Math::translationMatrix(Vector3d(1, 2, 3));
    EXPECT_EQ(get<TmKinematicComponent>(marker).matrix, pose);
    EXPECT_EQ(get<TmDriveComponent>(marker).target, pose);
    EXPECT_EQ(get<TmScaleComponent>(marker).value, Vector3d(2.0));
    EXPECT_EQ(get<TmScaleComponent>(marker).absolute, Vector3d(2.0));
    EXPECT_EQ(get<TmScaleComponent>(marker).matrix[1][1], 2.0);
    EXPECT_EQ(gShapeDescriptions, 1);
    EXPECT_EQ(get<TmGeometryDescriptionComponent>(marker).radius, 3.0f);

    // The same matrix again moves the pose only.
    input[3] = Tumbra::Math::Vector4d(4, 5, 6, 1);
    get<Tumbra::TmScaleChangedComponent>(marker).value = false;
    block(marker).setMatrix("inputMatrix", input);
    TmMarker::computeTransformState(marker);
    EXPECT_EQ(get<TmKinematicComponent>(marker).matrix[3], Tumbra::Math::Vector4d(4, 5, 6, 1));
    EXPECT_EQ(get<TmDriveComponent>(marker).target[3], Tumbra::Math::Vector4d(4, 5, 6, 1));
    EXPECT_EQ(gShapeDescriptions, 1);
    EXPECT_FALSE(get<Tumbra::TmScaleChangedComponent>(marker).value);
}

/// The value a property holds, read without evaluating anything.
int stored(entity e, const char* name) {
    return static_cast<const TmIntegerProperty*>(
               TmRegistry.get<TmPropertyBlock>(e).findProperty(name))
        ->value();
}

/// Computes the property through the marker's archetype object.
TmStatus computeProperty(entity e, const char* name, Tumbra::Host::Interface& host) {
    const Tumbra::TmArchetypeBase* object =
        TmGlobals->get<Tumbra::TmArchetypeRegistry>().get(TmArchetype::kMarker);
    return object->compute(e, TmRegistry.get<TmPropertyBlock>(e).findProperty(name), &host);
}

TEST_F(MarkerComputations, EachStateStoresItsValueAndAnswers) {
    struct Case {
        const char* property;
        TmStatus status;
        int stored;
    };
    const int self = static_cast<int>(Tumbra::ecs::to_integral(marker));
    const Case cases[] = {
        {"limitState", TmStatus::kIgnored, 5},     {"meshState", TmStatus::kSuccess, 0},
        {"transformState", TmStatus::kSuccess, 0}, {"initialState", TmStatus::kSuccess, 0},
        {"runtimeState", TmStatus::kSuccess, 0},   {"startState", TmStatus::kSuccess, self},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(computeProperty(marker, c.property, host), c.status) << c.property;
        EXPECT_EQ(stored(marker, c.property), c.stored) << c.property;
    }
    EXPECT_EQ(computeProperty(marker, "mass", host), TmStatus::kIgnored);
}

TEST_F(MarkerComputations, ADisabledMarkerComputesNoStartState) {
    block(marker).setBoolean("enabled", false);
    get<TmJointChangedComponent>(marker).value = false;
    EXPECT_EQ(computeProperty(marker, "startState", host), TmStatus::kIgnored);
    EXPECT_EQ(stored(marker, "startState"), -1);
    EXPECT_FALSE(get<TmJointChangedComponent>(marker).value) << "no state was pulled";
}

TEST_F(MarkerComputations, TheStartStatePullsTheOtherStatesThroughTheGraph) {
    block(marker).setScalar("mass", 0.001);
    block(marker).setInteger("collisionGroup", 300);
    EXPECT_EQ(host.getInteger(marker, "startState"), int(Tumbra::ecs::to_integral(marker)));
    EXPECT_EQ(get<TmMarkerUIComponent>(marker).mass, 0.01f);
    EXPECT_EQ(get<TmMarkerUIComponent>(marker).collisionGroup, 255);
    EXPECT_EQ(stored(marker, "limitState"), 5);
}

TEST_F(MarkerComputations, TheOutputGeometryPacksTheCookedPieces) {
    TmPropertyBlock& properties = block(marker);
    EXPECT_EQ(computeProperty(marker, "outputGeometry", host), TmStatus::kIgnored);
    EXPECT_TRUE(properties.getMesh("outputGeometry").vertices.empty());

    TmMesh stored;
    stored.vertices = {Vector3d(1, 1, 1)};
    properties.setMesh("outputGeometry", stored);
    EXPECT_EQ(computeProperty(marker, "outputGeometry", host), TmStatus::kSuccess);
    EXPECT_EQ(properties.getMesh("outputGeometry"), stored) << "a stored mesh is kept";

    TmConvexMeshComponent tetra;
    tetra.vertices = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)};
    tetra.indices = {0, 1, 2, 0, 1, 3};
    tetra.convexIndices = {0, 1, 2, 0, 1, 3};
    tetra.convexPolyVerts = {3, 3};
    tetra.convexPlanes = {{0, 0, -1, 0}, {0, -1, 0, 0}};
    TmConvexMeshComponent hard = tetra;
    hard.hard = true;
    get<std::vector<TmConvexMeshComponent>>(marker) = {tetra, hard};
    EXPECT_EQ(computeProperty(marker, "outputGeometry", host), TmStatus::kSuccess);
    const TmMesh& packed = properties.getMesh("outputGeometry");
    EXPECT_EQ(packed.vertices.size(), 8u);
    EXPECT_EQ(packed.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 1, 3, 4, 5, 6, 4, 5, 7}));
    EXPECT_EQ(packed.vertexChunks, (std::vector<std::uint32_t>{4, 4}));
    EXPECT_EQ(packed.hard, (std::vector<bool>{false, true}));
    EXPECT_EQ(packed.convexIndices, packed.indices);
    EXPECT_EQ(packed.convexPolyVerts, (std::vector<std::uint32_t>{3, 3, 3, 3}));
    EXPECT_EQ(packed.convexPlanes.size(), 4u);
}

}  // namespace
