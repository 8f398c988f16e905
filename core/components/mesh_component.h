#pragma once

#include <cstdint>
#include <vector>

#include "core/components/field_table.h"
#include "core/math/types.h"
#include "core/shared/bounding_box.h"
#include "core/shared/color.h"

/// One mesh: what the mesh generators return, and a convex piece of a marker,
/// a cluster piece or an environment's collision mesh. Lists that a mesh does
/// not use stay empty; the per-vertex lists hold one entry per vertex when used.
struct TmMeshComponent {
    /// Positions.
    std::vector<Tumbra::Math::Vector3d> vertices;
    /// Triangles, three indices each; the wire meshes hold lines, two each.
    std::vector<std::uint32_t> indices;
    /// Per-vertex unit normals, when present.
    std::vector<Tumbra::Math::Vector3d> normals;
    /// Per-vertex colours, when present.
    std::vector<TmColor> colors;
    /// Box of the mesh, where a caller fills it in; the generators leave it.
    TmBoundingBox bounds;
    /// The piece comes from the marker's hard geometry.
    bool hard{false};
    /// One integer per vertex, when present.
    std::vector<std::int32_t> vertexTags;
    /// Stored hull: the vertex indices of every polygon, polygon after polygon.
    std::vector<std::uint32_t> convexIndices;
    /// Stored hull: the vertex count of each polygon.
    std::vector<std::uint32_t> convexPolyVerts;
    /// Stored hull: one plane per polygon (normal x, y, z and distance).
    std::vector<Tumbra::Math::Vector4d> convexPlanes;
};

template <>
struct TmFieldTable<TmMeshComponent> {
    using C = TmMeshComponent;
    static constexpr std::tuple kFields{
        TmComponentField("vertices", &C::vertices),
        TmComponentField("indices", &C::indices),
        TmComponentField("normals", &C::normals),
        TmComponentField("colors", &C::colors),
        TmComponentField("bounds", &C::bounds),
        TmComponentField("hard", &C::hard),
        TmComponentField("vertexTags", &C::vertexTags),
        TmComponentField("convexIndices", &C::convexIndices),
        TmComponentField("convexPolyVerts", &C::convexPolyVerts),
        TmComponentField("convexPlanes", &C::convexPlanes),
    };
};
