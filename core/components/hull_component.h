#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"

namespace Tumbra {

/// One cooked convex hull.
struct TmHullComponent {
    /// The hull's vertices, in the mesh's frame.
    std::vector<Math::Vector3d> vertices;
    /// One plane per polygon: outward unit normal x, y, z and d, with n · p + d = 0
    /// on the polygon.
    std::vector<Math::Vector4d> planes;
    /// Per polygon its vertex count followed by that many vertex indices.
    std::vector<std::uint32_t> polygons;
};

}  // namespace Tumbra
