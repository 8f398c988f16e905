#include <gtest/gtest.h>

#include "geometry/sphere.h"
#include "tests/geometry/mesh_checks.h"

using namespace Tumbra::Geometry;
using GeometryTest::Vector3d;

TEST(GeometryCSphere, TwoSpheresAtTheEndsWithTheirRadii) {
    const double length = 0.1;  // not exact in single precision
    const double half = static_cast<float>(length) * 0.5f;
    const TmMeshComponent mesh = CSphere(length, 0.25, 0.5, 7);
    const TmMeshComponent sphere = Sphere3DSolid(32, 32);
    const std::size_t n = sphere.vertices.size();
    ASSERT_EQ(mesh.vertices.size(), 2 * n);
    ASSERT_EQ(mesh.normals.size(), 2 * n);
    ASSERT_EQ(mesh.indices.size(), 2 * sphere.indices.size());
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(Tumbra::Math::distance(mesh.vertices[i], Vector3d(-half, 0, 0)), 0.25, 1e-12);
        EXPECT_NEAR(Tumbra::Math::distance(mesh.vertices[n + i], Vector3d(half, 0, 0)), 0.5, 1e-12);
    }
    EXPECT_EQ(mesh.vertices[0], Vector3d(-half - 0.25, 0, 0));
    for (std::size_t i = 0; i < sphere.indices.size(); ++i) {
        EXPECT_EQ(mesh.indices[i], sphere.indices[i]);
        EXPECT_EQ(mesh.indices[sphere.indices.size() + i], sphere.indices[i] + n);
    }
    EXPECT_EQ(CSphere(length, 0.25, 0.5, 0).vertices, mesh.vertices);
}
