#include <cmath>
#include <string>
#include <vector>

#include "archetypes/post_process/post_process_fixture.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/scale_component.h"
#include "core/components/tapered_capsule_component.h"

namespace {

namespace PostProcess = Tumbra::PostProcess;
using Tumbra::Math::Vector3d;

using TaperedCapsule = PostProcessFixture;

TmGeometryDescriptionComponent& taper(Tumbra::ecs::entity e, float length, float radius) {
    auto& shape = TmRegistry.get<TmGeometryDescriptionComponent>(e);
    shape.type = TmGeometryType::kTaperedCapsule;
    shape.length = length;
    shape.radius = radius;
    shape.radiusEnd = radius;
    return shape;
}

TEST_F(TaperedCapsule, TenSpheresAlongTheLengthAndTheEndLeftToATaperedChild) {
    for (const bool taperedChild : {false, true}) {
        SCOPED_TRACE(taperedChild ? "tapered child" : "no child");
        const entity e = member(taperedChild ? "withChild" : "alone");
        taper(e, 2.0f, 0.5f);
        if (taperedChild) {
            const entity child = member("child");
            taper(child, 1.0f, 0.25f);
            parent(child, e);
        }
        PostProcess::_updateTaperedCapsuleComponent(e, 0.5f);
        const auto& points = get<Tumbra::TmTaperedCapsuleComponent>(e).points;
        const std::size_t count = taperedChild ? 9 : 10;
        ASSERT_EQ(points.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_NEAR(points[i].position.x, -1.0 + 2.0 * i / 9.0, 1e-12) << i;
            EXPECT_EQ(points[i].position.y, 0.0) << i;
            EXPECT_EQ(points[i].radius, 0.5) << i;
        }
    }
}

TEST_F(TaperedCapsule, RadiiBlendFromStartToEndAndNoRadiusGivesNoSpheres) {
    taper(marker, 2.0f, 0.5f);
    get<TmMarkerUIComponent>(marker).shapeRadiusEndFromChild = false;
    PostProcess::_updateTaperedCapsuleComponent(marker, 1.5f);
    const auto& points = get<Tumbra::TmTaperedCapsuleComponent>(marker).points;
    // L / ((0.5 + 1.5) / 2) = 2 spacings, times 2 spheres per radius: c = 5.
    ASSERT_EQ(points.size(), 6u);
    EXPECT_DOUBLE_EQ(points.front().radius, 0.5);
    EXPECT_DOUBLE_EQ(points[3].radius, 0.5 + 0.6 * 1.0);
    EXPECT_DOUBLE_EQ(points.back().radius, 1.5);

    taper(marker, 2.0f, 0.0f);
    PostProcess::_updateTaperedCapsuleComponent(marker, 0.0f);
    EXPECT_TRUE(points.empty());
}

/// A shape, its scale, and the field points it must get.
struct FieldCase {
    const char* name;
    TmGeometryType type;
    Vector3d extents;
    float length, radius;
    Vector3d scale;
    std::size_t vertices;  ///< of the convex meshes, split over two
    std::size_t count;
};

TEST(FieldPoints, EachShapeKindLaysOutItsPoints) {
    const std::vector<FieldCase> cases = {
        {"unit box", TmGeometryType::kBox, Vector3d(1), 1, 1, Vector3d(1), 0, 8},
        {"box 10 long", TmGeometryType::kBox, Vector3d(10, 1, 1), 1, 1, Vector3d(1), 0, 28},
        {"box 100 long", TmGeometryType::kBox, Vector3d(100, 1, 1), 1, 1, Vector3d(1), 0, 32},
        {"long scaled box", TmGeometryType::kBox, Vector3d(1), 1, 1, Vector3d(10, 1, 1), 0, 28},
        {"box of no size", TmGeometryType::kBox, Vector3d(0), 1, 1, Vector3d(1), 0, 8},
        {"flat box", TmGeometryType::kBox, Vector3d(1, 0, 0), 1, 1, Vector3d(1), 0, 32},
        {"two long sides", TmGeometryType::kBox, Vector3d(100, 100, 1), 1, 1, Vector3d(1), 0, 8},
        {"sphere", TmGeometryType::kSphere, Vector3d(1), 1, 2, Vector3d(1), 0, 6},
        {"capsule", TmGeometryType::kCapsule, Vector3d(1), 4, 1, Vector3d(1), 0, 4},
        {"long capsule", TmGeometryType::kCapsule, Vector3d(1), 100, 1, Vector3d(1), 0, 8},
        {"capsule of no radius", TmGeometryType::kCapsule, Vector3d(1), 1, 0, Vector3d(1), 0, 8},
        {"hull of 7", TmGeometryType::kConvexHull, Vector3d(1), 1, 1, Vector3d(1), 7, 0},
        {"hull of 50", TmGeometryType::kConvexHull, Vector3d(1), 1, 1, Vector3d(1), 50, 10},
        {"hull of 9", TmGeometryType::kConvexHull, Vector3d(1), 1, 1, Vector3d(1), 9, 9},
        {"cylinder", TmGeometryType::kCylinder, Vector3d(1), 1, 1, Vector3d(1), 0, 0},
        {"tapered capsule", TmGeometryType::kTaperedCapsule, Vector3d(1), 1, 1, Vector3d(1), 0, 0},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        TmGeometryDescriptionComponent shape;
        shape.type = c.type;
        shape.extents = Tumbra::Math::Vector3f(c.extents);
        shape.length = c.length;
        shape.radius = c.radius;
        std::vector<TmConvexMeshComponent> meshes(2);
        for (std::size_t i = 0; i < c.vertices; ++i)
            meshes[i % 2].vertices.push_back(Vector3d(i, 2.0 * i, -1.0));
        const auto points = PostProcess::fieldPoints(shape, Tumbra::Math::scalingMatrix(c.scale),
                                                     TmFieldCentroids::kVolumetric, meshes);
        EXPECT_EQ(points.size(), c.count);
        for (const TmFieldForce& p : points) {
            EXPECT_TRUE(std::isfinite(p.position.x + p.position.y + p.position.z));
            EXPECT_EQ(p.force, Vector3d(0.0));
        }
    }
}

TEST(FieldPoints, PlacesTheUnitBoxSphereCapsuleAndHullPoints) {
    TmGeometryDescriptionComponent shape;
    shape.type = TmGeometryType::kBox;
    const Tumbra::Math::Matrix4d unit(1.0);
    const auto box = PostProcess::fieldPoints(shape, unit, TmFieldCentroids::kVolumetric, {});
    ASSERT_EQ(box.size(), 8u);
    for (const TmFieldForce& p : box)
        for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(std::abs(p.position[axis]), 0.375);
    EXPECT_EQ(box.front().position, Vector3d(-0.375));
    EXPECT_EQ(box[1].position, Vector3d(-0.375, -0.375, 0.375));  // inner loop along Z

    shape.type = TmGeometryType::kSphere;
    shape.radius = 2.0f;
    shape.offset = Vector3d(1, 0, 0);
    const auto sphere = PostProcess::fieldPoints(shape, unit, TmFieldCentroids::kVolumetric, {});
    ASSERT_EQ(sphere.size(), 6u);
    EXPECT_EQ(sphere[0].position, Vector3d(-0.5, 0, 0));
    EXPECT_EQ(sphere[1].position, Vector3d(2.5, 0, 0));
    EXPECT_EQ(sphere[2].position, Vector3d(1, -1.5, 0));
    EXPECT_EQ(sphere[5].position, Vector3d(1, 0, 1.5));

    // Centre of mass: the one point at the scaled offset.
    const auto centre = PostProcess::fieldPoints(shape, Tumbra::Math::scalingMatrix(Vector3d(3)),
                                                 TmFieldCentroids::kCenterOfMass, {});
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(centre[0].position, Vector3d(3, 0, 0));

    shape.type = TmGeometryType::kCapsule;
    shape.offset = Vector3d(0);
    shape.length = 4.0f;
    shape.radius = 1.0f;
    const auto capsule = PostProcess::fieldPoints(shape, unit, TmFieldCentroids::kVolumetric, {});
    ASSERT_EQ(capsule.size(), 4u);  // c = 2: at -2, -2/3, 2/3 and 2
    EXPECT_DOUBLE_EQ(capsule[1].position.x, -2.0 + 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(capsule[3].position.x, 2.0);

    // Eight hull vertices on the positive corner of a box about the origin:
    // the box runs from the origin, so each moves towards (1, 1, 1).
    shape.type = TmGeometryType::kConvexHull;
    std::vector<TmConvexMeshComponent> hull(1);
    for (int i = 0; i < 8; ++i) hull[0].vertices.push_back(Vector3d(i & 1, i & 2, i & 4) / 1.0);
    const auto moved = PostProcess::fieldPoints(shape, unit, TmFieldCentroids::kVolumetric, hull);
    ASSERT_EQ(moved.size(), 8u);
    EXPECT_EQ(moved[0].position, Vector3d(0.5, 1.0, 2.0) * 0.25);
    EXPECT_EQ(moved[7].position,
              Vector3d(1, 2, 4) + (Vector3d(1, 2, 4) - Vector3d(0.5, 1, 2)) * -0.25);
}

}  // namespace
