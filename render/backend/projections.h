#pragma once

#include "core/ecs/entity.h"
#include "core/math/types.h"

// Projections of the viewport being drawn, from the render state.
namespace Tumbra::Render {

/// The viewport pixel (x right, y down from the viewport's top-left corner)
/// of a homogeneous world point under the render state's view-projection
/// matrix and viewport size; (-1, -1) for a point at or behind the camera
/// (clip w at most 0).
Math::Vector2d worldToViewport(const Math::Vector4d& point);
/// The same for the point (p, 1).
Math::Vector2d worldToViewport(const Math::Vector3d& point);

/// The dot products of the matrix's x, y and z axes (its first three
/// columns, as they are) with the camera's view direction (world space,
/// unit length).
Math::Vector3d getViewAxis(const Math::Matrix4d& matrix);

/// The drawing scale of an entity: the option "scale" times the draw scale
/// of its `TmDrawableComponent` (1 for an entity without one).
double getDrawScale(ecs::entity entity);

}  // namespace Tumbra::Render
