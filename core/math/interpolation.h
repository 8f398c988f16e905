#pragma once

#include "core/math/types.h"

namespace Tumbra::Math {

/// Blends two transforms: a for t <= 0 and b for t >= 1, exactly (scale
/// included); in between the translations are interpolated linearly and the
/// rotations along the shorter arc, and the result is rigid (scale dropped).
/// Mirrored inputs give a proper rotation.
Matrix4d interpolateMatrix(Matrix4d a, Matrix4d b, double t);

/// Spherical interpolation along the shorter arc; the inputs are not
/// normalised, and nearly equal rotations are blended linearly.
Quaterniond slerpShortestPath(const Quaterniond& q0, const Quaterniond& q1, double t);

/// Maps x from [c, d] onto [a, b]: (x - c) · (b - a) / (d - c) + a; no
/// clamping, and d = c divides by zero.
double fit(double x, double a, double b, double c, double d);

}  // namespace Tumbra::Math
