#include <gtest/gtest.h>

#include "core/math/transform.h"
#include "core/shared/mesh.h"

namespace {

using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
using Tumbra::Math::Vector4d;

TmMesh triangle(double z) {
    TmMesh mesh;
    mesh.vertices = {{0, 0, z}, {1, 0, z}, {0, 1, z}};
    mesh.indices = {0, 1, 2};
    mesh.colors = {TmColor(1, 0, 0)};
    mesh.hard = {true, false};
    mesh.convexPlanes = {Vector4d(0, 0, 1, z)};
    return mesh;
}

TEST(SharedMesh, DefaultIsEmpty) {
    const TmMesh mesh;
    EXPECT_TRUE(mesh.vertices.empty() && mesh.indices.empty() && mesh.vectors.empty() &&
                mesh.colors.empty() && mesh.values.empty() && mesh.vertexChunks.empty() &&
                mesh.hard.empty() && mesh.convexIndices.empty() && mesh.convexPolyVerts.empty() &&
                mesh.convexPlanes.empty());
}

TEST(SharedMesh, AppendRebasesIndicesAndKeepsTheFirstMeshLists) {
    const TmMesh a = triangle(0);
    const TmMesh b = triangle(1);
    const TmMesh sum = a + b;
    EXPECT_EQ(sum.vertices.size(), 6u);
    EXPECT_EQ(sum.vertices[3], Vector3d(0, 0, 1));
    EXPECT_EQ(sum.indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(sum.convexPlanes, a.convexPlanes);
    EXPECT_EQ(sum.colors, a.colors);
    EXPECT_EQ(sum.hard, a.hard);
    EXPECT_EQ(TmMesh{} + b, (TmMesh{b.vertices, b.indices}));
}

TEST(SharedMesh, TransformMovesOnlyVerticesAsPoints) {
    TmMesh mesh = triangle(0);
    Matrix4d m = Tumbra::Math::translationMatrix({1, 2, 3});
    m[3][3] = 2;  // projective: divides by w
    const TmMesh moved = mesh * m;
    EXPECT_EQ(moved.vertices[1], Vector3d(1, 1, 1.5));
    EXPECT_EQ(moved.indices, mesh.indices);
    EXPECT_EQ(moved.convexPlanes, mesh.convexPlanes);
    mesh *= m;
    EXPECT_EQ(mesh, moved);
}

}  // namespace
