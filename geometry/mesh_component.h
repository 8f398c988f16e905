#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"
#include "core/shared/bounding_box.h"
#include "core/shared/color.h"

/// One mesh: what the mesh generators return, and a convex piece of a marker,
/// a cluster piece or an environment's collision mesh. Lists that a mesh does
/// not use stay empty; the per-vertex lists hold one entry per vertex when used.
struct TmMeshComponent {
    std::vector<Tumbra::Math::Vector3d> vertices;  ///< positions
    std::vector<std::uint32_t> indices;            ///< triangles (three per triangle) or lines (two per line)
    std::vector<Tumbra::Math::Vector3d> normals;   ///< per-vertex unit normals, when present
    std::vector<TmColor> colors;                   ///< per-vertex colours, when present
    TmBoundingBox bounds;                          ///< box of the mesh, where a caller fills it in
    bool hard{false};                              ///< the piece comes from the marker's hard geometry
    std::vector<std::int32_t> vertexTags;          ///< one integer per vertex, when present
    std::vector<std::uint32_t> convexIndices;      ///< stored hull: vertex indices, polygon after polygon
    std::vector<std::uint32_t> convexPolyVerts;    ///< stored hull: vertex count of each polygon
    std::vector<Tumbra::Math::Vector4d> convexPlanes;  ///< stored hull: plane (normal, distance) per polygon
};
