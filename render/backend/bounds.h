#pragma once

#include <algorithm>
#include <limits>

#include "core/math/types.h"

namespace Tumbra::Renderer3D {

/// An axis-aligned box in single precision; empty (minimum above maximum)
/// until a point is added.
struct Aabb {
    Math::Vector3f min{std::numeric_limits<float>::infinity()};
    Math::Vector3f max{-std::numeric_limits<float>::infinity()};

    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }

    void expand(const Math::Vector3f& p) { expand(p, p); }

    void expand(const Aabb& other) { expand(other.min, other.max); }

    /// Grows the box over the box from `low` to `high`.
    void expand(const Math::Vector3f& low, const Math::Vector3f& high) {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], low[axis]);
            max[axis] = std::max(max[axis], high[axis]);
        }
    }

    /// Whether `inner` lies within this box (faces included).
    bool contains(const Aabb& inner) const {
        for (int axis = 0; axis < 3; ++axis)
            if (inner.min[axis] < min[axis] || inner.max[axis] > max[axis]) return false;
        return true;
    }
};

/// The world box of a model-space box under an affine transform: the box of
/// its eight transformed corners (computed in double precision), widened by
/// one float step each way so that it holds every transformed point.
Aabb transformBounds(const Aabb& box, const Math::Matrix4d& transform);

}  // namespace Tumbra::Renderer3D
