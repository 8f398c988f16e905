#include "core/math/intersection.h"

#include <cmath>

namespace Tumbra::Math {

namespace {
constexpr double kParallel = 1.0e-7;
}

bool linePlaneIntersection(const Vector3d& planeNormal, const Vector3d& planePoint,
                           const Vector3d& lineStart, const Vector3d& lineEnd, Vector3d& point,
                           double& t) {
    const Vector3d d = lineEnd - lineStart;
    const double den = glm::dot(d, planeNormal);
    if (std::abs(den) < kParallel) {
        return false;
    }
    t = glm::dot(planePoint - lineStart, planeNormal) / den;
    point = lineStart + d * t;
    return t >= 0.0 && t <= 1.0;
}

Vector3d lineLineIntersection(const Vector3d& a0, const Vector3d& a1, const Vector3d& b0,
                              const Vector3d& b1, float epsilon) {
    const Vector3d dA = a1 - a0;
    const Vector3d dB = b1 - b0;
    const Vector3d w = a0 - b0;
    const double a = glm::dot(dA, dA);
    const double c = glm::dot(dB, dB);
    const bool aDegenerate = a <= epsilon;
    const bool bDegenerate = c <= epsilon;
    if (aDegenerate && bDegenerate) {
        return (a0 + b0) * 0.5;
    }
    if (aDegenerate) {
        const Vector3d p = b0 + dB * (glm::dot(dB, w) / c);
        return (a0 + p) * 0.5;
    }
    const double d = glm::dot(dA, w);
    if (bDegenerate) {
        return (b0 + (a0 + dA * (-d / a))) * 0.5;
    }
    const double b = glm::dot(dA, dB);
    const double e = glm::dot(dB, w);
    const double D = a * c - b * b;
    const double s = std::abs(D) > epsilon ? (b * e - c * d) / D : -d / a;
    return a0 + dA * s;
}

}  // namespace Tumbra::Math
