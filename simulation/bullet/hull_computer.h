#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/math/types.h"

namespace Tumbra::Physics {

/// A convex hull as polygons, counter-clockwise seen from outside. Coplanar
/// neighbours form one polygon.
struct PolygonHull {
    std::vector<Math::Vector3d> vertices;
    std::vector<std::uint32_t> sizes;    ///< vertex count of each polygon
    std::vector<std::uint32_t> indices;  ///< vertex indices of every polygon, polygon after polygon
    /// Per polygon its outward unit normal and d, n · p + d = 0 (Newell's normal
    /// through the polygon's mean vertex).
    std::vector<Math::Vector4d> planes;
};

/// The hull of the points by Bullet's hull computer. Without shrinking the
/// vertices are the input points themselves; `shrink` > 0 moves every plane
/// that far inwards. The points must span a volume (see the cooking's checks).
PolygonHull computePolygonHull(std::span<const Math::Vector3d> points, double shrink = 0.0);

/// How far p lies outside the hull: the largest n · p + d over its planes
/// (negative inside).
double outsideDistance(const PolygonHull& hull, const Math::Vector3d& p);

}  // namespace Tumbra::Physics
