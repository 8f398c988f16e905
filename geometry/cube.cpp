#include "geometry/cube.h"

#include <array>

namespace Tumbra::Geometry {

using Math::Vector3d;

TmMeshComponent Cube3DSolid() {
    TmMeshComponent mesh;
    // Each face: its normal n and two axes u, v with cross(u, v) = n, so that
    // the corners n - u - v, n + u - v, n + u + v, n - u + v run
    // counter-clockwise seen from outside.
    const std::array<std::array<Vector3d, 3>, 6> faces{{
        {Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)},
        {Vector3d(-1, 0, 0), Vector3d(0, 0, 1), Vector3d(0, 1, 0)},
        {Vector3d(0, 1, 0), Vector3d(0, 0, 1), Vector3d(1, 0, 0)},
        {Vector3d(0, -1, 0), Vector3d(1, 0, 0), Vector3d(0, 0, 1)},
        {Vector3d(0, 0, 1), Vector3d(1, 0, 0), Vector3d(0, 1, 0)},
        {Vector3d(0, 0, -1), Vector3d(0, 1, 0), Vector3d(1, 0, 0)},
    }};
    for (const auto& [n, u, v] : faces) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vector3d& corner : {n - u - v, n + u - v, n + u + v, n - u + v}) {
            mesh.vertices.push_back(corner);
            mesh.normals.push_back(n);
        }
        mesh.indices.insert(mesh.indices.end(),
                            {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    return mesh;
}

TmMeshComponent Cube3DWireframe() {
    TmMeshComponent mesh;
    mesh.vertices = {Vector3d(-1, -1, -1), Vector3d(1, -1, -1), Vector3d(1, 1, -1),
                     Vector3d(-1, 1, -1),  Vector3d(-1, -1, 1), Vector3d(1, -1, 1),
                     Vector3d(1, 1, 1),    Vector3d(-1, 1, 1)};
    mesh.indices = {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 0, 4, 1, 5, 2, 6, 3, 7};
    mesh.colors = {TmColor(1, 0, 0, 1), TmColor(0, 1, 0, 1),         TmColor(0, 0, 1, 1),
                   TmColor(1, 1, 0, 1), TmColor(1, 0, 1, 1),         TmColor(0, 1, 1, 1),
                   TmColor(1, 1, 1, 1), TmColor(0.5f, 0.5f, 0.5f, 1)};
    return mesh;
}

}  // namespace Tumbra::Geometry
