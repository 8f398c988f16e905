#pragma once

#include <cstdint>

// The description of a convex mesh to cook: points, optionally the polygons
// of a hull cooked before, and the cooking switches. Arrays are borrowed and
// read through their strides (bytes between consecutive elements).
namespace Tumbra::geometry {

/// An array of `count` elements `stride` bytes apart.
struct BoundedData {
    std::uint32_t count = 0;
    std::uint32_t stride = 0;
    const void* data = nullptr;
};

/// One polygon of a stored hull: 20 bytes, as the description reads them.
struct HullPolygonDesc {
    float plane[4] = {};  ///< outward normal x, y, z and d, n · p + d = 0 on the polygon
    std::uint16_t vertexCount = 0;
    std::uint16_t indexBase = 0;  ///< first of its indices in the index array
};
static_assert(sizeof(HullPolygonDesc) == 20);

/// A signed-distance field over the mesh, `dims` samples spaced `spacing` apart.
struct SdfDesc {
    float spacing = 0.0f;  ///< units, above 0
    std::uint32_t dims[3] = {};
    BoundedData values;  ///< floats, one per sample
};

struct ConvexFlags {
    bool indices16Bit = false;   ///< the indices are 16-bit (else 32-bit)
    bool computeConvex = false;  ///< compute the hull of the points (else the polygons are given)
    bool checkZeroAreaTriangles = false;  ///< refuse starting triangles below the area epsilon
    bool quantizeInput = false;           ///< cluster the points down to `quantizedCount` first
    bool planeShifting = false;           ///< reduce by shifting planes (allows 4 to 7 vertices)
};

struct ConvexMeshDesc {
    BoundedData points;    ///< three floats each
    BoundedData polygons;  ///< HullPolygonDesc each
    BoundedData indices;   ///< polygon vertex indices
    ConvexFlags flags;
    std::uint16_t vertexLimit = 255;     ///< most hull vertices
    std::uint16_t polygonLimit = 255;    ///< most hull polygons
    std::uint32_t quantizedCount = 255;  ///< points left by quantisation
    const SdfDesc* sdf = nullptr;        ///< none when null
};

}  // namespace Tumbra::geometry
