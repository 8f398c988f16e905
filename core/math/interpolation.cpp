#include "core/math/interpolation.h"

#include <cmath>

#include "core/math/rotation.h"
#include "core/math/transform.h"

namespace Tumbra::Math {

namespace {

/// Above this |q0 · q1| the rotations are blended linearly (sin θ is too small).
constexpr double kLinearThreshold = 0.99999999999999;

/// The normalised quaternion of m's orthonormalised axes; a mirrored basis has
/// its first axis negated to make it a rotation.
Quaterniond properRotation(const Matrix4d& m) {
    Matrix3d r = gramSchmidtOrthonormalize(Matrix3d(m));
    if (glm::determinant(r) < 0.0) {
        r[0] = -r[0];
    }
    return glm::normalize(quaternionFromMatrix(r));
}

}  // namespace

Quaterniond slerpShortestPath(const Quaterniond& q0, const Quaterniond& q1, double t) {
    Quaterniond a = q0;
    double cosine = glm::dot(a, q1);
    if (cosine < 0.0) {
        a = -a;
        cosine = -cosine;
    }
    if (cosine >= kLinearThreshold) {
        return (1.0 - t) * a + t * q1;
    }
    const double theta = std::acos(cosine);
    return (std::sin((1.0 - t) * theta) * a + std::sin(t * theta) * q1) / std::sin(theta);
}

Matrix4d interpolateMatrix(Matrix4d a, Matrix4d b, double t) {
    if (t <= 0.0) {
        return a;
    }
    if (t >= 1.0) {
        return b;
    }
    const Vector3d ta = translation(a);
    const Vector3d position = ta + (translation(b) - ta) * t;
    Matrix4d result = toMatrix(slerpShortestPath(properRotation(a), properRotation(b), t));
    return setTranslation(result, position);
}

double fit(double x, double a, double b, double c, double d) {
    return (x - c) * (b - a) / (d - c) + a;
}

}  // namespace Tumbra::Math
