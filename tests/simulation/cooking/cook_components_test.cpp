#include <gtest/gtest.h>

#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include "core/components/convex_mesh_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/hull_component.h"
#include "core/components/scale_component.h"
#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "scene/entities/entity_printer.h"
#include "simulation/bullet/cooking/cook_components.h"
#include "simulation/bullet/cooking/create_convex_mesh.h"
#include "simulation/bullet/cooking/triangle_mesh.h"
#include "simulation/cooking/convex_mesh_to_component.h"
#include "simulation/cooking/cooking_report.h"
#include "simulation/handles/slots.h"
#include "simulation/physics_log.h"
#include "simulation/simulation_test_util.h"

using namespace Tumbra;
using Math::Vector3d;

namespace {

TmMeshComponent piece(std::vector<Vector3d> vertices, bool hard = false) {
    TmMeshComponent mesh = Testing::meshOf(std::move(vertices));
    mesh.hard = hard;
    return mesh;
}

const std::vector<Vector3d> kTetrahedron = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0),
                                            Vector3d(0, 0, 1)};

/// The piece with the stored cook of its own hull.
TmMeshComponent withStoredCook(TmMeshComponent mesh) {
    const auto cooked = geometry::createConvexMesh(TmGeometryDescriptionComponent{}, mesh, true);
    const TmConvexMeshComponent record = geometry::PxConvexMeshToComponent(*cooked, mesh.hard);
    mesh.vertices = record.vertices;
    mesh.convexIndices = record.convexIndices;
    mesh.convexPolyVerts = record.convexPolyVerts;
    mesh.convexPlanes = record.convexPlanes;
    return mesh;
}

class MarkerCooking : public PhysicsLogTest {
protected:
    void SetUp() override {
        PhysicsLogTest::SetUp();
        TmRegistry.emplace<TmNameComponent>(entity, TmNameComponent{"hip", "/solver/hip", "hip"});
        TmRegistry.emplace<TmGeometryDescriptionComponent>(entity);
    }
    void TearDown() override {
        TmRegistry.destroy(entity);
        TmGlobals->erase<TmCookingReport>();
        PhysicsLogTest::TearDown();
    }

    void cook(std::vector<TmMeshComponent> pieces) {
        TmRegistry.emplace_or_replace<std::vector<TmMeshComponent>>(entity, std::move(pieces));
        clearLog();
        PhysXSystem::cookConvexMeshComponents(entity);
    }
    const Dish& dish() const { return TmGlobals->get<TmCookingReport>().dishes.at(entity); }
    template <typename T>
    const std::vector<T>& list() const {
        return TmRegistry.get<std::vector<T>>(entity);
    }

    ecs::entity entity = TmRegistry.create();
};

}  // namespace

TEST_F(MarkerCooking, PiecesCookIntoParallelListsAndTheReportCountsEveryPiece) {
    cook({piece(Testing::boxCorners(Vector3d(1.0))), piece({Vector3d(0.0), Vector3d(1.0)}),
          piece(kTetrahedron, true)});
    ASSERT_EQ(list<ConvexMesh>().size(), 2u);
    ASSERT_EQ(list<TmConvexMeshComponent>().size(), 2u);
    ASSERT_EQ(list<TmHullComponent>().size(), 2u);
    const struct {
        std::size_t vertices;
        bool hard;
    } expected[] = {{8, false}, {4, true}};
    for (std::size_t i = 0; i != 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list<ConvexMesh>()[i].hard, expected[i].hard);
        EXPECT_EQ(list<ConvexMesh>()[i].mesh->vertices.size(), expected[i].vertices);
        EXPECT_EQ(list<TmConvexMeshComponent>()[i].hard, expected[i].hard);
        EXPECT_EQ(list<TmConvexMeshComponent>()[i].vertices, list<ConvexMesh>()[i].mesh->vertices);
        EXPECT_EQ(list<TmHullComponent>()[i].vertices, list<ConvexMesh>()[i].mesh->vertices);
    }
    EXPECT_EQ(dish().name, "hip");
    EXPECT_EQ(dish().count, 3);
    EXPECT_GE(dish().milliseconds, 0.0);
    // The message of the second piece is logged after it and after the third.
    EXPECT_EQ(dish().message, "Uh oh, 'hip' has less than 3 points!");
    EXPECT_EQ(logged(),
              std::vector<std::string>(2, "[error] Uh oh, 'hip' has less than 3 points!"));

    // A new cook empties the lists first; the count starts again.
    cook({piece(kTetrahedron)});
    EXPECT_EQ(list<ConvexMesh>().size(), 1u);
    EXPECT_EQ(list<TmConvexMeshComponent>().size(), 1u);
    EXPECT_EQ(list<TmHullComponent>().size(), 1u);
    EXPECT_EQ(dish().count, 1);
}

TEST_F(MarkerCooking, StoredCooksAreUsedOnlyWhenAskedForAndComplete) {
    Logging::acquire(TmLoggingName::kPhysicsSystem);
    ASSERT_EQ(TmStatus::kSuccess,
              Logging::setLevel(TmLoggingLevel::kDebug, TmLoggingName::kPhysicsSystem));
    const std::string marker = Scene::describe(entity);
    TmMeshComponent stored = withStoredCook(piece(Testing::boxCorners(Vector3d(0.5))));
    TmMeshComponent incomplete = stored;
    incomplete.convexPlanes.pop_back();
    TmMeshComponent threePolygons = stored;
    threePolygons.convexPolyVerts.resize(3);
    threePolygons.convexPlanes.resize(3);
    const struct {
        const char* name;
        bool cookInputGeometry;
        TmMeshComponent piece;
        std::size_t cooked;
        std::vector<std::string> log;
    } cases[] = {
        {"complete stored cook",
         false,
         stored,
         1,
         {"[debug] Creating convex mesh from previous cook for " + marker}},
        {"one plane missing",
         false,
         incomplete,
         1,
         {"[warning] No valid convex mesh data to load, cooking now... " + marker}},
        {"stored cook ignored", true, threePolygons, 1, {}},
        {"stored cook of three polygons",
         false,
         threePolygons,
         0,
         {"[debug] Creating convex mesh from previous cook for " + marker,
          "[warning] _isPxConvexMeshDescValid(): polygons.count < 4",
          "[error] Uh oh, I was unable to cook 'hip'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TmRegistry.get<TmGeometryDescriptionComponent>(entity).cookInputGeometry =
            c.cookInputGeometry;
        TmGlobals->erase<TmCookingReport>();
        cook({c.piece});
        EXPECT_EQ(list<ConvexMesh>().size(), c.cooked);
        EXPECT_EQ(logged(), c.log);
    }
}

class EnvironmentCooking : public PhysicsLogTest {
protected:
    void SetUp() override {
        PhysicsLogTest::SetUp();
        TmRegistry.emplace<TmNameComponent>(entity,
                                            TmNameComponent{"ground", "/solver/ground", "ground"});
        TmRegistry.emplace<TmScaleComponent>(entity).value = Vector3d(1, 2, 1);
        TmMeshComponent& mesh = TmRegistry.emplace<TmMeshComponent>(entity);
        mesh.vertices = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 1),
                         Vector3d(1, 1, 1)};
        mesh.indices = {0, 2, 1, 1, 2, 3};
    }
    void TearDown() override {
        TmRegistry.destroy(entity);
        TmGlobals->erase<TmCookingReport>();
        PhysicsLogTest::TearDown();
    }
    const Dish& dish() const { return TmGlobals->get<TmCookingReport>().dishes.at(entity); }
    TmMeshComponent& mesh() { return TmRegistry.get<TmMeshComponent>(entity); }
    const std::shared_ptr<const Physics::TriangleMesh>& slot() const {
        return TmRegistry.get<Physics::TriangleMeshSlot>(entity).shared();
    }

    ecs::entity entity = TmRegistry.create();
};

TEST_F(EnvironmentCooking, MeshIsCookedScaledAndReportedWithoutLogging) {
    PhysXSystem::cookTriangleMeshComponent(entity);
    ASSERT_TRUE(slot());
    EXPECT_EQ(slot()->triangleCount(), 2u);
    EXPECT_FLOAT_EQ(static_cast<float>(slot()->shape()->getLocalAabbMax().y()), 2.0f);
    EXPECT_EQ(dish().name, "ground");
    EXPECT_EQ(dish().message, "");
    EXPECT_EQ(dish().count, 1);
    EXPECT_TRUE(logged().empty());
}

TEST_F(EnvironmentCooking, TooFewVerticesLeaveTheSlotAndNoIndicesEmptyIt) {
    PhysXSystem::cookTriangleMeshComponent(entity);
    const auto first = slot();
    mesh().vertices.resize(2);
    PhysXSystem::cookTriangleMeshComponent(entity);
    EXPECT_EQ(slot(), first);
    EXPECT_EQ(dish().message, "Uh oh, ground only has 2 points");
    EXPECT_EQ(dish().count, 1);
    EXPECT_TRUE(logged().empty());

    mesh().vertices.resize(4, Vector3d(0.0));
    mesh().indices.clear();
    PhysXSystem::cookTriangleMeshComponent(entity);
    EXPECT_EQ(slot(), nullptr);
    EXPECT_EQ(dish().message, "Uh oh, I was unable to cook 'ground'");
    EXPECT_EQ(logged(), std::vector<std::string>{"[warning] createTriangleMesh(): No indices!"});
}
