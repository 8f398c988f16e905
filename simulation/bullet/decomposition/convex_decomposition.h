#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/math/types.h"
#include "simulation/decomposition/decomposition_parameters.h"

namespace Tumbra::Physics {

/// The points of one convex piece's hull, in the units of the input.
using HullPoints = std::vector<Math::Vector3d>;

/// The hulls of an approximate convex decomposition of a triangle mesh, in
/// HACD's order; only hulls with points and triangles. `points` holds x, y, z
/// per vertex; `triangles` three indices each, all below the vertex count
/// (one or two trailing indices are ignored). Empty when the decomposition
/// fails, as it does for a mesh without a triangle. Runs on the caller's
/// thread; calls from several threads run one after the other.
std::optional<std::vector<HullPoints>>
decomposeConvex(std::span<const float> points, std::span<const std::uint32_t> triangles,
                const ConvexDecompositionParameters& parameters);

}  // namespace Tumbra::Physics
