#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "core/math/rotation.h"
#include "geometry/capsule.h"
#include "geometry/sphere.h"
#include "simulation/mass/body_mass.h"
#include "simulation/mass/mass_properties.h"
#include "simulation/mass/polyhedron.h"
#include "simulation/mass/principal_axes.h"
#include "simulation/mass/solids.h"
#include "simulation/simulation_test_util.h"

using namespace Tumbra;
using Mass::MassProperties;
using Math::Matrix3d;
using Math::Vector3d;
using Testing::near;

namespace {

/// The closed polyhedron of a triangle mesh (triangles counter-clockwise
/// from outside).
MassProperties meshSolid(const TmMeshComponent& mesh) {
    const std::vector<std::uint32_t> sizes(mesh.indices.size() / 3, 3);
    return Mass::convexPolyhedron(mesh.vertices, sizes, mesh.indices);
}

Matrix3d outer(const Vector3d& a, const Vector3d& b) {
    Matrix3d m(0.0);
    for (int c = 0; c != 3; ++c)
        for (int r = 0; r != 3; ++r) m[c][r] = a[r] * b[c];
    return m;
}

/// The tetrahedron's mass properties from the simplex moments: volume
/// |det| / 6, centre the mean corner, ∫ x xᵀ = V/20 (Σ vᵢvᵢᵀ + s sᵀ).
MassProperties tetrahedron(const std::array<Vector3d, 4>& v) {
    const double volume =
        std::abs(Math::determinant(Matrix3d(v[1] - v[0], v[2] - v[0], v[3] - v[0]))) / 6.0;
    Vector3d sum(0.0);
    Matrix3d second(0.0);
    for (const Vector3d& p : v) sum += p, second += outer(p, p);
    const Matrix3d covariance = volume / 20.0 * (second + outer(sum, sum));
    const Vector3d c = sum / 4.0;
    const double trace = covariance[0][0] + covariance[1][1] + covariance[2][2];
    const Matrix3d aboutOrigin = Matrix3d(trace) - covariance;
    const Matrix3d shift = volume * (Matrix3d(Math::dot(c, c)) - outer(c, c));
    return {volume, c, aboutOrigin - shift};
}

}  // namespace

TEST(MassProperties, PrimitivesAndPolyhedraMatchClosedForms) {
    const double pi = std::numbers::pi;
    // A box of half extents (1, 2, 3): V = 48, Ixx = V (4 + 9) / 3.
    const MassProperties box = Mass::box(Vector3d(1, 2, 3));
    EXPECT_DOUBLE_EQ(box.mass, 48.0);
    EXPECT_TRUE(near(box.inertia,
                     Matrix3d(Vector3d(208, 0, 0), Vector3d(0, 160, 0), Vector3d(0, 0, 80)),
                     1e-15));
    // A sphere of radius 2: V = 32π/3, I = 2/5 V r².
    const MassProperties sphere = Mass::sphere(2.0);
    EXPECT_DOUBLE_EQ(sphere.mass, 32.0 * pi / 3.0);
    EXPECT_DOUBLE_EQ(sphere.inertia[1][1], 0.4 * sphere.mass * 4.0);
    // A capsule without cylinder is the sphere.
    EXPECT_TRUE(near(Mass::capsuleX(2.0, 0.0), sphere, 1e-14));

    // A unit cube given as six square polygons is the box of half extents 0.5.
    const std::vector<Vector3d> corners = Testing::boxCorners(Vector3d(0.5));
    const std::vector<std::uint32_t> quads = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4,
                                              2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};
    const std::vector<std::uint32_t> fours(6, 4);
    EXPECT_TRUE(
        near(Mass::convexPolyhedron(corners, fours, quads), Mass::box(Vector3d(0.5)), 1e-14));
    // Wound inwards it gives the same.
    const std::vector<std::uint32_t> inward(quads.rbegin(), quads.rend());
    EXPECT_TRUE(
        near(Mass::convexPolyhedron(corners, fours, inward), Mass::box(Vector3d(0.5)), 1e-14));

    // An irregular tetrahedron away from the origin.
    const std::array<Vector3d, 4> t = {Vector3d(1, 2, 3), Vector3d(4, 2.5, 3.5),
                                       Vector3d(1.5, 5, 2), Vector3d(2, 3, 6)};
    const std::vector<std::uint32_t> faces = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    const std::vector<std::uint32_t> threes(4, 3);
    const MassProperties expected = tetrahedron(t);
    EXPECT_TRUE(near(Mass::convexPolyhedron(t, threes, faces), expected, 1e-12));
}

TEST(MassProperties, TessellatedSpheresAndCapsulesConvergeToTheClosedForms) {
    const struct {
        const char* name;
        MassProperties exact;
        TmMeshComponent (*mesh)(unsigned);
    } shapes[] = {
        {"sphere", Mass::sphere(1.0), [](unsigned n) { return Geometry::Sphere3DSolid(n, 2 * n); }},
        {"capsule", Mass::capsuleX(1.0, 1.5),
         [](unsigned n) { return Geometry::Capsule3DSolid(n / 2, n / 4, 2 * n, 1.5); }},
    };
    for (const auto& shape : shapes) {
        double previous = std::numeric_limits<double>::infinity();
        for (const unsigned n : {8u, 16u, 32u, 64u}) {
            SCOPED_TRACE(::testing::Message() << shape.name << " of " << n << " rings");
            const MassProperties solid = meshSolid(shape.mesh(n));
            const double volumeError = std::abs(solid.mass - shape.exact.mass) / shape.exact.mass;
            double inertiaError = 0.0;
            for (int axis = 0; axis != 3; ++axis)
                inertiaError = std::max(inertiaError, std::abs(solid.inertia[axis][axis] -
                                                               shape.exact.inertia[axis][axis]) /
                                                          shape.exact.inertia[axis][axis]);
            EXPECT_LT(volumeError, previous);
            EXPECT_LT(inertiaError, 3.0 * volumeError + 1e-12);
            EXPECT_TRUE(near(solid.centerOfMass, Vector3d(0.0), 1e-12));
            previous = volumeError;
        }
        EXPECT_LT(previous, 2e-3) << shape.name;
    }
}

TEST(MassProperties, TwoOffsetBoxesCombineByTheParallelAxisTheorem) {
    // Box A: half extents (1, 0.5, 0.25) at (2, 0, 0); box B: a cube of half
    // extent 0.5 at (-1, 1, 0). Masses 1 and 1.
    const MassProperties a = Mass::transformed(Mass::box(Vector3d(1, 0.5, 0.25)),
                                               Math::Quaterniond(1, 0, 0, 0), Vector3d(2, 0, 0));
    const MassProperties b = Mass::transformed(Mass::box(Vector3d(0.5)),
                                               Math::Quaterniond(1, 0, 0, 0), Vector3d(-1, 1, 0));
    const MassProperties both = Mass::combined(std::vector{a, b});
    EXPECT_DOUBLE_EQ(both.mass, 2.0);
    EXPECT_TRUE(near(both.centerOfMass, Vector3d(0.5, 0.5, 0), 1e-15));
    // Own moments plus m (|d|² - dᵢdⱼ), with d = (1.5, -0.5, 0) and (-1.5, 0.5, 0).
    const double ownXX = (0.25 + 0.0625) / 3.0 + 0.5 / 3.0, ownYY = (1 + 0.0625) / 3.0 + 0.5 / 3.0,
                 ownZZ = (1 + 0.25) / 3.0 + 0.5 / 3.0;
    const Matrix3d expected(Vector3d(ownXX + 2 * 0.25, 2 * 0.75, 0),
                            Vector3d(2 * 0.75, ownYY + 2 * 2.25, 0),
                            Vector3d(0, 0, ownZZ + 2 * 2.5));
    EXPECT_TRUE(near(both.inertia, expected, 1e-14));

    // The principal frame: R diag(moments) Rᵀ is the tensor, R is a rotation
    // about Z (the XY products only), each column an eigenvector.
    const TmMassProperties principal = Mass::principalProperties(both);
    const Matrix3d r = Math::toMatrix3(principal.rotation);
    Matrix3d d(0.0);
    for (int i = 0; i != 3; ++i) d[i][i] = principal.inertia[i];
    EXPECT_TRUE(near(r * d * Math::transpose(r), both.inertia, 1e-13));
    EXPECT_NEAR(Math::determinant(r), 1.0, 1e-14);
    for (int i = 0; i != 3; ++i)
        EXPECT_TRUE(near(both.inertia * r[i], principal.inertia[i] * r[i], 1e-12)) << "axis " << i;
    EXPECT_FLOAT_EQ(principal.mass, 2.0f);
    EXPECT_TRUE(near(principal.centerOfMass, Vector3d(0.5, 0.5, 0), 1e-15));
}

TEST(MassProperties, SymmetricPairHasItsPrincipalAxisAlongTheLineThroughBoth) {
    // Two cubes at ±2u: the axis u has the smallest moment 2 · 2a²V/3 and the
    // others add 2 V d².
    for (const double angle : {0.0, 0.3, 1.2, 2.5}) {
        SCOPED_TRACE(::testing::Message() << "angle " << angle);
        const Vector3d u(std::cos(angle), std::sin(angle), 0);
        const MassProperties cube = Mass::box(Vector3d(0.5));
        const MassProperties both = Mass::combined(
            std::vector{Mass::transformed(cube, Math::Quaterniond(1, 0, 0, 0), 2.0 * u),
                        Mass::transformed(cube, Math::Quaterniond(1, 0, 0, 0), -2.0 * u)});
        const Mass::PrincipalAxes axes = Mass::diagonalise(both.inertia);
        const Matrix3d r = Math::toMatrix3(axes.rotation);
        int smallest = 0;
        for (int i = 1; i != 3; ++i)
            if (axes.moments[i] < axes.moments[smallest]) smallest = i;
        EXPECT_NEAR(axes.moments[smallest], 2.0 * 2.0 * 0.25 / 3.0, 1e-13);
        EXPECT_NEAR(std::abs(Math::dot(r[smallest], u)), 1.0, 1e-13);
        for (int i = 0; i != 3; ++i) {
            if (i == smallest) continue;
            EXPECT_NEAR(axes.moments[i], 2.0 * 0.5 / 3.0 + 2.0 * 4.0, 1e-12);
        }
    }
}

TEST(MassProperties, DiagonaliseReconstructsTheTensorAndKeepsDiagonalOnesAsTheyAre) {
    const Matrix3d diagonal(Vector3d(3, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 2));
    const Mass::PrincipalAxes kept = Mass::diagonalise(diagonal);
    EXPECT_TRUE(near(kept.moments, Vector3d(3, 1, 2), 0.0));
    EXPECT_EQ(kept.rotation, Math::Quaterniond(1, 0, 0, 0));
    const Matrix3d cases[] = {
        Matrix3d(Vector3d(2, 1, 0.5), Vector3d(1, 3, -0.25), Vector3d(0.5, -0.25, 4)),
        Matrix3d(Vector3d(1, 1e-9, 0), Vector3d(1e-9, 1, 0), Vector3d(0, 0, 1)),  // nearly equal
        Matrix3d(Vector3d(5, 5, 5), Vector3d(5, 5, 5), Vector3d(5, 5, 5)),        // rank one
        Matrix3d(Vector3d(1e6, -2e5, 3e5), Vector3d(-2e5, 4e5, 1e4), Vector3d(3e5, 1e4, 9e5)),
    };
    for (const Matrix3d& tensor : cases) {
        const Mass::PrincipalAxes axes = Mass::diagonalise(tensor);
        const Matrix3d r = Math::toMatrix3(axes.rotation);
        Matrix3d d(0.0);
        for (int i = 0; i != 3; ++i) d[i][i] = axes.moments[i];
        EXPECT_TRUE(near(r * d * Math::transpose(r), tensor, 1e-13)) << tensor[0][0];
        EXPECT_NEAR(Math::length(axes.rotation), 1.0, 1e-15);
    }
    Matrix3d broken = diagonal;
    broken[1][0] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Mass::diagonalise(broken), std::invalid_argument);
}

TEST(MassProperties, DensityOrAGivenMassScaleMassAndInertia) {
    const MassProperties box = Mass::box(Vector3d(1, 2, 3));  // volume 48
    const MassProperties dense = Mass::withDensity(box, 0.5);
    EXPECT_DOUBLE_EQ(dense.mass, 24.0);
    EXPECT_TRUE(near(dense.inertia, box.inertia * 0.5, 1e-15));
    const MassProperties given = Mass::withMass(box, 2.0);  // density 2/48
    EXPECT_DOUBLE_EQ(given.mass, 2.0);
    EXPECT_TRUE(near(given.inertia, box.inertia * (2.0 / 48.0), 1e-15));
    EXPECT_TRUE(near(Mass::scaled(Mass::box(Vector3d(1, 2, 3)), 0.5),
                     Mass::box(Vector3d(0.5, 1, 1.5)), 1e-15));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {0.0, -1.0, nan, inf}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Mass::withDensity(box, bad), std::invalid_argument);
        EXPECT_THROW(Mass::withMass(box, bad), std::invalid_argument);
        EXPECT_THROW(Mass::sphere(bad), std::invalid_argument);
        EXPECT_THROW(Mass::box(Vector3d(1, bad, 1)), std::invalid_argument);
    }
    EXPECT_THROW(Mass::withMass(MassProperties{}, 1.0), std::invalid_argument);
    EXPECT_THROW(Mass::capsuleX(1.0, -0.5), std::invalid_argument);
    try {
        Mass::withDensity(box, -2.0);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Mass: the density must be a finite number above 0, not -2.000000");
    }
    // Massless solids (a plane) add nothing to a body.
    EXPECT_TRUE(near(Mass::combined(std::vector{MassProperties{}, box}), box, 1e-15));
    EXPECT_EQ(Mass::combined(std::vector<MassProperties>{}).mass, 0.0);
}

TEST(MassProperties, PolyhedronRefusesPolygonsThatDoNotFitItsVertices) {
    const std::vector<Vector3d> corners = Testing::boxCorners(Vector3d(1.0));
    const struct {
        const char* name;
        std::vector<std::uint32_t> sizes, indices;
        const char* text;
    } cases[] = {
        {"index past the vertices", {3}, {0, 1, 8}, "Mass: polygon index 8 past the 8 vertices"},
        {"polygon of two", {2}, {0, 1}, "Mass: a polygon of 2 vertices; at least 3 are needed"},
        {"sizes and indices differ",
         {3, 3},
         {0, 1, 2},
         "Mass: the polygons have 6 vertices in all, but 3 indices are given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Mass::convexPolyhedron(corners, c.sizes, c.indices);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}
