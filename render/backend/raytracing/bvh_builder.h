#pragma once

#include <cstdint>
#include <vector>

#include "render/backend/bounds.h"
#include "render/backend/raytracing/gpu_bvh.h"

namespace Tumbra::Renderer3D::Raytracing {

/// A flattened hierarchy over a list of primitives.
struct FlatBvh {
    /// Root at 0, two children side by side; no node is deeper than
    /// kMaxBvhDepth. Empty when no primitive has a box.
    std::vector<GpuBvhNode> nodes;
    /// The primitives in leaf order: a leaf's firstChildOrPrim counts in this
    /// list, which names each primitive by its place in the input.
    std::vector<std::uint32_t> order;
};

/// The hierarchy of the primitives' boxes (by primitive), built with the
/// surface area heuristic by Embree and flattened. Primitives whose box is
/// empty or not finite are left out. Where Embree's tree goes deeper than
/// kMaxBvhDepth, the subtree that cannot fit is split again at the median
/// of its primitives' centres, so that its leaves at the depth limit stay
/// small. Node boxes are the exact bounds of what they hold. Throws
/// std::runtime_error with Embree's message when Embree fails.
FlatBvh buildBvh(const std::vector<Aabb>& boxes);

}  // namespace Tumbra::Renderer3D::Raytracing
