#pragma once

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/raycast_hit.h"

namespace Tumbra::PhysXSystem {

/// The first dynamic (or kinematic) body's shape that rays may hit (query
/// word0 0x1000) along the ray from `origin` along the unit `direction` up to
/// `distance` (at most 1e9), in physics units; static bodies are never hit.
/// A miss (null entity, all zero) for a solver without a scene.
TmRaycastHit raycast(ecs::entity solver, const Math::Vector3d& origin,
                     const Math::Vector3d& direction, double distance);

}  // namespace Tumbra::PhysXSystem
