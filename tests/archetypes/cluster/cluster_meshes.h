#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/math/types.h"
#include "core/shared/mesh.h"

// Closed meshes for the cluster tests, wound outward.
namespace ClusterMeshes {

using Tumbra::Math::Vector3d;

/// Appends a box of the half extents centred at `centre`: 8 vertices, 12 triangles.
inline void addBox(TmMesh& mesh, const Vector3d& centre, const Vector3d& half) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i != 8; ++i)
        mesh.vertices.push_back(centre + Vector3d(i & 1 ? half.x : -half.x,
                                                  i & 2 ? half.y : -half.y,
                                                  i & 4 ? half.z : -half.z));
    static constexpr std::array<std::uint32_t, 36> kFaces = {
        0, 2, 1, 1, 2, 3,  // -z
        4, 5, 6, 5, 7, 6,  // +z
        0, 1, 4, 1, 5, 4,  // -y
        2, 6, 3, 3, 6, 7,  // +y
        0, 4, 2, 2, 4, 6,  // -x
        1, 3, 5, 3, 7, 5,  // +x
    };
    for (const std::uint32_t index : kFaces) mesh.indices.push_back(base + index);
}

/// Appends a tetrahedron with its right-angle corner at `corner` and edges `size`.
inline void addTetrahedron(TmMesh& mesh, const Vector3d& corner, double size) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(),
                         {corner, corner + Vector3d(size, 0, 0), corner + Vector3d(0, size, 0),
                          corner + Vector3d(0, 0, size)});
    for (const std::uint32_t index : {0u, 2u, 1u, 0u, 1u, 3u, 0u, 3u, 2u, 1u, 2u, 3u})
        mesh.indices.push_back(base + index);
}

/// A 2 x 2 x 2 stack of cubes of edge `edge` touching face to face, centred
/// at the origin.
inline TmMesh cubeStack(double edge) {
    TmMesh mesh;
    for (int i = 0; i != 8; ++i)
        addBox(mesh, Vector3d(i & 1 ? 0.5 : -0.5, i & 2 ? 0.5 : -0.5, i & 4 ? 0.5 : -0.5) * edge,
               Vector3d(edge / 2));
    return mesh;
}

/// The volume a closed triangle list encloses.
inline double volumeOf(const std::vector<Vector3d>& vertices,
                       const std::vector<std::uint32_t>& indices) {
    double six = 0.0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        six +=
            Tumbra::Math::dot(vertices[indices[i]], Tumbra::Math::cross(vertices[indices[i + 1]],
                                                                        vertices[indices[i + 2]]));
    return six / 6.0;
}

}  // namespace ClusterMeshes
