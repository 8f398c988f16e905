#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/math/types.h"
#include "simulation/handles/counted.h"
#include "simulation/mass/mass_properties.h"

namespace Tumbra {

namespace Physics {

/// One polygon of a cooked hull.
struct HullPolygon {
    /// Outward unit normal x, y, z and d, with n · p + d = 0 on the polygon.
    Math::Vector4d plane{0.0};
    std::uint32_t vertexCount = 0;
    std::uint32_t indexBase = 0;  ///< first of its indices in CookedConvexMesh::indices
};

/// A cooked convex mesh: the hull's vertices and polygons, counter-clockwise
/// seen from outside, and its mass properties. Shared by every shape made from
/// it; it never changes once cooked.
struct CookedConvexMesh {
    std::vector<Math::Vector3d> vertices;  ///< in the mesh's frame, single-precision values
    std::vector<HullPolygon> polygons;
    std::vector<std::uint32_t> indices;  ///< vertex indices of every polygon, polygon after polygon
    Mass::MassProperties unitMass;       ///< at density 1, in the mesh's frame
    Counted<&LiveCounts::convexMeshes> counted{};
};

}  // namespace Physics

/// One cooked piece of a marker: the mesh and whether it comes from the
/// marker's hard geometry. A marker keeps a list of them in piece order.
struct ConvexMesh {
    std::shared_ptr<const Physics::CookedConvexMesh> mesh;
    bool hard = false;
};

/// A marker's cooked pieces, in piece order; one shape is built per element.
using ConvexMeshList = std::vector<ConvexMesh>;

}  // namespace Tumbra
