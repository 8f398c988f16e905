#pragma once

#include "core/ecs/entity.h"
#include "core/math/types.h"

/// The result of a physics ray cast, in world space.
struct TmRaycastHit {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};  ///< the body hit; null on a miss
    Tumbra::Math::Vector3d position{0.0};
    Tumbra::Math::Vector3d relativePosition{0.0};  ///< the hit in the body's own frame
    Tumbra::Math::Vector3d normal{0.0};
    double distance = 0.0;  ///< along the ray
};
