#include "simulation/bullet/joints/setting_checks.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace Tumbra::Joints {

void checkSetting(const char* setting, btScalar value, btScalar lowest, btScalar highest) {
    if (!(value >= lowest && value <= highest))
        throw std::invalid_argument(
            fmt::format("{} is {}, expected {} to {}", setting, value, lowest, highest));
}

void checkFrame(const char* setting, const btTransform& frame) {
    constexpr btScalar kLargest = std::numeric_limits<btScalar>::max();
    const btMatrix3x3& basis = frame.getBasis();
    for (int i = 0; i < 3; ++i) {
        checkSetting(setting, frame.getOrigin()[i], -kLargest, kLargest);
        for (int j = 0; j < 3; ++j) checkSetting(setting, basis[i][j], -kLargest, kLargest);
    }
    const btMatrix3x3 product = basis.transposeTimes(basis);
    btScalar deviation = std::abs(basis.determinant() - 1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) deviation += std::abs(product[i][j] - (i == j ? 1 : 0));
    if (deviation > 1e-6)
        throw std::invalid_argument(fmt::format(
            "{} has a basis that is not a rotation (deviation {})", setting, deviation));
}

}  // namespace Tumbra::Joints
