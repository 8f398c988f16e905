#include <gtest/gtest.h>

#include <cmath>

#include "geometry/limit_shapes.h"
#include "tests/geometry/mesh_checks.h"

using namespace Tumbra::Geometry;
using GeometryTest::Vector3d;

namespace {

void expectNear(const Vector3d& a, const Vector3d& b) {
    EXPECT_NEAR(Tumbra::Math::distance(a, b), 0.0, 1e-12) << a.x << " " << a.y << " " << a.z;
}

}  // namespace

TEST(GeometryLimitShapes, TwistFanSpansItsAnglesAboutX) {
    const TmColor green(0, 1, 0, 1);
    const TmMeshComponent fan = TwistWireframe2(-0.5, 1.25, green);
    ASSERT_EQ(fan.vertices.size(), kLimitShapePoints + 2);
    EXPECT_EQ(fan.vertices[0], Vector3d(0.0));
    expectNear(fan.vertices[1], {0, std::cos(-0.5), std::sin(-0.5)});
    expectNear(fan.vertices.back(), {0, std::cos(1.25), std::sin(1.25)});
    EXPECT_EQ(fan.colors, std::vector<TmColor>(fan.vertices.size(), green));
    EXPECT_EQ(GeometryTest::indicesInRange(fan, 2), "");
    // Centre to arc start, along the arc, arc end back to the centre.
    EXPECT_EQ(fan.indices.size(), 2 * (kLimitShapePoints + 2));
    EXPECT_EQ(fan.indices.front(), 0u);
    EXPECT_EQ(fan.indices.back(), 0u);
}

TEST(GeometryLimitShapes, SwingConeRimFollowsTheEllipseOfBothAngles) {
    const TmColor red(1, 0, 0, 1);
    const double swing1 = 0.4, swing2 = 1.1;
    const TmMeshComponent cone = SwingWireframe2(swing1, swing2, red);
    ASSERT_EQ(cone.vertices.size(), kLimitShapePoints + 1);
    EXPECT_EQ(cone.vertices[0], Vector3d(0.0));
    // Towards +Y the turn about Z (swing2), towards +Z the turn about Y (swing1).
    expectNear(cone.vertices[1], {std::cos(swing2), std::sin(swing2), 0});
    expectNear(cone.vertices[1 + kLimitShapePoints / 4], {std::cos(swing1), 0, std::sin(swing1)});
    expectNear(cone.vertices[1 + kLimitShapePoints / 2], {std::cos(swing2), -std::sin(swing2), 0});
    for (std::size_t v = 1; v < cone.vertices.size(); ++v) {
        const double angle = std::acos(cone.vertices[v].x);
        EXPECT_GE(angle, swing1 - 1e-12);
        EXPECT_LE(angle, swing2 + 1e-12);
        EXPECT_NEAR(Tumbra::Math::length(cone.vertices[v]), 1.0, 1e-12);
    }
    EXPECT_EQ(cone.colors, std::vector<TmColor>(cone.vertices.size(), red));
    EXPECT_EQ(cone.indices.size(), 2 * (kLimitShapePoints + 4));
    EXPECT_EQ(GeometryTest::indicesInRange(cone, 2), "");
}

TEST(GeometryLimitShapes, SwingConeOfOneZeroAngleIsFlat) {
    const TmMeshComponent cone = SwingWireframe2(0.0, 0.8, TmColor(1, 0, 0, 1));
    for (const Vector3d& v : cone.vertices) {
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
        EXPECT_NEAR(v.z, 0.0, 1e-12);
    }
}
