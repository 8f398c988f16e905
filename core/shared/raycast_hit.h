#pragma once

#include "core/math/types.h"

/// The result of a physics ray cast, in world space.
struct TmRaycastHit {
    Tumbra::Math::Vector3d position{0.0};
    Tumbra::Math::Vector3d relativePosition{0.0};
    Tumbra::Math::Vector3d normal{0.0};
    double distance = 0.0;  ///< along the ray
};
