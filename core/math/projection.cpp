#include "core/math/projection.h"

#include <cmath>
#include <limits>

namespace Tumbra::Math {

namespace {

constexpr double kOrthographicNear = -10000.0;
constexpr double kOrthographicFar = 10000.0;

}  // namespace

Matrix4d orthographicProjection(double width, double height, double zoom) {
    Matrix4d m(0.0);
    const double depth = 2.0 / (kOrthographicNear - kOrthographicFar);
    m[0][0] = 2.0 / (width * zoom);
    m[1][1] = 2.0 / (height * zoom);
    m[2][2] = depth;
    m[3][2] = std::fma(kOrthographicNear, depth, -1.0);
    m[3][3] = 1.0;
    return m;
}

Matrix4d perspectiveProjection(double fov, double aspect, double near, double far) {
    Matrix4d m(0.0);
    const double nearWidth = std::tan(fov * 0.5) * (2.0 * near);
    const double nearHeight = (1.0 / aspect) * nearWidth;
    m[0][0] = (2.0 * near) / nearWidth;
    m[1][1] = (2.0 * near) / nearHeight;
    m[2][3] = -1.0;
    if (far >= std::numeric_limits<double>::infinity()) {
        m[2][2] = -1.0;
        m[3][2] = -2.0 * near;
    } else {
        const double z = 1.0 / (near - far);
        m[2][2] = (near + far) * z;
        m[3][2] = (2.0 * far) * near * z;
    }
    return m;
}

bool isFinite(const Matrix4d& m) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            if (!std::isfinite(m[column][row])) return false;
    return true;
}

}  // namespace Tumbra::Math
