#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"

namespace Tumbra {

/// One cooked hull.
struct TmHullComponent {
    std::vector<Math::Vector3d> vertices;
    /// One plane per polygon: normal x, y, z and distance.
    std::vector<Math::Vector4d> planes;
    /// Per polygon its vertex count, then that many vertex indices.
    std::vector<std::uint32_t> polygons;
};

}  // namespace Tumbra
