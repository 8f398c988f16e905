#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"

/// The cooked hull of one cluster piece, kept so that a rebuild skips the
/// hull computation: the lists of TmConvexMeshComponent without its flag.
/// Empty when the piece has no cached hull.
struct TmClusterHullComponent {
    /// The hull's vertices in the piece's own frame, scene units, unscaled.
    std::vector<Tumbra::Math::Vector3d> vertices;
    /// Per vertex: the normalised sum of the plane normals of its polygons.
    std::vector<Tumbra::Math::Vector3d> normals;
    /// Edges of the fan triangles, two indices each.
    std::vector<std::uint32_t> lines;
    /// Fan triangles, three indices each.
    std::vector<std::uint32_t> indices;
    /// The polygons' vertex indices, polygon after polygon.
    std::vector<std::uint32_t> convexIndices;
    /// The vertex count of each polygon.
    std::vector<std::uint32_t> convexPolyVerts;
    /// The plane of each polygon: normal x, y, z and distance.
    std::vector<Tumbra::Math::Vector4d> convexPlanes;
};
