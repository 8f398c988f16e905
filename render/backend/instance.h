#pragma once

#include <array>
#include <cstdint>

namespace Tumbra::Renderer3D {

/// One instance of an instanced draw, uploaded as raw bytes (attribute
/// locations 4 to 9, divisor 1). 96 bytes.
struct Instance {
    std::array<float, 16> model{};  ///< model matrix, column by column
    std::array<float, 4> color{};   ///< RGBA, 0 to 1
    std::int32_t offsetX = 0;       ///< screen-space offset, pixels, right
    std::int32_t offsetY = 0;       ///< screen-space offset, pixels, up
    std::array<float, 2> reserved{};
};
static_assert(sizeof(Instance) == 96);

}  // namespace Tumbra::Renderer3D
