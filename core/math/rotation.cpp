#include "core/math/rotation.h"

#include <algorithm>
#include <cmath>

#include <numbers>

#include "core/math/vector.h"

namespace Tumbra::Math {

namespace {

/// Rotation by `radians` about a unit axis, from the half-angle sine and cosine.
Quaterniond axisRotation(const Vector3d& axis, double radians) {
    const double s = std::sin(radians * 0.5);
    return quaternion(axis.x * s, axis.y * s, axis.z * s, std::cos(radians * 0.5));
}

/// A column counts as degenerate below this length (or when not a number),
/// and as parallel to the earlier ones when what is left of it after their
/// projections is below this share of its length.
constexpr double kDegenerateLength = 1.0e-300;
constexpr double kParallelRatio = 1.0e-12;

bool usable(double length) {
    return length > kDegenerateLength && std::isfinite(length);
}

}  // namespace

Quaterniond quaternion(double x, double y, double z, double w) {
    return Quaterniond(w, x, y, z);
}

Quaterniond toQuaternion(const TmEulerRotation& e) {
    return axisRotation({0, 0, 1}, e.z) * axisRotation({0, 1, 0}, e.y) *
           axisRotation({1, 0, 0}, e.x);
}

Matrix3d toMatrix3(const Quaterniond& q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    return Matrix3d(1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w),
                    2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w),
                    2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y));
}

Matrix4d toMatrix(const Quaterniond& q) {
    return Matrix4d(toMatrix3(q));
}

Matrix4d toMatrix(const TmEulerRotation& e) {
    return toMatrix(toQuaternion(e));
}

TmEulerRotation toEulerRotation(const Quaterniond& q) {
    // R = Rz · Ry · Rx: m[0][2] = -sin y, m[1][2] / m[2][2] = tan x. z is read
    // from R · Rx(-x), whose second column is (-sin z, cos z, 0), so it stays
    // consistent with x near the poles, where x and z alone are ill-defined.
    const Matrix3d m = toMatrix3(q);
    const double x = std::atan2(m[1][2], m[2][2]);
    const double y = std::atan2(-m[0][2], std::hypot(m[0][0], m[0][1]));
    const double sx = std::sin(x);
    const double cx = std::cos(x);
    const double z = std::atan2(sx * m[2][0] - cx * m[1][0], cx * m[1][1] - sx * m[2][1]);
    return {x, y, z};
}

Quaterniond quaternionFromMatrix(const Matrix3d& m) {
    const Vector3d diagonal(m[0][0], m[1][1], m[2][2]);
    const double trace = diagonal.x + diagonal.y + diagonal.z;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0);
        const double t = 0.5 / s;
        return quaternion((m[1][2] - m[2][1]) * t, (m[2][0] - m[0][2]) * t, (m[0][1] - m[1][0]) * t,
                          s * 0.5);
    }
    int i = 0;
    if (diagonal[1] > diagonal[0]) {
        i = 1;
    }
    if (diagonal[2] > diagonal[i]) {
        i = 2;
    }
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    const double s = std::sqrt(diagonal[i] - diagonal[j] - diagonal[k] + 1.0);
    const double t = s == 0.0 ? 0.0 : 0.5 / s;
    Vector4d r;  // x, y, z, w
    r[i] = s * 0.5;
    r[j] = (m[i][j] + m[j][i]) * t;
    r[k] = (m[i][k] + m[k][i]) * t;
    r[3] = (m[j][k] - m[k][j]) * t;
    return quaternion(r.x, r.y, r.z, r.w);
}

Matrix3d gramSchmidtOrthonormalize(Matrix3d m) {
    const Vector3d original(glm::length(m[0]), glm::length(m[1]), glm::length(m[2]));
    for (int i = 0; i != 3; ++i) {
        const double length = glm::length(m[i]);
        if (usable(original[i]) && length > kParallelRatio * original[i]) {
            m[i] /= length;
        } else if (i == 0) {
            m[0] = Vector3d(1, 0, 0);
        } else if (i == 1) {
            m[1] = anyPerpendicular(m[0]);
        } else {
            m[2] = glm::cross(m[0], m[1]);
        }
        for (int j = i + 1; j != 3; ++j) {
            m[j] -= glm::dot(m[j], m[i]) * m[i];
        }
    }
    return m;
}

Quaterniond rotation(const Vector3d& from, const Vector3d& to) {
    const Vector3d a = normalise(from);
    const double c = glm::dot(a, normalise(to));
    if (std::isnan(c) || c >= 1.0) {
        return quaternion(0, 0, 0, 1);
    }
    const Vector3d axis = normalise(glm::cross(a, normalise(to)));
    if (!std::isfinite(axis.x) || !std::isfinite(axis.y) || !std::isfinite(axis.z)) {
        return axisRotation(anyPerpendicular(a), std::numbers::pi);
    }
    return axisRotation(axis, std::acos(std::max(c, -1.0)));
}

Vector3d transformVector(const Quaterniond& q, const Vector3d& v) {
    const Quaterniond r = q * quaternion(v.x, v.y, v.z, 0.0) * glm::inverse(q);
    return {r.x, r.y, r.z};
}

Vector3d transformVector(const TmEulerRotation& e, const Vector3d& v) {
    return transformVector(toQuaternion(e), v);
}

}  // namespace Tumbra::Math
