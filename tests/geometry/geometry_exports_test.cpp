#include <gtest/gtest.h>

#include "core/api/geometry.h"
#include "geometry/lines.h"
#include "geometry/sphere.h"
#include "tests/geometry/mesh_checks.h"

using GeometryTest::Vector3d;

namespace {

/// The mesh holding only these vertices and indices.
TmMesh onlyVerticesAndIndices(std::vector<Vector3d> vertices,
                              std::vector<std::uint32_t> indices = {}) {
    TmMesh mesh;
    mesh.vertices = std::move(vertices);
    mesh.indices = std::move(indices);
    return mesh;
}

}  // namespace

TEST(GeometryExports, CubeIsTheConstantTableOfEightCornersAndTwelveTriangles) {
    const TmMesh cube = TmGeometryCube();
    ASSERT_EQ(cube.vertices.size(), 8u);
    ASSERT_EQ(cube.indices.size(), 36u);
    EXPECT_EQ(cube, onlyVerticesAndIndices(cube.vertices, cube.indices));
    EXPECT_EQ(cube.vertices[0], Vector3d(-0.5, -0.5, 0.5));
    EXPECT_EQ(cube.vertices[6], Vector3d(0.5, 0.5, -0.5));
    TmMeshComponent component;
    component.vertices = cube.vertices;
    component.indices = cube.indices;
    EXPECT_EQ(GeometryTest::closedAndConsistent(component), "");
    component.normals.assign(8, Vector3d(0.0));
    for (std::size_t v = 0; v < 8; ++v)
        component.normals[v] = Tumbra::Math::normalize(cube.vertices[v]);
    EXPECT_EQ(GeometryTest::outward(component, [](const Vector3d&) { return Vector3d(0.0); }), "");
}

TEST(GeometryExports, SphereKeepsOnlyTheGeneratorsVerticesAndIndices) {
    const TmMeshComponent sphere = Tumbra::Geometry::Sphere3DSolid(8, 12);
    EXPECT_EQ(TmGeometrySphere(8, 12), onlyVerticesAndIndices(sphere.vertices, sphere.indices));
    EXPECT_THROW(TmGeometrySphere(-1, 12), std::invalid_argument);
    EXPECT_THROW(TmGeometrySphere(8, 0), std::invalid_argument);
}

TEST(GeometryExports, ArcLineStripKeepsOnlyThePoints) {
    EXPECT_EQ(TmGeometryArcLineStrip(0.5, 7),
              onlyVerticesAndIndices(Tumbra::Geometry::ArcLineStrip(0.5, 7)));
    EXPECT_THROW(TmGeometryArcLineStrip(0.5, -1), std::invalid_argument);
    EXPECT_THROW(TmGeometryArcLineStrip(std::nan(""), 7), std::invalid_argument);
}
