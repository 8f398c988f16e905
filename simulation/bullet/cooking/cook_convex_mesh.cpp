#include "simulation/bullet/cooking/cook_convex_mesh.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>

#include "core/logging/math_printers.h"
#include "simulation/cooking/quantise.h"
#include "simulation/mass/polyhedron.h"

namespace Tumbra::Physics {

namespace {

using geometry::BoundedData;
using geometry::ConvexMeshDesc;
using geometry::HullPolygonDesc;

template <typename T>
T element(const BoundedData& array, std::size_t i) {
    T value;
    std::memcpy(&value, static_cast<const std::byte*>(array.data) + i * array.stride, sizeof(T));
    return value;
}

/// The parts written one after the other: a problem text.
template <typename... Parts>
std::string text(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

bool finite(const Math::Vector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Math::Vector3d narrowed(const Math::Vector3d& v) {
    return Math::Vector3d(Math::Vector3f(v));
}
Math::Vector4d narrowed(const Math::Vector4d& v) {
    return Math::Vector4d(Math::Vector4f(v));
}

/// The points as doubles; a problem text for a point that is not finite.
std::string readPoints(const ConvexMeshDesc& d, std::vector<Math::Vector3d>& points) {
    points.resize(d.points.count);
    for (std::size_t i = 0; i != points.size(); ++i) {
        const auto xyz = element<std::array<float, 3>>(d.points, i);
        points[i] = Math::Vector3d(xyz[0], xyz[1], xyz[2]);
        if (!finite(points[i])) return text("point ", i, " is not finite: (", points[i], ")");
    }
    return {};
}

std::uint32_t readIndex(const ConvexMeshDesc& d, std::size_t i) {
    return d.flags.indices16Bit ? element<std::uint16_t>(d.indices, i)
                                : element<std::uint32_t>(d.indices, i);
}

bool validPlane(const Math::Vector4d& plane) {
    const Math::Vector3d normal(plane);
    return finite(normal) && std::isfinite(plane.w) && Math::length(normal) > 0.0;
}

/// The given polygons into the mesh, their indices gathered in polygon order;
/// a problem text for the first polygon that cannot be used.
std::string readPolygons(const ConvexMeshDesc& d, CookedConvexMesh& mesh) {
    for (std::size_t p = 0; p != d.polygons.count; ++p) {
        const auto polygon = element<HullPolygonDesc>(d.polygons, p);
        const std::size_t end = std::size_t{polygon.indexBase} + polygon.vertexCount;
        if (polygon.vertexCount < 3)
            return text("polygon ", p, " has ", polygon.vertexCount,
                        " vertices, at least 3 needed");
        if (end > d.indices.count)
            return text("polygon ", p, " reads indices ", polygon.indexBase, " to ", end - 1,
                        " past the ", d.indices.count, " indices");
        const Math::Vector4d plane(polygon.plane[0], polygon.plane[1], polygon.plane[2],
                                   polygon.plane[3]);
        if (!validPlane(plane)) return text("polygon ", p, " has no valid plane: (", plane, ")");
        mesh.polygons.push_back(
            {plane, polygon.vertexCount, static_cast<std::uint32_t>(mesh.indices.size())});
        for (std::size_t i = polygon.indexBase; i != end; ++i) {
            const std::uint32_t index = readIndex(d, i);
            if (index >= mesh.vertices.size())
                return text("polygon ", p, " uses vertex ", index, " past the ",
                            mesh.vertices.size(), " vertices");
            mesh.indices.push_back(index);
        }
    }
    return {};
}

void takeHull(const PolygonHull& hull, CookedConvexMesh& mesh) {
    mesh.vertices = hull.vertices;
    mesh.indices = hull.indices;
    std::uint32_t base = 0;
    for (std::size_t p = 0; p != hull.sizes.size(); ++p) {
        mesh.polygons.push_back({narrowed(hull.planes[p]), hull.sizes[p], base});
        base += hull.sizes[p];
    }
}

HullBuild computeConvex(const ConvexMeshDesc& d, std::vector<Math::Vector3d> points,
                        const CookingParams& params) {
    if (d.flags.quantizeInput && points.size() > d.quantizedCount) {
        points = Cooking::quantise(points, d.quantizedCount);
        for (Math::Vector3d& p : points) p = narrowed(p);
    }
    const HullLimits limits{d.vertexLimit, d.polygonLimit, params.planeTolerance,
                            d.flags.checkZeroAreaTriangles ? params.areaTestEpsilon : 0.0};
    return buildConvexHull(points, limits);
}

void computeMass(CookedConvexMesh& mesh) {
    std::vector<std::uint32_t> sizes;
    for (const HullPolygon& polygon : mesh.polygons) sizes.push_back(polygon.vertexCount);
    mesh.unitMass = Mass::convexPolyhedron(mesh.vertices, sizes, mesh.indices);
}

ConvexCooking failed(std::string reason) {
    return {ConvexCookingResult::kFailure, std::move(reason), nullptr};
}

}  // namespace

ConvexCooking cookConvexMesh(const ConvexMeshDesc& d, const CookingParams& params) {
    auto mesh = std::make_shared<CookedConvexMesh>();
    std::vector<Math::Vector3d> points;
    if (std::string problem = readPoints(d, points); !problem.empty()) return failed(problem);
    ConvexCookingResult result = ConvexCookingResult::kSuccess;
    if (d.polygons.data) {
        mesh->vertices = std::move(points);
        if (std::string problem = readPolygons(d, *mesh); !problem.empty()) return failed(problem);
    } else {
        const HullBuild build = computeConvex(d, std::move(points), params);
        if (build.result != ConvexCookingResult::kSuccess &&
            build.result != ConvexCookingResult::kPolygonsLimitReached)
            return {build.result, build.reason, nullptr};
        result = build.result;
        takeHull(build.hull, *mesh);
    }
    computeMass(*mesh);
    if (!(mesh->unitMass.mass > 0.0)) return failed("the polygons enclose no volume");
    return {result, {}, std::move(mesh)};
}

}  // namespace Tumbra::Physics
