#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "simulation/bullet/cooking/create_convex_mesh.h"
#include "simulation/cooking/convex_mesh_to_component.h"
#include "simulation/mass/principal_axes.h"
#include "simulation/mass/solids.h"
#include "simulation/physics_log.h"
#include "simulation/simulation_test_util.h"

using namespace Tumbra;
using Math::Vector3d;
using Physics::CookedConvexMesh;
using Testing::near;

namespace {

TmGeometryDescriptionComponent description(std::int16_t vertexLimit = 255) {
    TmGeometryDescriptionComponent d;
    d.vertexLimit = vertexLimit;
    return d;
}

std::shared_ptr<const CookedConvexMesh>
cook(const std::vector<Vector3d>& points, const TmGeometryDescriptionComponent& d = description()) {
    return geometry::createConvexMesh(d, Testing::meshOf(points), true);
}

/// Euclidean distance from p to the convex polygon (outward plane n, d).
double polygonDistance(const CookedConvexMesh& mesh, const Physics::HullPolygon& polygon,
                       const Vector3d& p) {
    const Vector3d n(polygon.plane);
    const double height = Math::dot(n, p) + polygon.plane.w;
    const Vector3d q = p - height * n;
    bool inside = true;
    double edge = std::numeric_limits<double>::infinity();
    for (std::uint32_t k = 0; k != polygon.vertexCount; ++k) {
        const Vector3d& a = mesh.vertices[mesh.indices[polygon.indexBase + k]];
        const Vector3d& b =
            mesh.vertices[mesh.indices[polygon.indexBase + (k + 1) % polygon.vertexCount]];
        inside = inside && Math::dot(Math::cross(b - a, q - a), n) >= 0.0;
        const double t = std::clamp(Math::dot(p - a, b - a) / Math::dot(b - a, b - a), 0.0, 1.0);
        edge = std::min(edge, Math::length(p - (a + t * (b - a))));
    }
    return inside ? std::abs(height) : edge;
}

/// Euclidean distance from p to the hull; 0 inside.
double hullDistance(const CookedConvexMesh& mesh, const Vector3d& p) {
    bool outside = false;
    for (const Physics::HullPolygon& polygon : mesh.polygons)
        outside = outside || Math::dot(Vector3d(polygon.plane), p) + polygon.plane.w > 1e-12;
    if (!outside) return 0.0;
    double distance = std::numeric_limits<double>::infinity();
    for (const Physics::HullPolygon& polygon : mesh.polygons)
        distance = std::min(distance, polygonDistance(mesh, polygon, p));
    return distance;
}

/// The stored cook of a cooked mesh, as a later scene load finds it.
TmMeshComponent storedCook(const CookedConvexMesh& cooked) {
    const TmConvexMeshComponent record = geometry::PxConvexMeshToComponent(cooked, false);
    TmMeshComponent mesh = Testing::meshOf(record.vertices);
    mesh.convexIndices = record.convexIndices;
    mesh.convexPolyVerts = record.convexPolyVerts;
    mesh.convexPlanes = record.convexPlanes;
    return mesh;
}

class ConvexCooking : public PhysicsLogTest {};

}  // namespace

TEST_F(ConvexCooking, SquareFaceMakesAFanOfTwoTrianglesWithTheirEdges) {
    CookedConvexMesh square;
    square.vertices = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(1, 1, 0), Vector3d(0, 1, 0)};
    square.indices = {0, 1, 2, 3};
    square.polygons = {{Math::Vector4d(0, 0, 1, 0), 4, 0}};
    const TmConvexMeshComponent record = geometry::PxConvexMeshToComponent(square, true);
    EXPECT_EQ(record.indices, (std::vector<std::uint32_t>{2, 0, 1, 3, 0, 2}));
    EXPECT_EQ(record.lines, (std::vector<std::uint32_t>{0, 2, 2, 1, 1, 0, 0, 3, 3, 2, 2, 0}));
    EXPECT_EQ(record.convexPolyVerts, std::vector<std::uint32_t>{4});
    EXPECT_EQ(record.convexIndices, (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(record.convexPlanes, std::vector<Math::Vector4d>{Math::Vector4d(0, 0, 1, 0)});
    EXPECT_EQ(record.normals, std::vector<Vector3d>(4, Vector3d(0, 0, 1)));
    EXPECT_TRUE(record.hard);
    const TmHullComponent hull = geometry::PxConvexMeshToHull(square);
    EXPECT_EQ(hull.polygons, (std::vector<std::uint32_t>{4, 0, 1, 2, 3}));
    EXPECT_EQ(hull.planes, record.convexPlanes);
    EXPECT_EQ(hull.vertices, square.vertices);

    // A polygon whose indices cannot be read: an empty record with a warning;
    // the hull skips it silently.
    CookedConvexMesh broken = square;
    broken.polygons.push_back({Math::Vector4d(0, 0, -1, 0), 4, 2});
    EXPECT_TRUE(geometry::PxConvexMeshToComponent(broken, true).vertices.empty());
    EXPECT_FALSE(geometry::PxConvexMeshToComponent(broken, true).hard);
    EXPECT_EQ(geometry::PxConvexMeshToHull(broken).polygons, hull.polygons);
    EXPECT_EQ(logged(),
              (std::vector<std::string>(
                  2, "[warning] PxConvexMeshToComponent(): Couldn't get polygon data..")));
}

TEST_F(ConvexCooking, CubeCooksIntoSixSquaresAndRebuildsFromTheStoredCook) {
    const auto cube = cook(Testing::boxCorners(Vector3d(0.5)));
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->vertices.size(), 8u);
    ASSERT_EQ(cube->polygons.size(), 6u);
    for (const Physics::HullPolygon& polygon : cube->polygons) {
        EXPECT_EQ(polygon.vertexCount, 4u);
        EXPECT_EQ(polygon.plane.w, -0.5);
        EXPECT_EQ(Math::length(Vector3d(polygon.plane)), 1.0);
    }
    EXPECT_TRUE(near(cube->unitMass, Mass::box(Vector3d(0.5)), 1e-15));
    const TmConvexMeshComponent record = geometry::PxConvexMeshToComponent(*cube, false);
    EXPECT_EQ(record.indices.size(), 36u);
    for (std::size_t i = 0; i != record.vertices.size(); ++i)
        EXPECT_TRUE(near(record.normals[i], record.vertices[i] * (2.0 / std::sqrt(3.0)), 1e-15));

    const TmMeshComponent stored = storedCook(*cube);
    const auto rebuilt = geometry::createConvexMesh(description(), stored, false);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->vertices, cube->vertices);
    EXPECT_EQ(rebuilt->indices, cube->indices);
    EXPECT_TRUE(near(rebuilt->unitMass, cube->unitMass, 1e-15));
    EXPECT_TRUE(logged().empty());
}

TEST_F(ConvexCooking, HullOfARandomCloudMatchesBulletsOwnMassComputation) {
    const auto hull = cook(Testing::randomPoints(60, 7, Vector3d(1.0, 2.0, 0.5)));
    ASSERT_TRUE(hull);
    btTriangleMesh triangles;
    const TmConvexMeshComponent record = geometry::PxConvexMeshToComponent(*hull, false);
    const auto bt = [&](std::uint32_t i) {
        const Vector3d& v = record.vertices[i];
        return btVector3(v.x, v.y, v.z);
    };
    for (std::size_t t = 0; t < record.indices.size(); t += 3)
        triangles.addTriangle(bt(record.indices[t]), bt(record.indices[t + 1]),
                              bt(record.indices[t + 2]));
    btConvexTriangleMeshShape shape(&triangles);
    btTransform principal;
    btVector3 moments;
    btScalar volume;
    shape.calculatePrincipalAxisTransform(principal, moments, volume);

    EXPECT_NEAR(hull->unitMass.mass, volume, 1e-12 * volume);
    const btVector3& c = principal.getOrigin();
    EXPECT_TRUE(near(hull->unitMass.centerOfMass, Vector3d(c.x(), c.y(), c.z()), 1e-12));
    // Bullet gives the moments per unit mass.
    Vector3d ours = Mass::diagonalise(hull->unitMass.inertia).moments / hull->unitMass.mass;
    Vector3d theirs(moments.x(), moments.y(), moments.z());
    std::sort(&ours[0], &ours[0] + 3);
    std::sort(&theirs[0], &theirs[0] + 3);
    EXPECT_TRUE(near(ours, theirs, 1e-9));
}

TEST_F(ConvexCooking, QuantisationStartsAtAQuantisedCountOfFour) {
    const std::vector<Vector3d> points = Testing::spherePoints(100);
    for (const int count : {0, 3, 4, 16}) {
        SCOPED_TRACE(::testing::Message() << "quantisedCount " << count);
        TmGeometryDescriptionComponent d = description();
        d.quantisedCount = count;
        const auto hull = cook(points, d);
        ASSERT_TRUE(hull);
        if (count < 4) {
            EXPECT_EQ(hull->vertices.size(), 100u);
        } else {
            EXPECT_LE(hull->vertices.size(), static_cast<std::size_t>(count));
            EXPECT_GE(hull->vertices.size(), 4u);
            // Cluster means lie inside the sphere.
            for (const Vector3d& v : hull->vertices) EXPECT_LT(Math::length(v), 1.0);
        }
    }
}

TEST_F(ConvexCooking, VertexLimitReductionStaysWithinAStatedDistanceOfTheInput) {
    const std::vector<Vector3d> points = Testing::spherePoints(2000);
    const struct {
        std::int16_t limit;
        double distance;  ///< every input point at most this far outside, units of the radius
    } cases[] = {{8, 0.45}, {64, 0.07}, {255, 0.04}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "vertexLimit " << c.limit);
        const auto hull = cook(points, description(c.limit));
        ASSERT_TRUE(hull);
        // 255 vertices would make up to 506 triangles: the polygon limit stops first.
        EXPECT_LE(hull->vertices.size(), static_cast<std::size_t>(c.limit));
        EXPECT_LE(hull->polygons.size(), 255u);
        double farthest = 0.0;
        for (const Vector3d& p : points) farthest = std::max(farthest, hullDistance(*hull, p));
        EXPECT_LE(farthest, c.distance);
        // The vertices are input points, so the reduced hull lies inside.
        for (const Vector3d& v : hull->vertices) EXPECT_NEAR(Math::length(v), 1.0, 1e-6);
        EXPECT_LT(hull->unitMass.mass, Mass::sphere(1.0).mass);
        EXPECT_TRUE(near(hull->unitMass.centerOfMass, Vector3d(0.0), 0.1));
    }
    EXPECT_TRUE(logged().empty());
}

TEST_F(ConvexCooking, ReductionKeepsItsLimitsOnAwkwardClouds) {
    // Many coplanar points (a grid on a cube's faces), a thin slab, a sphere
    // with noise and repeated points: the growing surface meets flat and
    // nearly flat faces here.
    std::vector<Vector3d> faces, repeated;
    for (int axis = 0; axis != 3; ++axis)
        for (const double side : {-1.0, 1.0})
            for (int i = 0; i != 11; ++i)
                for (int j = 0; j != 11; ++j) {
                    Vector3d p;
                    p[axis] = side;
                    p[(axis + 1) % 3] = -1.0 + 0.2 * i;
                    p[(axis + 2) % 3] = -1.0 + 0.2 * j;
                    faces.push_back(p);
                }
    for (const Vector3d& p : Testing::randomPoints(300, 5)) repeated.insert(repeated.end(), 3, p);
    std::vector<Vector3d> noisy = Testing::spherePoints(1500);
    const std::vector<Vector3d> noise = Testing::randomPoints(1500, 9, Vector3d(1e-4));
    for (std::size_t i = 0; i != noisy.size(); ++i) noisy[i] += noise[i];
    const struct {
        const char* name;
        std::vector<Vector3d> points;
    } clouds[] = {{"cube faces", faces},
                  {"thin slab", Testing::randomPoints(800, 11, Vector3d(1, 1, 1e-3))},
                  {"noisy sphere", noisy},
                  {"repeated points", repeated}};
    for (const auto& cloud : clouds) {
        for (const std::int16_t limit : {8, 16, 64}) {
            SCOPED_TRACE(::testing::Message() << cloud.name << ", vertexLimit " << limit);
            const auto hull = cook(cloud.points, description(limit));
            ASSERT_TRUE(hull);
            EXPECT_LE(hull->vertices.size(), static_cast<std::size_t>(limit));
            EXPECT_GE(hull->vertices.size(), 4u);
            EXPECT_LE(hull->polygons.size(), 255u);
            EXPECT_GT(hull->unitMass.mass, 0.0);
            // Every vertex is an input point (in single precision).
            for (const Vector3d& v : hull->vertices)
                EXPECT_TRUE(
                    std::any_of(cloud.points.begin(), cloud.points.end(), [&](const Vector3d& p) {
                        return Vector3d(Math::Vector3f(p)) == v;
                    }));
        }
    }
    EXPECT_TRUE(logged().empty());
}

TEST_F(ConvexCooking, DegenerateInputIsRefusedWithTheReason) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Vector3d> cube = Testing::boxCorners(Vector3d(1.0));
    std::vector<Vector3d> grid, line, same(10, Vector3d(1, 2, 3));
    for (int i = 0; i != 25; ++i) {
        grid.emplace_back(i % 5, i / 5, 2.0);
        line.emplace_back(i, 2.0 * i, -i);
    }
    const std::vector<Vector3d> tiny = {Vector3d(0, 0, 0), Vector3d(0.002, 0, 0),
                                        Vector3d(0, 0.002, 0), Vector3d(0, 0, 0.002)};
    std::vector<Vector3d> withNan = cube;
    withNan[3].y = nan;
    TmMeshComponent pastTheVertices = storedCook(*cook(cube));
    pastTheVertices.convexIndices[9] = 8;
    TmMeshComponent threePolygons = storedCook(*cook(cube));
    threePolygons.convexPolyVerts.resize(3);
    threePolygons.convexPlanes.resize(3);
    TmMeshComponent missingPlane = storedCook(*cook(cube));
    missingPlane.convexPlanes.pop_back();
    TmGeometryDescriptionComponent zeroArea = description();
    zeroArea.checkZeroAreaTriangles = true;
    clearLog();

    const std::string unrecoverable =
        "[warning] PxConvexMeshCooking: Something unrecoverable happened";
    const struct {
        const char* name;
        TmMeshComponent mesh;
        bool computeHull;
        TmGeometryDescriptionComponent description;
        std::vector<std::string> log;
    } cases[] = {
        {"two points",
         Testing::meshOf({cube[0], cube[1]}),
         true,
         description(),
         {"[warning] _isPxConvexMeshDescValid(): At least 1 trig's worth of desc.points"}},
        {"three points",
         Testing::meshOf({cube[0], cube[1], cube[2]}),
         true,
         description(),
         {"[warning] createConvexMesh(): a hull needs 4 points, 3 given", unrecoverable}},
        {"one point",
         Testing::meshOf(same),
         true,
         description(),
         {"[warning] createConvexMesh(): the points all coincide", unrecoverable}},
        {"one line",
         Testing::meshOf(line),
         true,
         description(),
         {"[warning] createConvexMesh(): the points lie on one line", unrecoverable}},
        {"one plane",
         Testing::meshOf(grid),
         true,
         description(),
         {"[warning] createConvexMesh(): the points lie on one plane", unrecoverable}},
        {"not a number",
         Testing::meshOf(withNan),
         true,
         description(),
         {"[warning] createConvexMesh(): point 3 is not finite: (1, nan, -1)", unrecoverable}},
        {"small starting triangles",
         Testing::meshOf(tiny),
         true,
         zeroArea,
         {"[warning] createConvexMesh(): the starting triangles have an area of 2e-06, below 1e-05",
          "[warning] PxConvexMeshCooking: Zero area test failed"}},
        {"stored index past the vertices",
         pastTheVertices,
         false,
         description(),
         {"[warning] createConvexMesh(): polygon 2 uses vertex 8 past the 8 vertices",
          unrecoverable}},
        {"stored cook of three polygons",
         threePolygons,
         false,
         description(),
         {"[warning] _isPxConvexMeshDescValid(): polygons.count < 4"}},
        {"stored polygon without a plane",
         missingPlane,
         false,
         description(),
         {"[warning] createConvexMesh(): polygon 5 has no valid plane: (0, 0, 0, 0)",
          unrecoverable}},
        {"vertex limit below 8",
         Testing::meshOf(cube),
         true,
         description(7),
         {"[warning] _isPxConvexMeshDescValid(): desc.vertexLimit < 8 without "
          "PxConvexFlag::ePLANE_SHIFTING: 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        EXPECT_EQ(geometry::createConvexMesh(c.description, c.mesh, c.computeHull), nullptr);
        EXPECT_EQ(logged(), c.log);
    }
    // Without the zero-area test the small tetrahedron cooks.
    EXPECT_NE(cook(tiny), nullptr);
}
