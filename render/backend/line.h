#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/shared/color.h"
#include "core/shared/enums.h"

namespace Tumbra::Renderer3D {

/// A thick line of the frame: a polyline through its points (world space),
/// each point joined to the next.
struct Line {
    std::vector<std::array<float, 3>> points;
    TmColor color{1.0f, 1.0f, 1.0f, 1.0f};
    TmRenderLayer layer = TmRenderLayer::kInside;
    std::int32_t thickness = 1;  ///< whole pixels; below 1 counts as 1
};

}  // namespace Tumbra::Renderer3D
