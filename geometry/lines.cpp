#include "geometry/lines.h"

#include <cmath>

#include "geometry/checks.h"

namespace Tumbra::Geometry {

namespace {

using Math::Vector3d;

TmMeshComponent line(const Vector3d& axis) {
    TmMeshComponent mesh;
    mesh.vertices = {-axis, axis};
    mesh.indices = {0, 1};
    return mesh;
}

/// The square spanned by two unit axes.
TmMeshComponent square(const Vector3d& u, const Vector3d& v) {
    TmMeshComponent mesh;
    mesh.vertices = {-u - v, u - v, u + v, -u + v};
    mesh.indices = {0, 1, 1, 2, 2, 3, 3, 0};
    return mesh;
}

}  // namespace

TmMeshComponent LineX() {
    return line(Vector3d(1, 0, 0));
}
TmMeshComponent LineY() {
    return line(Vector3d(0, 1, 0));
}
TmMeshComponent LineZ() {
    return line(Vector3d(0, 0, 1));
}

TmMeshComponent PlaneXYWireframe() {
    return square(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
}
TmMeshComponent PlaneYZWireframe() {
    return square(Vector3d(0, 1, 0), Vector3d(0, 0, 1));
}
TmMeshComponent PlaneXZWireframe() {
    return square(Vector3d(1, 0, 0), Vector3d(0, 0, 1));
}

std::vector<Vector3d> ArcLineStrip(double angle, unsigned count) {
    checkFinite("ArcLineStrip", "angle", angle);
    checkCount("ArcLineStrip", "count", count, 2);
    std::vector<Vector3d> points;
    points.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const double t = -angle + 2.0 * angle * i / (count - 1);
        points.emplace_back(0.0, std::cos(t), std::sin(t));
    }
    return points;
}

}  // namespace Tumbra::Geometry
