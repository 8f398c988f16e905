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

/// The rest matrix (restMatrix) times the scale matrix, pre-translated by the
/// pivot, with kSuccess; the identity, the status untouched, when the rest
/// matrix fails. The entity must have a TmPivotComponent.
Math::Matrix4d scaledRestMatrix(ecs::entity entity, ecs::entity scene, TmStatus* status = nullptr);

/// The collision shape's frame: the rest matrix (the identity when it fails)
/// pre-translated by the shape's offset and pre-rotated by its rotation, with
/// kSuccess; the identity with kFailure for an entity without a
/// TmGeometryDescriptionComponent.
Math::Matrix4d shapeMatrix(ecs::entity entity, ecs::entity scene, TmStatus* status = nullptr);

}  // namespace Tumbra::Scene
