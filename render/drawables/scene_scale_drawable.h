#pragma once

#include "core/shared/color.h"

// The scene-scale figure: the stock human at the size of one scene unit.
// Host thread only.
namespace Tumbra::Renderer3D {

/// The scene-scale colour.
inline constexpr TmColor kSceneScaleColor{0.4984f, 0.81168f, 0.89f, 1.0f};

/// The human's outline, 2 pixels thick in the scene-scale colour, at size
/// 1 / drawScale, standing up the scene's up axis (turned a quarter about +X
/// when Z is up), into the immediate queue.
void submitSceneScale(float drawScale);

}  // namespace Tumbra::Renderer3D
