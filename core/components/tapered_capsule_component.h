#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"

namespace Tumbra {

/// One sphere of a tapered capsule.
struct TmTaperedPoint {
    Math::Vector3d position{0.0};  ///< in the marker's frame, scene units
    double radius = 0.0;           ///< scene units
};

/// The spheres that approximate a marker's tapered capsule.
struct TmTaperedCapsuleComponent {
    std::vector<TmTaperedPoint> points;
    std::int32_t spheresPerRadius = 2;
};

}  // namespace Tumbra
