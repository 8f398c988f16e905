#pragma once

#include <array>
#include <vector>

#include "core/math/types.h"
#include "core/shared/bounding_box.h"

// World-space helpers of the viewport.
namespace Tumbra::Util3D {

/// The axis-aligned bounds (minimum and maximum corner) of the points; the
/// zero box for no point.
TmBoundingBox ComputeAABB2(const std::vector<Math::Vector3d>& points);

/// The eight world-space corners of the view frustum of a projection and a
/// view (world to view) matrix: corner i lies at normalised device x = -1
/// or +1 by bit 0 of i, y by bit 1, and z by bit 2, so corners 0 to 3 lie on
/// the near plane and corner i + 4 is the far end of corner i's edge.
std::array<Math::Vector3d, 8> GetFrustumCornersWorldSpace2(const Math::Matrix4d& projection,
                                                           const Math::Matrix4d& view);

}  // namespace Tumbra::Util3D
