#pragma once

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/enums.h"

// An entity's matrices. The status pointer may be null.
namespace Tumbra::Scene {

/// The entity's TmOriginComponent matrix with kSuccess; the identity with
/// kFailure when it has none.
Math::Matrix4d originMatrix(ecs::entity entity, TmStatus* status = nullptr);

/// The entity's TmScaleComponent matrix with kSuccess; the identity with
/// kFailure when it has none.
Math::Matrix4d scaleMatrix(ecs::entity entity, TmStatus* status = nullptr);

/// The entity's pivot point; the entity must have a TmPivotComponent.
Math::Vector3d pivot(ecs::entity entity);

}  // namespace Tumbra::Scene
