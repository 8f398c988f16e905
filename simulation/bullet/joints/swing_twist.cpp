#include "simulation/bullet/joints/swing_twist.h"

#include <algorithm>
#include <cmath>

namespace Tumbra::Joints {

namespace {

// Below this swing angle the quotients use their series.
constexpr btScalar kSeriesAngle = 1e-4;
// Keeps the quotients finite at a swing of pi.
constexpr btScalar kSmallestSine = 1e-9;

}  // namespace

btScalar wrapAngle(btScalar angle) {
    angle = std::remainder(angle, SIMD_2_PI);
    return angle <= -SIMD_PI ? angle + SIMD_2_PI : angle;
}

SwingTwist swingTwist(const btQuaternion& q) {
    SwingTwist out;
    const btScalar x = q.x(), y = q.y(), z = q.z(), w = q.w();
    // B's X axis: the first column of R(q).
    out.axisB = btVector3(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y));
    const btScalar by = out.axisB.y(), bz = out.axisB.z();
    const btScalar sine = std::sqrt(by * by + bz * bz);
    const btScalar angle = std::atan2(sine, out.axisB.x());
    // s = angle/sin(angle) (-bz, by); its slope against bx = cos(angle) is
    // -(sin - angle bx) / sin^3.
    if (angle < kSeriesAngle) {
        out.swingPerSine = 1 + angle * angle / 6;
        out.swingPerSineSlope = -(btScalar(1) / 3 + btScalar(2) / 15 * angle * angle);
    } else {
        const btScalar s = std::max(sine, kSmallestSine);
        out.swingPerSine = angle / s;
        out.swingPerSineSlope = -(s - angle * out.axisB.x()) / (s * s * s);
    }
    out.swingY = -out.swingPerSine * bz;
    out.swingZ = out.swingPerSine * by;
    // q = swing · twist with swing free of X, so q's (w, x) is the twist's
    // (cos t/2, sin t/2) times cos(swing/2) >= 0.
    out.twist = wrapAngle(2 * std::atan2(x, w));
    return out;
}

btVector3 twistRateAxis(const SwingTwist& a) {
    const btScalar denominator = std::max(1 + a.axisB.x(), kSmallestSine);
    return (btVector3(1, 0, 0) + a.axisB) / denominator;
}

btVector3 swingRateAxis(const SwingTwist& a, btScalar gy, btScalar gz) {
    // d s/d axisB along the sphere, contracted with g: w; the rate is
    // w · (omega x axisB) = omega · (axisB x w).
    const btVector3& b = a.axisB;
    const btVector3 w(a.swingPerSineSlope * (gz * b.y() - gy * b.z()), gz * a.swingPerSine,
                      -gy * a.swingPerSine);
    return b.cross(w);
}

btVector3 rotationVector(const btQuaternion& q) {
    const btScalar sign = q.w() < 0 ? -1 : 1;
    const btVector3 v(sign * q.x(), sign * q.y(), sign * q.z());
    const btScalar sine = v.length();
    if (sine < kSeriesAngle) return v * 2;
    return v * (2 * std::atan2(sine, sign * q.w()) / sine);
}

}  // namespace Tumbra::Joints
