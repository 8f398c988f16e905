#pragma once

#include "core/context/render_state.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The render state of the viewport being drawn: filled from a viewport
// entity, its camera and the options at the start of every scene render.
// Host thread only.
namespace Tumbra::Renderer3D {

/// Fills the render state from the viewport, its camera and the option
/// cache; kFailure, changing nothing, when the viewport's camera is not a
/// live entity. A wireframe viewport updates only the view, the size, the
/// style and the background: the light, shadow and effect fields keep the
/// last shaded viewport's values. A "shadowMapResolution" option outside
/// 0 to 2 keeps the previous resolution.
TmStatus setViewport(ecs::entity viewport);

/// True when the last row of the projection is (0, 0, 0, 1) within 1e-6 in
/// its last two elements.
bool isOrthographic(const Math::Matrix4d& projection);

/// Sets the orthographic flag and the world-space bounds of the view
/// frustum from the render state's projection and view.
void updateViewFrustum(TmRenderStateComponent& state);

}  // namespace Tumbra::Renderer3D
