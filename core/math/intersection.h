#pragma once

#include "core/math/types.h"

namespace Tumbra::Math {

/// Where the line through lineStart and lineEnd crosses the plane. Parallel
/// (|d · n| < 1e-7): false, point and t untouched. Otherwise point and t
/// (0 at lineStart, 1 at lineEnd) are written, and the result says whether the
/// crossing lies on the segment (0 <= t <= 1).
bool linePlaneIntersection(const Vector3d& planeNormal, const Vector3d& planePoint,
                           const Vector3d& lineStart, const Vector3d& lineEnd, Vector3d& point,
                           double& t);

/// The point of line A (through a0, a1) closest to line B (through b0, b1);
/// epsilon is compared with squared lengths. A degenerate line stands for its
/// first point and the result is then a midpoint (see the definition).
Vector3d lineLineIntersection(const Vector3d& a0, const Vector3d& a1, const Vector3d& b0,
                              const Vector3d& b1, float epsilon);

}  // namespace Tumbra::Math
