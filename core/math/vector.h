#pragma once

#include <cstddef>

#include "core/math/types.h"

// Vector and scalar helpers. dot, cross and length come from types.h.
namespace Tumbra::Math {

/// v divided by its length; no zero test (the zero vector gives non-numbers).
Vector3d normalise(const Vector3d& v);

/// Euclidean distance.
double distance(const Vector3d& a, const Vector3d& b);
double distance(const Vector2d& a, const Vector2d& b);

/// acos of the dot product clamped to [-1, 1], in radians; an angle only for
/// unit vectors, which are not normalised here.
double angle(const Vector3d& a, const Vector3d& b);

/// Every |a_i - b_i| strictly below the tolerance.
bool isEqual(const Vector3d& a, const Vector3d& b, double tolerance);
/// Exact equality.
bool isEqual(const Vector2i& a, const Vector2i& b);

/// Every |v_i| strictly below the tolerance.
bool isZero(const Vector3d& v, double tolerance);
bool isZero(double x, double tolerance);

/// Some component below 0.
bool anyLessThanZero(const Vector3d& v);
/// Some component above 0.
bool greaterThanZero(const Vector3d& v);
bool greaterThanZero(const Vector3f& v);

/// Component-wise minimum and maximum.
Vector3f minimum(const Vector3f& a, const Vector3f& b);
Vector3f maximum(const Vector3f& a, const Vector3f& b);

/// Equal within a relative tolerance of 1e-14 (absolute near zero), per component.
bool fuzzyEqual(double a, double b);
bool fuzzyEqual(const Vector3d& a, const Vector3d& b);

/// A unit vector perpendicular to v (any of them); v must not be zero.
Vector3d anyPerpendicular(const Vector3d& v);

/// pi / 180 · degrees; the float and int forms compute in single precision.
double degreesToRadians(double degrees);
float degreesToRadians(float degrees);
float degreesToRadians(int degrees);
/// 180 / pi · radians.
double radiansToDegrees(double radians);
float radiansToDegrees(float radians);

/// Sorts values[0, count) ascending and returns the middle element (odd count)
/// or the mean of the two middle elements (even count); count must be >= 1.
double computeMedian(double* values, std::size_t count);

}  // namespace Tumbra::Math
