#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "geometry/capsule.h"
#include "geometry/cube.h"
#include "geometry/sphere.h"
#include "tests/geometry/mesh_checks.h"

using namespace Tumbra::Geometry;
using GeometryTest::Vector3d;

namespace {

/// The point of the capsule's axis segment [-halfLength, halfLength] nearest p.
Vector3d axisPoint(const Vector3d& p, double halfLength) {
    return {std::clamp(p.x, -halfLength, halfLength), 0.0, 0.0};
}

struct RoundCase {
    const char* name;
    std::function<TmMeshComponent()> make;
    double halfLength;  // 0 for a sphere
    std::size_t vertices;
    std::size_t triangles;
};

}  // namespace

TEST(GeometrySolids, RoundSolidsHaveTheirCountsBoundsNormalsAndClosedSurface) {
    const RoundCase cases[] = {
        {"sphere 2x3", [] { return Sphere3DSolid(2, 3); }, 0.0, 5, 6},
        {"sphere 5x7", [] { return Sphere3DSolid(5, 7); }, 0.0, 30, 56},
        {"sphere 32x32", [] { return Sphere3DSolid(32, 32); }, 0.0, 994, 1984},
        {"capsule 1,1,3 h0.5", [] { return Capsule3DSolid(1, 1, 3, 0.5); }, 0.5, 8, 12},
        {"capsule 4,3,8 h2", [] { return Capsule3DSolid(4, 3, 8, 2.0); }, 2.0, 82, 160},
        {"capsule 16,1,16 h1", [] { return Capsule3DSolid(16, 1, 16, 1.0); }, 1.0, 514, 1024},
        {"capsule 8,1,16 h0 is the sphere of 16 rings",
         [] { return Capsule3DSolid(8, 1, 16, 0.0); }, 0.0, 242, 480},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TmMeshComponent mesh = c.make();
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        EXPECT_EQ(mesh.indices.size(), 3 * c.triangles);
        EXPECT_EQ(GeometryTest::indicesInRange(mesh, 3), "");
        EXPECT_EQ(GeometryTest::closedAndConsistent(mesh), "");
        EXPECT_EQ(GeometryTest::outward(
                      mesh, [&c](const Vector3d& p) { return axisPoint(p, c.halfLength); }),
                  "");
        // Radius 1 about the axis segment, poles on X at +-(half length + 1).
        double minX = 0.0, maxX = 0.0;
        for (const Vector3d& v : mesh.vertices) {
            EXPECT_NEAR(Tumbra::Math::distance(v, axisPoint(v, c.halfLength)), 1.0, 1e-12);
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
        }
        EXPECT_EQ(minX, -(c.halfLength + 1.0));
        EXPECT_EQ(maxX, c.halfLength + 1.0);
        EXPECT_TRUE(mesh.colors.empty() && mesh.vertexTags.empty() && mesh.convexPlanes.empty());
    }
}

TEST(GeometrySolids, CapsuleOfHalfLengthZeroIsTheSphere) {
    const TmMeshComponent capsule = Capsule3DSolid(8, 1, 12, 0.0);
    const TmMeshComponent sphere = Sphere3DSolid(16, 12);
    ASSERT_EQ(capsule.vertices.size(), sphere.vertices.size());
    EXPECT_EQ(capsule.indices, sphere.indices);
    for (std::size_t i = 0; i < sphere.vertices.size(); ++i)
        EXPECT_NEAR(Tumbra::Math::distance(capsule.vertices[i], sphere.vertices[i]), 0.0, 1e-12)
            << i;
}

TEST(GeometrySolids, CubeHasFlatFacesAtPlusMinusOne) {
    const TmMeshComponent cube = Cube3DSolid();
    EXPECT_EQ(cube.vertices.size(), 24u);
    EXPECT_EQ(cube.indices.size(), 36u);
    EXPECT_EQ(GeometryTest::closedAndConsistent(cube), "");
    EXPECT_EQ(GeometryTest::outward(cube, [](const Vector3d&) { return Vector3d(0.0); }), "");
    for (std::size_t v = 0; v < cube.vertices.size(); ++v) {
        const Vector3d& p = cube.vertices[v];
        EXPECT_EQ(std::abs(p.x) * std::abs(p.y) * std::abs(p.z), 1.0) << v;
        // The face normal is the axis on which the corner lies on that face.
        EXPECT_EQ(Tumbra::Math::dot(p, cube.normals[v]), 1.0) << v;
    }
}

TEST(GeometrySolids, CapsuleEmptyMeshRuleAndRefusedCounts) {
    EXPECT_TRUE(Capsule3DSolid(0, 0, 2, 1.0).vertices.empty());
    EXPECT_TRUE(Capsule3DSolid(0, 0, 0, 1.0).indices.empty());
    EXPECT_THROW(Capsule3DSolid(0, 0, 3, 1.0), std::invalid_argument);
    EXPECT_THROW(Capsule3DSolid(0, 1, 16, 1.0), std::invalid_argument);
    EXPECT_THROW(Capsule3DSolid(4, 0, 16, 1.0), std::invalid_argument);
    EXPECT_THROW(Capsule3DSolid(4, 1, 2, 1.0), std::invalid_argument);
}
