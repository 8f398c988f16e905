#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include "simulation/bullet/cooking/triangle_mesh.h"
#include "simulation/physics_log.h"
#include "simulation/simulation_test_util.h"

using namespace Tumbra;
using Math::Vector3d;

namespace {

/// A height field of 40 × 25 = 1000 vertices, two triangles per cell.
TmMeshComponent ground() {
    TmMeshComponent mesh;
    for (int z = 0; z != 25; ++z)
        for (int x = 0; x != 40; ++x)
            mesh.vertices.emplace_back(x * 0.5, 0.1 * ((x * z) % 7), z * 0.5);
    for (std::uint32_t z = 0; z + 1 != 25; ++z)
        for (std::uint32_t x = 0; x + 1 != 40; ++x) {
            const std::uint32_t i = z * 40 + x;
            mesh.indices.insert(mesh.indices.end(), {i, i + 40, i + 1, i + 1, i + 40, i + 41});
        }
    return mesh;
}

/// The vertices Bullet's tree reads.
std::vector<Vector3d> bulletVertices(const Physics::TriangleMesh& mesh) {
    btStridingMeshInterface* arrays = mesh.shape()->getMeshInterface();
    const unsigned char* vertexBase = nullptr;
    const unsigned char* indexBase = nullptr;
    int vertexCount = 0, vertexStride = 0, indexStride = 0, faceCount = 0;
    PHY_ScalarType vertexType, indexType;
    arrays->getLockedReadOnlyVertexIndexBase(&vertexBase, vertexCount, vertexType, vertexStride,
                                             &indexBase, indexStride, faceCount, indexType);
    std::vector<Vector3d> vertices;
    for (int i = 0; i != vertexCount; ++i) {
        const auto* v = reinterpret_cast<const double*>(vertexBase + i * vertexStride);
        vertices.emplace_back(v[0], v[1], v[2]);
    }
    arrays->unLockReadOnlyVertexBase(0);
    return vertices;
}

class TriangleCooking : public PhysicsLogTest {};

}  // namespace

TEST_F(TriangleCooking, VerticesAreScaledPerAxisInSinglePrecision) {
    const TmMeshComponent mesh = ground();
    const auto cooked = geometry::createTriangleMesh(mesh, Vector3d(1, 2, 1));
    ASSERT_TRUE(cooked);
    EXPECT_EQ(cooked->vertexCount(), 1000u);
    EXPECT_EQ(cooked->triangleCount(), 2u * 39 * 24);
    const std::vector<Vector3d> vertices = bulletVertices(*cooked);
    ASSERT_EQ(vertices.size(), 1000u);
    for (std::size_t i = 0; i != vertices.size(); ++i) {
        const Math::Vector3f expected = Math::Vector3f(mesh.vertices[i]) * Math::Vector3f(1, 2, 1);
        ASSERT_EQ(vertices[i], Vector3d(expected)) << "vertex " << i;
    }
    const btVector3 high = cooked->shape()->getLocalAabbMax();
    EXPECT_FLOAT_EQ(static_cast<float>(high.y()), 2.0f * 0.6f);
    // Indices past the last whole triangle are ignored.
    TmMeshComponent ragged = mesh;
    ragged.indices.push_back(0);
    EXPECT_EQ(geometry::createTriangleMesh(ragged, Vector3d(1))->triangleCount(), 2u * 39 * 24);
    EXPECT_TRUE(logged().empty());
}

TEST_F(TriangleCooking, UnusableMeshesAreRefusedWithTheReason) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TmMeshComponent noIndices = ground();
    noIndices.indices.clear();
    TmMeshComponent pastTheVertices = ground();
    pastTheVertices.indices[7] = 1000;
    TmMeshComponent oneIndex = ground();
    oneIndex.indices.resize(2);
    TmMeshComponent notANumber = ground();
    notANumber.vertices[5].z = nan;
    TmMeshComponent beyondFloat = ground();
    beyondFloat.vertices[3].x = 1e39;
    TmMeshComponent two = Testing::meshOf({Vector3d(0.0), Vector3d(1.0)});
    two.indices = {0, 1, 1};
    const std::string invalid = "[warning] createTriangleMesh(): meshDesc is not valid";
    const struct {
        const char* name;
        TmMeshComponent mesh;
        Vector3d scale;
        std::vector<std::string> log;
    } cases[] = {
        {"no vertices",
         TmMeshComponent{},
         Vector3d(1),
         {"[warning] createTriangleMesh(): No vertices!"}},
        {"no indices", noIndices, Vector3d(1), {"[warning] createTriangleMesh(): No indices!"}},
        {"two vertices",
         two,
         Vector3d(1),
         {"[warning] createTriangleMesh(): a mesh needs 3 vertices, 2 given", invalid}},
        {"no whole triangle",
         oneIndex,
         Vector3d(1),
         {"[warning] createTriangleMesh(): 2 indices make no whole triangle", invalid}},
        {"index past the vertices",
         pastTheVertices,
         Vector3d(1),
         {"[warning] createTriangleMesh(): index 1000 (triangle 2) is past the 1000 vertices",
          invalid}},
        {"vertex not a number",
         notANumber,
         Vector3d(1),
         {"[warning] createTriangleMesh(): vertex 5 is not finite after scaling: (2.5, 0, nan)",
          invalid}},
        {"vertex beyond single precision",
         beyondFloat,
         Vector3d(1),
         {"[warning] createTriangleMesh(): vertex 3 is not finite after scaling: (inf, 0, 0)",
          invalid}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        EXPECT_EQ(geometry::createTriangleMesh(c.mesh, c.scale), nullptr);
        EXPECT_EQ(logged(), c.log);
    }
}
