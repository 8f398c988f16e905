#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"

/// One cooked convex mesh as plain lists.
struct TmConvexMeshComponent {
    std::vector<Tumbra::Math::Vector3d> vertices;      ///< hull vertices
    std::vector<Tumbra::Math::Vector3d> normals;       ///< per vertex: normalised sum of its polygons' plane normals
    std::vector<std::uint32_t> lines;                  ///< edges of the fan triangles, two indices each
    std::vector<std::uint32_t> indices;                ///< fan triangles, three indices each
    bool hard{false};                                  ///< clear for the primary shape, set for extra pieces
    std::vector<std::uint32_t> convexIndices;          ///< polygon vertex indices, polygon after polygon
    std::vector<std::uint32_t> convexPolyVerts;        ///< vertex count of each polygon
    std::vector<Tumbra::Math::Vector4d> convexPlanes;  ///< plane of each polygon: normal x, y, z and distance
};
