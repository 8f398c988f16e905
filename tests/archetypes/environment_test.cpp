#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "archetype_checks.h"
#include "archetypes/piece/piece.h"
#include "core/components/change_flags.h"
#include "core/components/collision_group_component.h"
#include "core/components/color_component.h"
#include "core/components/contact_point_info.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/environment_ui_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/mesh_component.h"
#include "core/components/order_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "scene/states/entity_state.h"
#include "simulation/rigid/rigid_fixture.h"

namespace {

using namespace ArchetypeChecks;
namespace Physics = Tumbra::Physics;

class EnvironmentArchetype : public RigidFixture {
protected:
    template <typename T>
    static T& get(entity e) {
        return TmRegistry.get<T>(e);
    }

    /// A square of half size 10 through the origin, facing up.
    static TmMesh square() {
        TmMesh mesh;
        for (const auto& [x, z] : {std::pair{-10, -10}, {10, -10}, {10, 10}, {-10, 10}})
            mesh.vertices.emplace_back(x, 0, z);
        mesh.indices = {0, 2, 1, 0, 3, 2};
        return mesh;
    }

    static const Physics::TriangleMeshSlot& cooked(entity e) {
        return get<Physics::TriangleMeshSlot>(e);
    }
};

TEST_F(EnvironmentArchetype, CreatesItsComponentsInOrderWithTheirCreationValues) {
    const entity e =
        createsInOrder<TmExportComponent, TmOrderComponent, TmScaleComponent, TmRigidComponent,
                       std::vector<TmContactPointInfo>, TmSceneComponent, TmRestComponent,
                       TmMeshComponent, TmMeshChangedComponent, TmDrawableChangedComponent,
                       Tumbra::TmScaleChangedComponent, TmEnvironmentUIComponent,
                       TmSelectableComponent, Physics::ShapeSlot, Physics::TriangleMeshSlot,
                       Physics::StaticBodySlot, Physics::MaterialSlot>(TmArchetype::kEnvironment,
                                                                       "fresh");
    const auto& rigid = get<TmRigidComponent>(e);
    expectFields({
        {"rigid as a marker's: friction", rigid.friction, 0.8f},
        {"rigid as a marker's: collisionGroup", double(rigid.collisionGroup), -1.0},
        {"scale", get<TmScaleComponent>(e).absolute.y, 1.0},
        {"mesh empty", double(get<TmMeshComponent>(e).vertices.size()), 0.0},
        {"mesh changed for physics", double(get<TmMeshChangedComponent>(e).physics), 0.0},
        {"mesh changed for drawing", double(get<TmMeshChangedComponent>(e).render), 0.0},
        {"drawable changed", double(get<TmDrawableChangedComponent>(e).value), 0.0},
        {"scale changed", double(get<Tumbra::TmScaleChangedComponent>(e).value), 0.0},
        {"environment mark", double(get<TmEnvironmentUIComponent>(e).value), 1.0},
        {"triangle mesh slot empty", double(!cooked(e)), 1.0},
        {"static body slot empty", double(!get<Physics::StaticBodySlot>(e)), 1.0},
    });
}

TEST_F(EnvironmentArchetype, TheStartStateClampsTheMaterialAndIterations) {
    struct Case {
        const char* property;
        int value;
        double (*read)(const TmRigidComponent&);
        double expected;
    };
    const auto group = [](const TmRigidComponent& r) { return double(r.collisionGroup); };
    const auto position = [](const TmRigidComponent& r) { return double(r.positionIterations); };
    const auto velocity = [](const TmRigidComponent& r) { return double(r.velocityIterations); };
    const Case cases[] = {
        {"collisionGroup", -1, group, 0},
        {"collisionGroup", 300, group, 255},
        {"collisionGroup", 7, group, 7},
        {"positionIterations", -1, position, 0},
        {"positionIterations", 300, position, 255},
        {"velocityIterations", -1, velocity, 0},
        {"velocityIterations", 4, velocity, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.property << " " << c.value);
        const entity e = make(TmArchetype::kEnvironment, "ground");
        block(e).setInteger(c.property, c.value);
        EXPECT_EQ(compute(e, "startState", host), TmStatus::kSuccess);
        EXPECT_EQ(stored(e, "startState"), 0);
        EXPECT_EQ(c.read(get<TmRigidComponent>(e)), c.expected);
    }
    const entity e = make(TmArchetype::kEnvironment, "material");
    block(e).setScalar("friction", 0.3);
    block(e).setScalar("restitution", 1.5);
    block(e).setScalar("thickness", 0.1);
    EXPECT_EQ(compute(e, "startState", host), TmStatus::kSuccess);
    const auto& rigid = get<TmRigidComponent>(e);
    EXPECT_EQ(rigid.friction, 0.3f);
    EXPECT_EQ(rigid.restitution, 1.5f);
    EXPECT_EQ(rigid.thickness, 0.1f);
    EXPECT_FALSE(rigid.useSceneScaleForThickness);
    EXPECT_EQ(compute(e, "friction", host), TmStatus::kIgnored);
}

TEST_F(EnvironmentArchetype, ADisabledEnvironmentKeepsItsLastMeshAndMaterial) {
    const entity e = make(TmArchetype::kEnvironment, "ground");
    block(e).setMesh("inputGeometry", square());
    block(e).setScalar("friction", 0.3);
    EXPECT_EQ(compute(e, "startState", host), TmStatus::kSuccess);
    const Physics::TriangleMesh* first = cooked(e).get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->triangleCount(), 2u);

    block(e).setBoolean("enabled", false);
    block(e).setScalar("friction", 0.9);
    block(e).setMesh("inputGeometry", TmMesh{});
    EXPECT_EQ(compute(e, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(cooked(e).get(), first);
    EXPECT_EQ(get<TmMeshComponent>(e).vertices.size(), 4u);
    EXPECT_EQ(get<TmRigidComponent>(e).friction, 0.3f);
}

/// The environment is moved, then scaled, between scene rebuilds. Each start
/// state copies and cooks its mesh again; the mesh it replaces stays only
/// with the static body built from it, and goes with that body at the next
/// rebuild. A small box dropped from just above where the new ground is comes
/// to rest on it.
TEST_F(EnvironmentArchetype, ReCookingReleasesTheMeshItReplaces) {
    const entity ground = environment("ground");
    block(ground).setMesh("inputGeometry", square());
    ASSERT_EQ(host.getInteger(ground, "startState"), 0);
    const entity box = boxMarker("box", at(Vector3d(0, 50, 0)), Vector3d(4));
    reset();
    Updates<TmScaleComponent>::watch();

    struct Case {
        const char* name;
        Matrix4d placement;
        bool scaled;
        double boxX;  ///< over the ground only once it is scaled
        double halfSize;
    };
    Matrix4d scaled = Tumbra::Math::scalingMatrix(Vector3d(2));
    Tumbra::Math::setTranslation(scaled, Vector3d(0, -30, 0));
    const Case cases[] = {
        {"moved", at(Vector3d(0, -30, 0)), false, 0.0, 10.0},
        {"moved and scaled by 2", scaled, true, 15.0, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::weak_ptr<const Physics::TriangleMesh> previous = cooked(ground).shared();
        const int scales = Updates<TmScaleComponent>::heard;
        block(ground).setMatrix("inputGeometryMatrix", c.placement);
        ASSERT_EQ(host.getInteger(ground, "startState"), 0);

        EXPECT_EQ(Updates<TmScaleComponent>::heard - scales, c.scaled ? 1 : 0);
        EXPECT_EQ(get<TmScaleComponent>(ground).value, Vector3d(c.scaled ? 2.0 : 1.0));
        EXPECT_EQ(get<TmRestComponent>(ground).matrix, at(Vector3d(0, -30, 0)));
        EXPECT_EQ(get<TmMeshComponent>(ground).vertices, square().vertices);
        ASSERT_TRUE(cooked(ground));
        EXPECT_NE(cooked(ground).shared(), previous.lock());
        EXPECT_NEAR(cooked(ground)->shape()->getLocalAabbMax().x(), c.halfSize, 1e-6);
        EXPECT_EQ(previous.use_count(), 1) << "only the static body's shape keeps the old mesh";

        record(box, at(Vector3d(c.boxX, -20, 0)));
        reset();
        EXPECT_TRUE(previous.expired()) << "released with the body built from it";
        const auto& shapes = get<Physics::ShapeSlot>(ground);
        ASSERT_TRUE(shapes);
        EXPECT_EQ(shapes->record(0).source, cooked(ground).shared());
        step(480);
        EXPECT_NEAR(body(box).pose().getOrigin().y(), -28.0, 0.5) << "at rest on the new ground";
    }
}

class PieceAndCollisionGroup : public EnvironmentArchetype {};

TEST_F(PieceAndCollisionGroup, APieceCreatesItsComponentsInOrderAndAnswersItsStartState) {
    const entity p = createsInOrder<
        TmParentComponent, TmChildrenComponent, TmKinematicComponent, Tumbra::TmTransformComponent,
        TmRestComponent, TmGeometryDescriptionComponent, TmScaleComponent, TmSceneComponent,
        TmGroupComponent, TmRigidComponent, std::vector<TmMeshComponent>,
        Tumbra::TmRigidStateComponent, TmColorComponent, std::vector<TmConvexMeshComponent>,
        std::vector<Tumbra::TmHullComponent>, TmFieldComponent, std::vector<TmContactPointInfo>,
        TmDrawableComponent, Tumbra::TmRenderDrawableComponent, TmDrawableChangedComponent,
        Tumbra::TmCookConvexMeshComponents>(TmArchetype::kPiece, "fresh");
    expectFields({
        {"drawable changed", double(get<TmDrawableChangedComponent>(p).value), 1.0},
        {"cook", double(get<Tumbra::TmCookConvexMeshComponents>(p).value), 0.0},
        {"shape as a marker's: sphere", double(get<TmGeometryDescriptionComponent>(p).type), 1.0},
        {"no physics slots", double(TmRegistry.any_of<Physics::DynamicBodySlot>(p)), 0.0},
    });
    EXPECT_EQ(compute(p, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(p, "startState"), 0);
    EXPECT_EQ(compute(p, "enabled", host), TmStatus::kIgnored);
}

TEST_F(PieceAndCollisionGroup, CollisionGroupsNumberThemselvesFrom10) {
    const entity first =
        createsInOrder<TmColorComponent, TmCollisionGroupComponent, TmCollisionGroupUIComponent,
                       TmDrawableComponent, TmDrawableChangedComponent, TmExportComponent,
                       Tumbra::TmExportMessageComponent, TmSelectableComponent>(
            TmArchetype::kCollisionGroup, "first");
    const entity second = make(TmArchetype::kCollisionGroup, "second");
    EXPECT_EQ(get<TmCollisionGroupComponent>(second).value, 11);
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::destroyNow(second));
    const entity third = make(TmArchetype::kCollisionGroup, "third");
    expectFields({
        {"first id", double(get<TmCollisionGroupComponent>(first).value), 10.0},
        {"third id (the second's is not given back)",
         double(get<TmCollisionGroupComponent>(third).value), 12.0},
        {"ui enabled", double(get<TmCollisionGroupUIComponent>(first).enabled), 1.0},
        {"drawable changed", double(get<TmDrawableChangedComponent>(first).value), 0.0},
    });
    EXPECT_EQ(host.getInteger(first, "collisionGroup"), 10);
    EXPECT_EQ(host.getInteger(third, "collisionGroup"), 12);
}

TEST_F(PieceAndCollisionGroup, ADisabledCollisionGroupOutputsZeroAndKeepsItsId) {
    const entity group = make(TmArchetype::kCollisionGroup, "group");
    const int id = get<TmCollisionGroupComponent>(group).value;
    const TmColor red{1.0f, 0.0f, 0.0f, 1.0f};
    block(group).setColor("color", red);
    block(group).setBoolean("enabled", false);
    EXPECT_EQ(compute(group, "collisionGroup", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(group, "collisionGroup"), 0);
    EXPECT_FALSE(Tumbra::Scene::isEnabled(group));
    EXPECT_EQ(get<TmCollisionGroupComponent>(group).value, id);
    EXPECT_EQ(get<TmColorComponent>(group).value.r, 1.0f);
    block(group).setBoolean("enabled", true);
    EXPECT_EQ(host.getInteger(group, "collisionGroup"), id) << "through the graph";
    EXPECT_TRUE(Tumbra::Scene::isEnabled(group));
    EXPECT_EQ(compute(group, "startState", host), TmStatus::kIgnored);
    EXPECT_EQ(stored(group, "startState"), -1);
}

}  // namespace
