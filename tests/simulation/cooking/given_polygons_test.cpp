#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "simulation/bullet/cooking/cook_convex_mesh.h"
#include "simulation/mass/solids.h"
#include "simulation/simulation_test_util.h"

using namespace Tumbra;
using Math::Vector3d;

namespace {

/// A solid as polygons of vertex indices, counter-clockwise seen from outside.
struct Solid {
    std::vector<Vector3d> vertices;
    std::vector<std::vector<std::uint32_t>> polygons;
    Mass::MassProperties mass;  ///< at density 1
};

/// The unit cube about the origin; vertex i has x, y, z = + for bits 1, 2, 4.
Solid cube() {
    Solid s;
    for (int i = 0; i < 8; ++i)
        s.vertices.emplace_back(i & 1 ? 0.5 : -0.5, i & 2 ? 0.5 : -0.5, i & 4 ? 0.5 : -0.5);
    s.polygons = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                  {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    s.mass = Mass::box(Vector3d(0.5));
    return s;
}

/// A pyramid of height 3 over the square of side 2 at z = 0: polygons of
/// four and three vertices.
Solid pyramid() {
    Solid s;
    s.vertices = {Vector3d(-1, -1, 0), Vector3d(1, -1, 0), Vector3d(1, 1, 0), Vector3d(-1, 1, 0),
                  Vector3d(0, 0, 3)};
    s.polygons = {{0, 3, 2, 1}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    s.mass.mass = 4.0;  // base area x height / 3
    s.mass.centerOfMass = Vector3d(0, 0, 0.75);
    return s;
}

Math::Vector4d planeOf(const Solid& s, const std::vector<std::uint32_t>& polygon) {
    const Vector3d& a = s.vertices[polygon[0]];
    const Vector3d n =
        Math::normalize(Math::cross(s.vertices[polygon[1]] - a, s.vertices[polygon[2]] - a));
    return Math::Vector4d(n, -Math::dot(n, a));
}

/// How the description lays out the polygons' indices.
struct Layout {
    std::vector<std::size_t> order;  ///< polygon p's indices go in the order[p]-th place
    std::size_t gap = 0;             ///< unused indices before each polygon's
    bool indices16Bit = false;
    std::uint32_t padding = 0;  ///< extra bytes between consecutive elements
};

/// The bytes of a description: arrays read through their strides.
struct Arrays {
    std::vector<std::byte> points, polygons, indices;
};

template <typename T>
void put(std::vector<std::byte>& bytes, const T& value, std::uint32_t padding) {
    const std::size_t at = bytes.size();
    bytes.resize(at + sizeof(T) + padding, std::byte{0x5a});
    std::memcpy(bytes.data() + at, &value, sizeof(T));
}

geometry::ConvexMeshDesc describe(const Solid& s, const Layout& layout, Arrays& arrays) {
    const std::uint32_t pad = layout.padding;
    for (const Vector3d& v : s.vertices)
        put(arrays.points, std::array<float, 3>{float(v.x), float(v.y), float(v.z)}, pad);
    // Each polygon's run of indices, placed in the layout's order after gaps.
    std::vector<std::uint32_t> indices;
    std::vector<std::uint16_t> bases(s.polygons.size());
    for (std::size_t place = 0; place != s.polygons.size(); ++place)
        for (std::size_t p = 0; p != s.polygons.size(); ++p) {
            if (layout.order[p] != place) continue;
            indices.insert(indices.end(), layout.gap, 99u);
            bases[p] = static_cast<std::uint16_t>(indices.size());
            indices.insert(indices.end(), s.polygons[p].begin(), s.polygons[p].end());
        }
    for (const std::uint32_t i : indices) {
        if (layout.indices16Bit)
            put(arrays.indices, static_cast<std::uint16_t>(i), pad);
        else
            put(arrays.indices, i, pad);
    }
    for (std::size_t p = 0; p != s.polygons.size(); ++p) {
        const Math::Vector4d plane = planeOf(s, s.polygons[p]);
        geometry::HullPolygonDesc polygon;
        for (int k = 0; k < 4; ++k) polygon.plane[k] = float(plane[k]);
        polygon.vertexCount = static_cast<std::uint16_t>(s.polygons[p].size());
        polygon.indexBase = bases[p];
        put(arrays.polygons, polygon, pad);
    }
    geometry::ConvexMeshDesc d;
    const auto count = [](const std::vector<std::byte>& bytes, std::uint32_t stride) {
        return static_cast<std::uint32_t>(bytes.size() / stride);
    };
    const std::uint32_t indexStride = (layout.indices16Bit ? 2 : 4) + pad;
    d.points = {count(arrays.points, 12 + pad), 12 + pad, arrays.points.data()};
    d.polygons = {count(arrays.polygons, 20 + pad), 20 + pad, arrays.polygons.data()};
    d.indices = {count(arrays.indices, indexStride), indexStride, arrays.indices.data()};
    d.flags.indices16Bit = layout.indices16Bit;
    return d;
}

/// Whether cooked polygon p has the solid's polygon p's vertices, in their
/// order, each on the cooked plane.
::testing::AssertionResult keepsItsVertices(const Physics::CookedConvexMesh& mesh, std::size_t p,
                                            const Solid& solid) {
    const Physics::HullPolygon& polygon = mesh.polygons[p];
    const std::vector<std::uint32_t>& given = solid.polygons[p];
    if (polygon.vertexCount != given.size())
        return ::testing::AssertionFailure() << polygon.vertexCount << " vertices";
    if (polygon.indexBase + polygon.vertexCount > mesh.indices.size())
        return ::testing::AssertionFailure()
               << "indices from " << polygon.indexBase << " past the " << mesh.indices.size();
    for (std::size_t k = 0; k != given.size(); ++k) {
        const Vector3d& v = mesh.vertices[mesh.indices[polygon.indexBase + k]];
        if (auto same = Testing::near(v, solid.vertices[given[k]], 0.0); !same)
            return same << " at vertex " << k;
        if (std::abs(Math::dot(Vector3d(polygon.plane), v) + polygon.plane.w) > 1e-6)
            return ::testing::AssertionFailure() << "vertex " << k << " off the plane";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// Polygons given as they were cooked before, in any order of their indices,
// with unused indices between them, 16-bit or 32-bit, packed or strided:
// each cooked polygon has its own vertices, in their order, on its plane,
// and the solid its mass.
TEST(GivenPolygons, EachCookedPolygonKeepsItsOwnVertices) {
    const struct {
        const char* name;
        Solid solid;
        Layout layout;
    } cases[] = {
        {"cube in index order", cube(), {{0, 1, 2, 3, 4, 5}}},
        {"cube in reverse index order", cube(), {{5, 4, 3, 2, 1, 0}}},
        {"cube shuffled with gaps", cube(), {{2, 0, 5, 1, 4, 3}, 3}},
        {"pyramid shuffled", pyramid(), {{3, 0, 4, 2, 1}}},
        {"pyramid shuffled, 16-bit, gaps", pyramid(), {{1, 4, 0, 3, 2}, 2, true}},
        {"cube reversed, strided", cube(), {{5, 4, 3, 2, 1, 0}, 1, false, 8}},
        {"pyramid shuffled, 16-bit, strided", pyramid(), {{4, 3, 1, 0, 2}, 0, true, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrays arrays;
        const Physics::ConvexCooking cooked =
            Physics::cookConvexMesh(describe(c.solid, c.layout, arrays), {});
        if (!cooked.mesh) {
            ADD_FAILURE() << "not cooked: " << cooked.reason;
            continue;
        }
        const Physics::CookedConvexMesh& mesh = *cooked.mesh;
        EXPECT_EQ(mesh.polygons.size(), c.solid.polygons.size());
        for (std::size_t p = 0; p != std::min(mesh.polygons.size(), c.solid.polygons.size()); ++p)
            EXPECT_TRUE(keepsItsVertices(mesh, p, c.solid)) << "polygon " << p;
        EXPECT_NEAR(mesh.unitMass.mass, c.solid.mass.mass, 1e-6);
        EXPECT_TRUE(Testing::near(mesh.unitMass.centerOfMass, c.solid.mass.centerOfMass, 1e-6));
    }
}
