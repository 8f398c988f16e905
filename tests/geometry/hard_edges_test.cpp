#include <gtest/gtest.h>

#include <cmath>

#include "core/api/geometry.h"
#include "geometry/cube.h"
#include "geometry/hard_edges.h"
#include "geometry/sphere.h"
#include "tests/geometry/mesh_checks.h"

using namespace Tumbra::Geometry;
using GeometryTest::Vector3d;

namespace {

/// The cube of 8 shared corners of TmGeometryCube, with a colour and a tag
/// per corner.
TmMeshComponent sharedCornerCube() {
    const TmMesh cube = TmGeometryCube();
    TmMeshComponent mesh;
    mesh.vertices = cube.vertices;
    mesh.indices = cube.indices;
    for (int v = 0; v < 8; ++v) {
        mesh.colors.emplace_back(0.1f * static_cast<float>(v), 0, 0, 1);
        mesh.vertexTags.push_back(100 + v);
    }
    return mesh;
}

}  // namespace

TEST(GeometryHardEdges, CubeSplitsIntoFlatFacesBelowItsRightAngles) {
    TmMeshComponent cube = sharedCornerCube();
    const TmMeshComponent before = cube;
    HardenEdgesInPlace(cube, 50.0);
    ASSERT_EQ(cube.vertices.size(), 24u);
    ASSERT_EQ(cube.normals.size(), 24u);
    ASSERT_EQ(cube.colors.size(), 24u);
    ASSERT_EQ(cube.vertexTags.size(), 24u);
    EXPECT_EQ(GeometryTest::closedAndConsistent(cube), "");
    for (std::size_t t = 0; t < cube.indices.size(); t += 3) {
        // Same positions as before, and every corner carries its face's normal.
        const Vector3d& a = cube.vertices[cube.indices[t]];
        const Vector3d face = Tumbra::Math::normalize(Tumbra::Math::cross(
            cube.vertices[cube.indices[t + 1]] - a, cube.vertices[cube.indices[t + 2]] - a));
        for (std::size_t c = t; c < t + 3; ++c) {
            EXPECT_EQ(cube.vertices[cube.indices[c]], before.vertices[before.indices[c]]);
            EXPECT_NEAR(Tumbra::Math::distance(cube.normals[cube.indices[c]], face), 0.0, 1e-12);
        }
    }
    // A copy keeps the colour and tag of the corner it was split from.
    for (std::size_t c = 0; c < cube.indices.size(); ++c) {
        EXPECT_EQ(cube.colors[cube.indices[c]], before.colors[before.indices[c]]);
        EXPECT_EQ(cube.vertexTags[cube.indices[c]], before.vertexTags[before.indices[c]]);
    }
}

TEST(GeometryHardEdges, CubeStaysSmoothAboveItsRightAngles) {
    TmMeshComponent cube = sharedCornerCube();
    HardenEdgesInPlace(cube, 100.0);
    EXPECT_EQ(cube.vertices.size(), 8u);
    EXPECT_EQ(cube.indices, sharedCornerCube().indices);
    ASSERT_EQ(cube.normals.size(), 8u);
    for (std::size_t v = 0; v < 8; ++v)
        EXPECT_NEAR(
            Tumbra::Math::distance(cube.normals[v], Tumbra::Math::normalize(cube.vertices[v])), 0.0,
            1e-12);
}

TEST(GeometryHardEdges, MeshesWithoutHardEdgesKeepTheirVertices) {
    TmMeshComponent sphere = Sphere3DSolid(16, 16);
    HardenEdgesInPlace(sphere, 30.0);
    EXPECT_EQ(sphere.vertices.size(), Sphere3DSolid(16, 16).vertices.size());
    TmMeshComponent cube = Cube3DSolid();
    HardenEdgesInPlace(cube, 50.0);
    EXPECT_EQ(cube.vertices.size(), 24u);
    EXPECT_EQ(cube.normals, Cube3DSolid().normals);
}

TEST(GeometryHardEdges, InvalidMeshOrAngleIsLeftUnchanged) {
    const auto unchanged = [](TmMeshComponent mesh, double angle) {
        const TmMeshComponent before = mesh;
        HardenEdgesInPlace(mesh, angle);
        return mesh.vertices == before.vertices && mesh.indices == before.indices &&
               mesh.normals == before.normals;
    };
    TmMeshComponent outOfRange = sharedCornerCube();
    outOfRange.indices[4] = 8;
    TmMeshComponent partial = sharedCornerCube();
    partial.indices.pop_back();
    EXPECT_TRUE(unchanged(outOfRange, 50.0));
    EXPECT_TRUE(unchanged(partial, 50.0));
    EXPECT_TRUE(unchanged(sharedCornerCube(), std::nan("")));
    EXPECT_TRUE(unchanged(TmMeshComponent{}, 50.0));
}

TEST(GeometryHardEdges, DegenerateTrianglesAreLeftAlone) {
    TmMeshComponent cube = sharedCornerCube();
    cube.indices.insert(cube.indices.end(), {2, 2, 5});
    HardenEdgesInPlace(cube, 50.0);
    EXPECT_EQ(cube.vertices.size(), 24u);
    EXPECT_EQ(std::vector<std::uint32_t>(cube.indices.end() - 3, cube.indices.end()),
              (std::vector<std::uint32_t>{2, 2, 5}));
}
