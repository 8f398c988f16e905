#include "core/math/reflection.h"

#include <cmath>

#include <numbers>

#include "core/math/rotation.h"
#include "core/math/transform.h"

namespace Tumbra::Math {

namespace {

/// (1, 0, 0, cos 90°) · (0, 0, 1, cos 90°), with cos 90° as evaluated in
/// doubles (6.123233995736766e-17, not 0).
const Quaterniond& flip() {
    static const Quaterniond f = [] {
        const double c = std::cos(std::numbers::pi / 2);
        return quaternion(1, 0, 0, c) * quaternion(0, 0, 1, c);
    }();
    return f;
}

}  // namespace

Quaterniond reflect(const Quaterniond& q, TmAxis axis) {
    const bool xOrZ = axis == TmAxis::kX || axis == TmAxis::kZ;
    const Quaterniond mirrored =
        xOrZ ? quaternion(q.x, -q.y, -q.z, q.w) : quaternion(-q.x, q.y, -q.z, q.w);
    return mirrored * flip();
}

Matrix4d reflect(const Matrix4d& m, TmAxis axis) {
    Matrix4d result = m;
    return setRotation(result, reflect(rotation(m), axis));
}

}  // namespace Tumbra::Math
