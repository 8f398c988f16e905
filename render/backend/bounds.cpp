#include "render/backend/bounds.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace Tumbra::Renderer3D {

namespace {

/// The next float towards -infinity or +infinity of a finite value (the
/// value itself otherwise).
float nextFloat(float value, bool up) {
    if (!std::isfinite(value)) return value;
    if (value == 0.0f)
        return up ? std::numeric_limits<float>::denorm_min()
                  : -std::numeric_limits<float>::denorm_min();
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return std::bit_cast<float>((value > 0.0f) == up ? bits + 1u : bits - 1u);
}

}  // namespace

Aabb transformBounds(const Aabb& box, const Math::Matrix4d& transform) {
    Aabb world;
    if (box.empty()) return world;
    // The centre moves with the transform; the half extent along each world
    // axis is the sum of the box's half extents along the transformed axes.
    const Math::Vector3d centre = 0.5 * (Math::Vector3d(box.min) + Math::Vector3d(box.max));
    const Math::Vector3d half = 0.5 * (Math::Vector3d(box.max) - Math::Vector3d(box.min));
    const Math::Vector3d movedCentre(transform * Math::Vector4d(centre, 1.0));
    Math::Vector3d movedHalf(0.0);
    for (int axis = 0; axis < 3; ++axis)
        for (int row = 0; row < 3; ++row)
            movedHalf[row] += std::abs(transform[axis][row]) * half[axis];
    const Math::Vector3d low = movedCentre - movedHalf;
    const Math::Vector3d high = movedCentre + movedHalf;
    for (int axis = 0; axis < 3; ++axis) {
        world.min[axis] = nextFloat(static_cast<float>(low[axis]), false);
        world.max[axis] = nextFloat(static_cast<float>(high[axis]), true);
    }
    return world;
}

}  // namespace Tumbra::Renderer3D
