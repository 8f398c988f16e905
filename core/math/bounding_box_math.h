#pragma once

#include <span>

#include "core/math/types.h"
#include "core/shared/bounding_box.h"

namespace Tumbra::Math {

/// Strictly inside on every axis: a point on a face is outside.
bool contains(const TmBoundingBox& box, const Vector3d& p);
/// The smallest box holding the points; both corners at the origin for none.
TmBoundingBox boundingBox(std::span<const Vector3d> points);
/// Grows the box to hold p.
TmBoundingBox& expand(TmBoundingBox& box, const Vector3d& p);
/// Grows the box by both corners of the other.
TmBoundingBox& expand(TmBoundingBox& box, const TmBoundingBox& other);
/// Transforms both corners as points; no new axis-aligned box is formed, so a
/// rotation can leave minPos above maxPos on an axis.
TmBoundingBox& transform(TmBoundingBox& box, const Matrix4d& m);
/// minPos + (maxPos - minPos) · 0.5.
Vector3d centroid(const TmBoundingBox& box);

}  // namespace Tumbra::Math
