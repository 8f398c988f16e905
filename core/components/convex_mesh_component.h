#pragma once

#include <cstdint>
#include <vector>

#include "core/components/field_table.h"
#include "core/math/types.h"

/// One cooked convex mesh as plain lists.
struct TmConvexMeshComponent {
    /// The hull's vertices.
    std::vector<Tumbra::Math::Vector3d> vertices;
    /// Per vertex: the normalised sum of the plane normals of its polygons.
    std::vector<Tumbra::Math::Vector3d> normals;
    /// Edges of the fan triangles, two indices each, three edges per triangle.
    std::vector<std::uint32_t> lines;
    /// Fan triangles, three indices each.
    std::vector<std::uint32_t> indices;
    /// The piece flag: clear for the primary shape, set for extra pieces.
    bool hard{false};
    /// The polygons' vertex indices, polygon after polygon.
    std::vector<std::uint32_t> convexIndices;
    /// The vertex count of each polygon.
    std::vector<std::uint32_t> convexPolyVerts;
    /// The plane of each polygon: normal x, y, z and distance.
    std::vector<Tumbra::Math::Vector4d> convexPlanes;
};

/// Cooked from the marker's shape.
template <>
struct TmFieldTable<TmConvexMeshComponent> {
    using C = TmConvexMeshComponent;
    static constexpr std::tuple kFields{
        TmComponentField("vertices", &C::vertices).readOnly(),
        TmComponentField("normals", &C::normals).readOnly(),
        TmComponentField("lines", &C::lines).readOnly(),
        TmComponentField("indices", &C::indices).readOnly(),
        TmComponentField("hard", &C::hard).readOnly(),
        TmComponentField("convexIndices", &C::convexIndices).readOnly(),
        TmComponentField("convexPolyVerts", &C::convexPolyVerts).readOnly(),
        TmComponentField("convexPlanes", &C::convexPlanes).readOnly(),
    };
};
