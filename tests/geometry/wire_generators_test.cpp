#include <gtest/gtest.h>

#include <cmath>

#include "geometry/capsule.h"
#include "geometry/cube.h"
#include "geometry/lines.h"
#include "geometry/sphere.h"
#include "tests/geometry/mesh_checks.h"

using namespace Tumbra::Geometry;
using GeometryTest::Vector3d;

TEST(GeometryWireframes, CubeCornersEdgesAndColoursInTheirOrder) {
    const TmMeshComponent cube = Cube3DWireframe();
    const std::vector<Vector3d> corners{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                        {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    const std::vector<std::uint32_t> lines{0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6,
                                           6, 7, 7, 4, 0, 4, 1, 5, 2, 6, 3, 7};
    const std::vector<TmColor> colours{{1, 0, 0, 1}, {0, 1, 0, 1},         {0, 0, 1, 1},
                                       {1, 1, 0, 1}, {1, 0, 1, 1},         {0, 1, 1, 1},
                                       {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
    EXPECT_EQ(cube.vertices, corners);
    EXPECT_EQ(cube.indices, lines);
    EXPECT_EQ(cube.colors, colours);
    EXPECT_TRUE(cube.normals.empty());
}

TEST(GeometryWireframes, RoundWireframesShareTheSolidVerticesAndDrawRingsAndMeridians) {
    struct Case {
        const char* name;
        TmMeshComponent wire;
        TmMeshComponent solid;
        std::size_t rings;  // vertex rings between the poles
        unsigned segments;
    };
    const Case cases[] = {
        {"sphere 32x32", Sphere3DWireframe(32, 32), Sphere3DSolid(32, 32), 31, 32},
        {"sphere 3x4", Sphere3DWireframe(3, 4), Sphere3DSolid(3, 4), 2, 4},
        {"capsule 8,1,16 h2", Capsule3DWireframe(8, 1, 16, 2.0), Capsule3DSolid(8, 1, 16, 2.0), 16,
         16},
        {"capsule 8,1,16 h0", Capsule3DWireframe(8, 1, 16, 0.0), Capsule3DSolid(8, 1, 16, 0.0), 15,
         16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.wire.vertices, c.solid.vertices);
        EXPECT_TRUE(c.wire.normals.empty());
        EXPECT_EQ(GeometryTest::indicesInRange(c.wire, 2), "");
        // Each ring closed, and one meridian edge per segment between each
        // pair of neighbouring profile entries (poles included).
        EXPECT_EQ(c.wire.indices.size(), 2 * (c.rings * c.segments + (c.rings + 1) * c.segments));
        for (std::size_t i = 0; i < c.wire.indices.size(); i += 2)
            EXPECT_NE(c.wire.indices[i], c.wire.indices[i + 1]);
    }
    // The wire sphere is the wire capsule of one cylinder ring and half length 0.
    EXPECT_EQ(Sphere3DWireframe(16, 12).indices, Capsule3DWireframe(8, 1, 12, 0.0).indices);
}

TEST(GeometryWireframes, CapsuleWireframeIsEmptyWhenBothRingCountsAreZero) {
    EXPECT_TRUE(Capsule3DWireframe(0, 0, 16, 1.0).vertices.empty());
    EXPECT_TRUE(Capsule3DWireframe(0, 0, 0, 1.0).indices.empty());
    EXPECT_THROW(Capsule3DWireframe(0, 1, 16, 1.0), std::invalid_argument);
}

TEST(GeometryWireframes, LinesAndPlanesSpanMinusOneToOne) {
    struct Case {
        const char* name;
        TmMeshComponent mesh;
        std::vector<Vector3d> vertices;
        std::vector<std::uint32_t> indices;
    };
    const std::vector<std::uint32_t> square{0, 1, 1, 2, 2, 3, 3, 0};
    const Case cases[] = {
        {"x", LineX(), {{-1, 0, 0}, {1, 0, 0}}, {0, 1}},
        {"y", LineY(), {{0, -1, 0}, {0, 1, 0}}, {0, 1}},
        {"z", LineZ(), {{0, 0, -1}, {0, 0, 1}}, {0, 1}},
        {"xy", PlaneXYWireframe(), {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, square},
        {"yz", PlaneYZWireframe(), {{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}}, square},
        {"xz", PlaneXZWireframe(), {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, square},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mesh.vertices, c.vertices);
        EXPECT_EQ(c.mesh.indices, c.indices);
    }
}

TEST(GeometryWireframes, ArcRunsFromMinusToPlusTheAngleInTheYZPlane) {
    const double angle = 0.75;
    const std::vector<Vector3d> arc = ArcLineStrip(angle, 5);
    ASSERT_EQ(arc.size(), 5u);
    for (std::size_t i = 0; i < arc.size(); ++i) {
        const double t = -angle + 0.375 * static_cast<double>(i);
        EXPECT_EQ(arc[i].x, 0.0);
        EXPECT_NEAR(arc[i].y, std::cos(t), 1e-15);
        EXPECT_NEAR(arc[i].z, std::sin(t), 1e-15);
    }
    EXPECT_EQ(arc[2], Vector3d(0, 1, 0));
    EXPECT_EQ(ArcLineStrip(angle, 2).back(), arc.back());
}
