#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cluster_fixture.h"
#include "cluster_meshes.h"
#include "core/components/change_flags.h"
#include "core/components/children_component.h"
#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/components/color_component.h"
#include "core/components/contact_point_info.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/input_meshes.h"
#include "core/components/kinematic_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/origin_component.h"
#include "core/components/parent_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/ecs/construction_order.h"
#include "core/math/transform.h"
#include "scene/connections/member_caches.h"
#include "scene/properties/property_values.h"

namespace {

using Tumbra::ecs::entity;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::scalingMatrix;
using Tumbra::Math::translationMatrix;
using Tumbra::Math::Vector3d;

using ClusterArchetype = ClusterFixture;

int stored(entity e, const char* name) {
    return static_cast<const TmIntegerProperty*>(
               TmRegistry.get<TmPropertyBlock>(e).findProperty(name))
        ->value();
}

TEST_F(ClusterArchetype, CreatesItsComponentsInOrder) {
    const std::vector<std::string> order = ConstructionOrder::watch<
        TmParentComponent, TmChildrenComponent, TmScaleComponent, TmSceneComponent,
        TmGroupComponent, TmRestComponent, TmOriginComponent, TmInputMeshComponent,
        TmKinematicComponent, TmRigidComponent, TmClusterPieces, TmClusterConstraints,
        std::vector<TmContactPointInfo>, TmColorComponent, TmDrawableComponent,
        Tumbra::TmRenderDrawableComponent, TmDrawableChangedComponent,
        Tumbra::TmScaleChangedComponent, TmMeshChangedComponent, TmSelectableComponent>();
    ConstructionOrder::gHeard.clear();
    const entity e = make(TmArchetype::kCluster, "fresh");
    EXPECT_EQ(ConstructionOrder::gHeard, order);
    EXPECT_TRUE(get<TmMeshChangedComponent>(e).render);
    EXPECT_TRUE(get<TmMeshChangedComponent>(e).physics);
    EXPECT_EQ(get<TmClusterConstraints>(e).breakMethod, TmBreakMethod::kImpulse);
}

TEST_F(ClusterArchetype, EachStateStoresZeroAndAnswers) {
    const entity e = cluster("states", ClusterMeshes::cubeStack(1.0));
    for (const char* state : {"meshState", "transformState", "startState"}) {
        EXPECT_EQ(compute(e, state), TmStatus::kSuccess) << state;
        EXPECT_EQ(stored(e, state), 0) << state;
    }
    EXPECT_EQ(compute(e, "outputMatrix"), TmStatus::kIgnored);
    EXPECT_EQ(get<TmClusterPieces>(e).count, 8u) << "the start state pulled the split";
}

TEST_F(ClusterArchetype, ADisabledClusterAnswersItsStartStateUntouched) {
    const entity e = cluster("off", ClusterMeshes::cubeStack(1.0));
    block(e).setBoolean("enabled", false);
    block(e).setScalar("glueStrength", 3.0);
    EXPECT_EQ(compute(e, "startState"), TmStatus::kSuccess);
    EXPECT_EQ(stored(e, "startState"), -1);
    EXPECT_EQ(get<TmClusterConstraints>(e).glueStrength, 0.0f);
    EXPECT_EQ(get<TmClusterPieces>(e).count, 0u);
}

TEST_F(ClusterArchetype, AUniformRescaleKeepsThePiecesAndOtherScalesSplitAgain) {
    const entity e = cluster("rescaled", ClusterMeshes::cubeStack(1.0));
    const Matrix4d at = translationMatrix(Vector3d(0, 3, 0));
    block(e).setMatrix("inputMatrix", at);
    EXPECT_EQ(compute(e, "transformState"), TmStatus::kSuccess);
    split(e);
    auto& pieces = get<TmClusterPieces>(e);
    ASSERT_EQ(pieces.count, 8u);
    const Vector3d centroid = pieces.centroids[7];
    get<TmMeshChangedComponent>(e).physics = false;

    block(e).setMatrix("inputMatrix", at * scalingMatrix(Vector3d(2.0)));
    EXPECT_EQ(compute(e, "transformState"), TmStatus::kSuccess);
    EXPECT_EQ(pieces.scale, Vector3d(2.0));
    EXPECT_EQ(pieces.splitScale, Vector3d(1.0)) << "not split again";
    EXPECT_EQ(pieces.centroids[7], centroid);
    EXPECT_EQ(pieces.restMatrices[7], at * translationMatrix(centroid * 2.0));
    EXPECT_EQ(pieces.matrices[7], pieces.restMatrices[7]);
    EXPECT_TRUE(get<TmMeshChangedComponent>(e).physics);
    EXPECT_EQ(get<TmKinematicComponent>(e).matrix, at);
    EXPECT_EQ(get<TmScaleComponent>(e).value, Vector3d(2.0));

    block(e).setMatrix("inputMatrix", at * scalingMatrix(Vector3d(2, 1, 1)));
    EXPECT_EQ(compute(e, "transformState"), TmStatus::kSuccess);
    EXPECT_EQ(pieces.splitScale, Vector3d(2, 1, 1)) << "split again";
    EXPECT_EQ(pieces.scale, Vector3d(1.0));
    EXPECT_EQ(pieces.centroids[7], centroid * Vector3d(2, 1, 1));

    block(e).setMatrix("inputMatrix", scalingMatrix(Vector3d(0.0)));
    EXPECT_EQ(compute(e, "transformState"), TmStatus::kSuccess);
    EXPECT_EQ(get<TmScaleComponent>(e).value, Vector3d(2, 1, 1)) << "a zero scale is not stored";
}

TEST_F(ClusterArchetype, SelfCollisionDecidesTheCollisionGroup) {
    const entity a = cluster("a", ClusterMeshes::cubeStack(1.0));
    const entity b = cluster("b", ClusterMeshes::cubeStack(1.0));
    for (const bool self : {false, true}) {
        for (const entity e : {a, b}) {
            block(e).setBoolean("selfCollide", self);
            EXPECT_EQ(compute(e, "startState"), TmStatus::kSuccess);
        }
        const std::int32_t groupA = get<TmRigidComponent>(a).collisionGroup;
        const std::int32_t groupB = get<TmRigidComponent>(b).collisionGroup;
        if (self) {
            EXPECT_EQ(groupA, 0);
            EXPECT_EQ(groupB, 0);
        } else {
            EXPECT_EQ(groupA, std::int32_t(Tumbra::ecs::to_index(a)) + 256);
            EXPECT_EQ(groupB, std::int32_t(Tumbra::ecs::to_index(b)) + 256);
            EXPECT_NE(groupA, groupB);
        }
    }
}

TEST_F(ClusterArchetype, TheStartStateStoresGlueAndTheMaterialOnlyAtTheStartFrame) {
    const entity e = cluster("glued", ClusterMeshes::cubeStack(1.0));
    block(e).setScalar("glueStrength", 4.0);
    block(e).setScalar("glueDistance", 0.5);
    block(e).setEnum("breakMethod", 0);
    block(e).setBoolean("propagateBreakage", false);
    block(e).setBoolean("kinematic", true);
    block(e).setScalar("hueShift", 45.0);
    block(e).setColor("color", TmColor(1.0f, 0.0f, 0.0f, 1.0f));
    block(e).setScalar("thickness", 0.5);
    get<std::vector<TmContactPointInfo>>(e).emplace_back();
    EXPECT_EQ(compute(e, "startState"), TmStatus::kSuccess);
    const auto& glue = get<TmClusterConstraints>(e);
    EXPECT_EQ(glue.glueStrength, 4.0f);
    EXPECT_EQ(glue.glueDistance, 0.5f);
    EXPECT_EQ(glue.breakMethod, TmBreakMethod::kForce);
    EXPECT_FALSE(glue.propagateBreakage);
    EXPECT_TRUE(get<TmRigidComponent>(e).kinematic);
    EXPECT_EQ(get<TmClusterPieces>(e).hueShift, 45.0f);
    EXPECT_EQ(get<TmColorComponent>(e).value, TmColor(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(get<std::vector<TmContactPointInfo>>(e).empty());
    EXPECT_EQ(get<TmRigidComponent>(e).thickness, 0.5f);
    EXPECT_FLOAT_EQ(get<TmClusterPieces>(e).friction[0], 0.6f);

    host.setRelativeFrame(5);
    block(e).setScalar("friction", 0.2);
    block(e).setScalar("thickness", 0.1);
    EXPECT_EQ(compute(e, "startState"), TmStatus::kSuccess);
    EXPECT_FLOAT_EQ(get<TmClusterPieces>(e).friction[0], 0.6f) << "kept from the start frame";
    EXPECT_EQ(get<TmRigidComponent>(e).thickness, 0.5f);
    host.setRelativeFrame(0);
    EXPECT_EQ(compute(e, "startState"), TmStatus::kSuccess);
    EXPECT_FLOAT_EQ(get<TmClusterPieces>(e).friction[0], 0.2f);
}

TEST_F(ClusterArchetype, PhysicalPropertiesAskForARebuild) {
    struct Case {
        const char* property;
        bool rebuild;
    };
    const entity e = cluster("flags", ClusterMeshes::cubeStack(1.0));
    const Case cases[] = {{"friction", true},         {"glueStrength", true},
                          {"contactStiffness", true}, {"densityCustom", true},
                          {"hueShift", false},        {"kinematic", false}};
    for (const Case& c : cases) {
        get<TmMeshChangedComponent>(e).physics = false;
        if (std::string(c.property) == "kinematic")
            EXPECT_EQ(host.setBoolean(e, c.property, true, false), TmStatus::kSuccess);
        else
            EXPECT_EQ(host.setScalar(e, c.property, 0.25, false), TmStatus::kSuccess);
        EXPECT_EQ(get<TmMeshChangedComponent>(e).physics, c.rebuild) << c.property;
    }
    get<TmMeshChangedComponent>(e).physics = false;
    EXPECT_EQ(host.setColor(e, "color", TmColor(0.1f, 0.2f, 0.3f, 1.0f), false),
              TmStatus::kSuccess);
    EXPECT_FALSE(get<TmMeshChangedComponent>(e).physics) << "color";
}

}  // namespace
