#include <algorithm>
#include <array>
#include <cmath>

#include "archetypes/solver/post_process/post_process.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"

namespace Tumbra::PostProcess {
namespace {

using Math::Vector3d;

/// The integer part of q, capped at `cap`; 0 for a quotient that is not a
/// number (0 / 0) and the cap for an infinite one, so that a zero size
/// divides into no spread.
int cappedCount(double q, int cap) {
    if (std::isnan(q)) return 0;
    return static_cast<int>(std::min(q, static_cast<double>(cap)));
}

TmFieldForce at(const Math::Matrix4d& m, const Vector3d& p) {
    return {Math::transformPoint(m, p), Vector3d(0.0)};
}

/// Grid points of a box of extents e, 0.75 of the way to its faces, more
/// along its long axes: 2 to 8 per axis.
std::vector<TmFieldForce> boxPoints(const Math::Matrix4d& m, const Vector3d& e) {
    const Vector3d a = glm::abs(Math::transformVector(m, e));
    std::array<double, 3> sorted{a.x, a.y, a.z};
    std::sort(sorted.begin(), sorted.end());
    const double u = 2.0 * sorted[1];
    Vector3d counts;
    for (int axis = 0; axis < 3; ++axis)
        counts[axis] = std::max(0, cappedCount(a[axis] / u, 6)) + 1;
    std::vector<TmFieldForce> points;
    for (int i = 0; i <= counts.x; ++i)
        for (int j = 0; j <= counts.y; ++j)
            for (int k = 0; k <= counts.z; ++k)
                points.push_back(at(m, 0.75 * (e * (Vector3d(i, j, k) / counts) - e / 2.0)));
    return points;
}

std::vector<TmFieldForce> spherePoints(const Math::Matrix4d& m, double radius) {
    const double r = 0.75 * radius;
    std::vector<TmFieldForce> points;
    for (int axis = 0; axis < 3; ++axis)
        for (const double side : {-r, r}) {
            Vector3d p(0.0);
            p[axis] = side;
            points.push_back(at(m, p));
        }
    return points;
}

/// Points along X from one end of the capsule's length to the other, at most
/// eight.
std::vector<TmFieldForce> capsulePoints(const Math::Matrix4d& m, double length, double radius) {
    const int c = cappedCount(length / (2.0 * radius), 6);
    // c = -1 (a negative length) would divide by c + 1 = 0.
    if (c < 0) return {};
    std::vector<TmFieldForce> points;
    for (int i = 0; i <= c + 1; ++i)
        points.push_back(
            at(m, Vector3d(-length / 2.0 + static_cast<double>(i) / (c + 1) * length, 0.0, 0.0)));
    return points;
}

/// Up to ten of the hull vertices, each moved a quarter of the way towards
/// the centre of their box (a box that always holds the origin).
std::vector<TmFieldForce> hullPoints(const std::vector<TmConvexMeshComponent>& meshes) {
    std::vector<Vector3d> vertices;
    for (const TmConvexMeshComponent& mesh : meshes)
        vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    if (vertices.size() <= 7) return {};
    vertices.resize(std::min<std::size_t>(vertices.size(), 10));
    Vector3d low(0.0), high(0.0);
    for (const Vector3d& v : vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    const Vector3d centre = (low + high) / 2.0;
    std::vector<TmFieldForce> points;
    for (const Vector3d& v : vertices) points.push_back({v + (v - centre) * -0.25, Vector3d(0.0)});
    return points;
}

}  // namespace

std::vector<TmFieldForce> fieldPoints(const TmGeometryDescriptionComponent& shape,
                                      const Math::Matrix4d& scaleMatrix, TmFieldCentroids centroids,
                                      const std::vector<TmConvexMeshComponent>& convexMeshes) {
    if (centroids == TmFieldCentroids::kCenterOfMass)
        return {{Math::transformVector(scaleMatrix, shape.offset), Vector3d(0.0)}};
    Math::Matrix4d m = scaleMatrix;
    Math::preTranslate(m, shape.offset);
    Math::preRotate(m, shape.rotation);
    switch (shape.type) {
    case TmGeometryType::kBox:
        return boxPoints(m, Vector3d(shape.extents));
    case TmGeometryType::kSphere:
        return spherePoints(m, shape.radius);
    case TmGeometryType::kCapsule:
        return capsulePoints(m, shape.length, shape.radius);
    case TmGeometryType::kConvexHull:
        return hullPoints(convexMeshes);
    default:
        return {};
    }
}

}  // namespace Tumbra::PostProcess
