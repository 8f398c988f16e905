#include "core/math/vector.h"

#include <algorithm>
#include <cmath>

#include <numbers>

namespace Tumbra::Math {

namespace {
constexpr double kFuzzyEpsilon = 1.0e-14;
}

Vector3d normalise(const Vector3d& v) {
    // A unit vector divided by its length of exactly 1 is itself: no root or division.
    const double squared = glm::dot(v, v);
    return squared == 1.0 ? v : v / std::sqrt(squared);
}

double distance(const Vector3d& a, const Vector3d& b) {
    return glm::distance(a, b);
}

double distance(const Vector2d& a, const Vector2d& b) {
    return glm::distance(a, b);
}

double angle(const Vector3d& a, const Vector3d& b) {
    return std::acos(std::clamp(glm::dot(a, b), -1.0, 1.0));
}

bool isEqual(const Vector3d& a, const Vector3d& b, double tolerance) {
    return isZero(a - b, tolerance);
}

bool isEqual(const Vector2i& a, const Vector2i& b) {
    return a == b;
}

bool isZero(const Vector3d& v, double tolerance) {
    return isZero(v.x, tolerance) && isZero(v.y, tolerance) && isZero(v.z, tolerance);
}

bool isZero(double x, double tolerance) {
    return std::abs(x) < tolerance;
}

bool anyLessThanZero(const Vector3d& v) {
    return v.x < 0.0 || v.y < 0.0 || v.z < 0.0;
}

bool greaterThanZero(const Vector3d& v) {
    return v.x > 0.0 || v.y > 0.0 || v.z > 0.0;
}

bool greaterThanZero(const Vector3f& v) {
    return v.x > 0.0f || v.y > 0.0f || v.z > 0.0f;
}

Vector3f minimum(const Vector3f& a, const Vector3f& b) {
    return glm::min(a, b);
}

Vector3f maximum(const Vector3f& a, const Vector3f& b) {
    return glm::max(a, b);
}

bool fuzzyEqual(double a, double b) {
    if (a == b) {
        return true;
    }
    const double difference = std::abs(a - b);
    if (a == 0.0 || b == 0.0 || difference < kFuzzyEpsilon) {
        return difference < kFuzzyEpsilon;
    }
    return difference / (std::abs(a) + std::abs(b)) < kFuzzyEpsilon;
}

bool fuzzyEqual(const Vector3d& a, const Vector3d& b) {
    return fuzzyEqual(a.x, b.x) && fuzzyEqual(a.y, b.y) && fuzzyEqual(a.z, b.z);
}

Vector3d anyPerpendicular(const Vector3d& v) {
    // Cross with the axis least aligned with v, so the product is never small.
    const Vector3d a = glm::abs(v);
    const Vector3d axis = a.x <= a.y && a.x <= a.z ? Vector3d(1, 0, 0)
                          : a.y <= a.z             ? Vector3d(0, 1, 0)
                                                   : Vector3d(0, 0, 1);
    return glm::normalize(glm::cross(v, axis));
}

double degreesToRadians(double degrees) {
    return std::numbers::pi / 180.0 * degrees;
}

float degreesToRadians(float degrees) {
    return std::numbers::pi_v<float> / 180.0f * degrees;
}

float degreesToRadians(int degrees) {
    return degreesToRadians(static_cast<float>(degrees));
}

double radiansToDegrees(double radians) {
    return 180.0 / std::numbers::pi * radians;
}

float radiansToDegrees(float radians) {
    return 180.0f / std::numbers::pi_v<float> * radians;
}

double computeMedian(double* values, std::size_t count) {
    std::sort(values, values + count);
    const std::size_t middle = count / 2;
    return count % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace Tumbra::Math
