#pragma once

#include "core/shared/color.h"

// The colours the solver overlays share.
namespace Tumbra::Renderer2D {

inline constexpr TmColor gRedColor{1.0f, 0.0f, 0.0f, 1.0f};  ///< HSV (0, 1, 1)
inline constexpr TmColor gDimColor{1.0f, 1.0f, 1.0f, 0.1f};  ///< HSV (0, 0, 1) at alpha 0.1
inline constexpr TmColor gWhiteColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace Tumbra::Renderer2D
