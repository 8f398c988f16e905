#include "simulation/mass/principal_axes.h"

#include <cmath>
#include <stdexcept>

#include "core/math/rotation.h"

namespace Tumbra::Mass {

namespace {

constexpr int kMaxSweeps = 32;

bool finite(const Math::Matrix3d& m) {
    for (int column = 0; column != 3; ++column)
        for (int row = 0; row != 3; ++row)
            if (!std::isfinite(m[column][row])) return false;
    return true;
}

/// The rotation in the plane of axes p and q that zeroes a(p, q) of the
/// symmetric a, as the matrix J of A' = Jᵀ A J.
Math::Matrix3d jacobiRotation(const Math::Matrix3d& a, int p, int q) {
    const double theta = (a[q][q] - a[p][p]) / (2.0 * a[q][p]);
    const double t = std::copysign(1.0, theta) / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
    const double c = 1.0 / std::sqrt(t * t + 1.0);
    const double s = t * c;
    Math::Matrix3d j(1.0);
    j[p][p] = c;
    j[q][q] = c;
    j[q][p] = s;   // row p, column q
    j[p][q] = -s;  // row q, column p
    return j;
}

}  // namespace

PrincipalAxes diagonalise(const Math::Matrix3d& inertia) {
    if (!finite(inertia))
        throw std::invalid_argument("Mass: diagonalise of a tensor that is not finite");
    Math::Matrix3d a = inertia;
    for (int column = 0; column != 3; ++column)
        for (int row = column + 1; row != 3; ++row) a[column][row] = a[row][column];
    Math::Matrix3d axes(1.0);
    constexpr int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int sweep = 0; sweep != kMaxSweeps; ++sweep) {
        const double diagonal = a[0][0] * a[0][0] + a[1][1] * a[1][1] + a[2][2] * a[2][2];
        const double off = a[1][0] * a[1][0] + a[2][0] * a[2][0] + a[2][1] * a[2][1];
        if (off <= 1e-32 * diagonal) break;
        for (const auto& pair : pairs) {
            const int p = pair[0], q = pair[1];
            if (a[q][p] == 0.0) continue;
            const Math::Matrix3d j = jacobiRotation(a, p, q);
            a = Math::transpose(j) * a * j;
            axes = axes * j;
        }
    }
    return {Math::Vector3d(a[0][0], a[1][1], a[2][2]),
            Math::normalize(Math::quaternionFromMatrix(axes))};
}

}  // namespace Tumbra::Mass
