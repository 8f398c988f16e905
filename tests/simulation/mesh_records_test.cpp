#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/components/mesh_component.h"
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include "simulation/bullet/cooking/triangle_mesh.h"
#include "simulation/cooking/stored_cook.h"
#include "simulation/handles/live_counts.h"

namespace {

using Tumbra::Math::Vector3d;
using Tumbra::Math::Vector4d;

TmMeshComponent piece() {
    TmMeshComponent mesh;
    mesh.vertices = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0)};
    mesh.indices = {0, 1, 2};
    mesh.normals = {Vector3d(0, 0, 1), Vector3d(0, 0, 1), Vector3d(0, 0, 1)};
    mesh.colors = {TmColor{1, 0, 0, 1}, TmColor{0, 1, 0, 1}, TmColor{0, 0, 1, 1}};
    mesh.bounds.minPos = Vector3d(0, 0, 0);
    mesh.bounds.maxPos = Vector3d(1, 1, 0);
    mesh.hard = true;
    mesh.vertexTags = {7, 8, 9};
    mesh.convexIndices = {0, 1, 2};
    mesh.convexPolyVerts = {3};
    mesh.convexPlanes = {Vector4d(0, 0, 1, 0)};
    return mesh;
}

void expectSameLists(const TmMeshComponent& a, const TmMeshComponent& b) {
    EXPECT_EQ(a.vertices, b.vertices);
    EXPECT_EQ(a.indices, b.indices);
    EXPECT_EQ(a.normals, b.normals);
    EXPECT_EQ(a.colors, b.colors);
    EXPECT_EQ(a.vertexTags, b.vertexTags);
    EXPECT_EQ(a.convexIndices, b.convexIndices);
    EXPECT_EQ(a.convexPolyVerts, b.convexPolyVerts);
    EXPECT_EQ(a.convexPlanes, b.convexPlanes);
    EXPECT_EQ(a.bounds.minPos, b.bounds.minPos);
    EXPECT_EQ(a.bounds.maxPos, b.bounds.maxPos);
    EXPECT_EQ(a.hard, b.hard);
}

TEST(MeshRecords, ACopyHasEveryListAndAMoveEmptiesTheSource) {
    const TmMeshComponent source = piece();
    const TmMeshComponent copy(source);
    expectSameLists(copy, source);

    TmMeshComponent moved = piece();
    TmMeshComponent target;
    target = std::move(moved);
    expectSameLists(target, source);
    EXPECT_TRUE(moved.vertices.empty() && moved.indices.empty() && moved.normals.empty() &&
                moved.colors.empty() && moved.vertexTags.empty() && moved.convexIndices.empty() &&
                moved.convexPolyVerts.empty() && moved.convexPlanes.empty());
    EXPECT_TRUE(moved.hard) << "the flag is copied";
    EXPECT_EQ(moved.bounds.maxPos, source.bounds.maxPos) << "the box is copied";
}

TEST(MeshRecords, AStoredCookIsCompleteWithPolygonsCountsAndAPlaneEach) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> indices;
        std::vector<std::uint32_t> counts;
        std::vector<Vector4d> planes;
        bool complete;
    };
    const Vector4d plane(0, 0, 1, 0);
    const std::vector<Case> cases = {
        {"a plane per polygon", {0, 1, 2, 0, 2, 3}, {3, 3}, {plane, plane}, true},
        {"fewer planes than polygons", {0, 1, 2, 0, 2, 3}, {3, 3}, {plane}, false},
        {"more planes than polygons", {0, 1, 2}, {3}, {plane, plane}, false},
        {"no polygons", {}, {}, {}, false},
        {"indices without counts", {0, 1, 2}, {}, {}, false},
    };
    for (const Case& c : cases) {
        TmMeshComponent mesh;
        mesh.convexIndices = c.indices;
        mesh.convexPolyVerts = c.counts;
        mesh.convexPlanes = c.planes;
        EXPECT_EQ(Tumbra::Cooking::hasCompleteCook(mesh), c.complete) << c.name;
    }
}

TEST(MeshRecords, ATriangleMeshRefusesListsThatNameNoVertexAndIsCounted) {
    const std::vector<Vector3d> square = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(1, 0, 1),
                                          Vector3d(0, 0, 1)};
    struct Case {
        const char* name;
        std::vector<Vector3d> vertices;
        std::vector<std::uint32_t> indices;
        bool made;
    };
    const std::vector<Case> cases = {
        {"two triangles", square, {0, 1, 2, 0, 2, 3}, true},
        {"no triangle", square, {}, false},
        {"an index past the vertices", square, {0, 1, 4}, false},
    };
    const std::int32_t before = Tumbra::Physics::liveCounts().triangleMeshes;
    for (const Case& c : cases) {
        TmMeshComponent mesh;
        mesh.vertices = c.vertices;
        mesh.indices = c.indices;
        const auto cooked = Tumbra::geometry::createTriangleMesh(mesh, Vector3d(1.0));
        EXPECT_EQ(cooked != nullptr, c.made) << c.name;
        if (!cooked) continue;
        EXPECT_EQ(Tumbra::Physics::liveCounts().triangleMeshes, before + 1);
        btVector3 low, high;
        cooked->shape()->getAabb(btTransform::getIdentity(), low, high);
        EXPECT_NEAR(high.x() - low.x(), 1.0, 0.1) << c.name;
    }
    EXPECT_EQ(Tumbra::Physics::liveCounts().triangleMeshes, before);
}

}  // namespace
