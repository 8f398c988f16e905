#include <gtest/gtest.h>

#include "core/api/geometry.h"
#include "geometry/convex_collapse.h"
#include "geometry/cube.h"

using namespace Tumbra::Geometry;
using Tumbra::Math::Vector3d;

namespace {

/// A convex cube of 24 vertices, 4 per face, each corner repeated three times.
TmConvexMeshComponent faceCornerCube() {
    const TmMeshComponent cube = Cube3DSolid();
    TmConvexMeshComponent mesh;
    mesh.vertices = cube.vertices;
    mesh.normals = cube.normals;
    mesh.indices = cube.indices;
    for (std::size_t t = 0; t < cube.indices.size(); t += 3)
        for (std::size_t c = 0; c < 3; ++c)
            mesh.lines.insert(mesh.lines.end(),
                              {cube.indices[t + c], cube.indices[t + (c + 1) % 3]});
    for (std::uint32_t face = 0; face < 6; ++face) {
        mesh.convexIndices.insert(mesh.convexIndices.end(),
                                  {4 * face, 4 * face + 1, 4 * face + 2, 4 * face + 3});
        mesh.convexPolyVerts.push_back(4);
        mesh.convexPlanes.emplace_back(cube.normals[4 * face], -1.0);
    }
    mesh.hard = true;
    return mesh;
}

}  // namespace

TEST(GeometryConvexCollapse, DuplicateVerticesMergeAndIndicesFollow) {
    const TmConvexMeshComponent source = faceCornerCube();
    const TmConvexMeshComponent merged = collapseConvexMeshComponent(source);
    ASSERT_EQ(merged.vertices.size(), 8u);
    EXPECT_EQ(merged.vertices[0], source.vertices[0]);
    EXPECT_EQ(merged.normals.size(), 8u);
    EXPECT_EQ(merged.normals[0], source.normals[0]);
    for (const auto& [list, original] :
         {std::pair{&merged.indices, &source.indices}, std::pair{&merged.lines, &source.lines},
          std::pair{&merged.convexIndices, &source.convexIndices}}) {
        ASSERT_EQ(list->size(), original->size());
        for (std::size_t i = 0; i < list->size(); ++i)
            EXPECT_EQ(merged.vertices[(*list)[i]], source.vertices[(*original)[i]]);
    }
    EXPECT_EQ(merged.convexPolyVerts, source.convexPolyVerts);
    EXPECT_EQ(merged.convexPlanes, source.convexPlanes);
    EXPECT_TRUE(merged.hard);
    // Merging again changes nothing.
    const TmConvexMeshComponent again = collapseConvexMeshComponent(merged);
    EXPECT_EQ(again.vertices, merged.vertices);
    EXPECT_EQ(again.indices, merged.indices);
}

TEST(GeometryConvexCollapse, ExportForwardsTheComponentByValue) {
    const TmConvexMeshComponent source = faceCornerCube();
    const TmConvexMeshComponent merged = TmCollapseConvexMeshComponent(source);
    EXPECT_EQ(merged.vertices, collapseConvexMeshComponent(source).vertices);
    EXPECT_EQ(merged.lines, collapseConvexMeshComponent(source).lines);
    EXPECT_EQ(source.vertices.size(), 24u);
}

TEST(GeometryConvexCollapse, NaNPositionsStayApartAndBadIndicesAreRefused) {
    TmConvexMeshComponent mesh;
    const double nan = std::nan("");
    mesh.vertices = {{nan, 0, 0}, {nan, 0, 0}, {0, 0, 0}, {-0.0, 0, 0}};
    mesh.indices = {0, 1, 3};
    const TmConvexMeshComponent merged = collapseConvexMeshComponent(mesh);
    EXPECT_EQ(merged.vertices.size(), 3u);
    EXPECT_EQ(merged.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(merged.normals.empty());
    mesh.indices = {0, 1, 4};
    EXPECT_THROW(collapseConvexMeshComponent(mesh), std::invalid_argument);
    mesh.indices.clear();
    mesh.convexIndices = {7};
    EXPECT_THROW(collapseConvexMeshComponent(mesh), std::invalid_argument);
}
