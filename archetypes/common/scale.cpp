#include "archetypes/common/scale.h"

#include <algorithm>
#include <cmath>

namespace Tumbra::Scale {

namespace {

constexpr double kSmallestScale = 0.0001;

}  // namespace

TmScaleComponent fromValue(const Math::Vector3d& value) {
    TmScaleComponent scale{value, Math::Vector3d(1.0), Math::Matrix4d(1.0)};
    for (int axis = 0; axis < 3; ++axis) {
        scale.matrix[axis][axis] = value[axis];
        scale.absolute[axis] = std::max(std::abs(value[axis]), kSmallestScale);
    }
    return scale;
}

}  // namespace Tumbra::Scale
