#include "simulation/bullet/hull_computer.h"

#include <algorithm>
#include <limits>

#include <LinearMath/btConvexHullComputer.h>

namespace Tumbra::Physics {

namespace {

/// Newell's normal of the polygon (twice its area long) and the plane through
/// its mean vertex.
Math::Vector4d polygonPlane(const std::vector<Math::Vector3d>& vertices,
                            std::span<const std::uint32_t> polygon) {
    Math::Vector3d normal(0.0), mean(0.0);
    for (std::size_t k = 0; k != polygon.size(); ++k) {
        const Math::Vector3d& a = vertices[polygon[k]];
        const Math::Vector3d& b = vertices[polygon[(k + 1) % polygon.size()]];
        normal += Math::Vector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                                 (a.x - b.x) * (a.y + b.y));
        mean += a;
    }
    normal = Math::normalize(normal);
    mean /= static_cast<double>(polygon.size());
    return Math::Vector4d(normal, -Math::dot(normal, mean));
}

}  // namespace

PolygonHull computePolygonHull(std::span<const Math::Vector3d> points, double shrink) {
    static_assert(sizeof(Math::Vector3d) == 3 * sizeof(double));
    btConvexHullComputer computer;
    computer.compute(&points.data()->x, static_cast<int>(sizeof(Math::Vector3d)),
                     static_cast<int>(points.size()), shrink, 0.0);
    PolygonHull hull;
    hull.vertices.reserve(static_cast<std::size_t>(computer.vertices.size()));
    for (int i = 0; i != computer.vertices.size(); ++i) {
        const btVector3& v = computer.vertices[i];
        hull.vertices.push_back(shrink > 0.0 ? Math::Vector3d(v.x(), v.y(), v.z())
                                             : points[computer.original_vertex_index[i]]);
    }
    Math::Vector3d centre(0.0);
    for (const Math::Vector3d& v : hull.vertices) centre += v;
    centre /= static_cast<double>(std::max<std::size_t>(hull.vertices.size(), 1));
    for (int f = 0; f != computer.faces.size(); ++f) {
        const std::size_t base = hull.indices.size();
        const btConvexHullComputer::Edge* start = &computer.edges[computer.faces[f]];
        const btConvexHullComputer::Edge* edge = start;
        do {
            hull.indices.push_back(static_cast<std::uint32_t>(edge->getTargetVertex()));
            edge = edge->getNextEdgeOfFace();
        } while (edge != start);
        std::span<std::uint32_t> polygon(hull.indices.data() + base, hull.indices.size() - base);
        Math::Vector4d plane = polygonPlane(hull.vertices, polygon);
        if (Math::dot(Math::Vector3d(plane), centre) + plane.w > 0.0) {
            std::reverse(polygon.begin(), polygon.end());
            plane = -plane;
        }
        hull.sizes.push_back(static_cast<std::uint32_t>(polygon.size()));
        hull.planes.push_back(plane);
    }
    return hull;
}

double outsideDistance(const PolygonHull& hull, const Math::Vector3d& p) {
    double distance = -std::numeric_limits<double>::infinity();
    for (const Math::Vector4d& plane : hull.planes)
        distance = std::max(distance, Math::dot(Math::Vector3d(plane), p) + plane.w);
    return distance;
}

}  // namespace Tumbra::Physics
