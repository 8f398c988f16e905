#pragma once

#include <vector>

#include "core/ecs/entity.h"

// Which scenes a viewport draws. Host thread only.
namespace Tumbra::Renderer3D {

/// The current scene while the manipulator is active, else every solver in
/// creation order.
std::vector<ecs::entity> drawnScenes();

/// Whether the scene is drawn in 3D: its drawable is visible (a scene
/// without one counts as visible).
bool visibleIn3D(ecs::entity scene);

}  // namespace Tumbra::Renderer3D
