#pragma once

#include <imgui.h>

#include <cstdint>
#include <utility>

namespace Tumbra {

namespace Icon {

/// One cell of an icon atlas.
struct Coord {
    std::uint32_t column = 0;
    std::uint32_t row = 0;
};

}  // namespace Icon

namespace Util2D {

/// An icon atlas texture: equal cells, cell (0, 0) `padding` pixels from the
/// texture's top-left corner. A value from `LoadImageGL` has zero cell size
/// and padding; handle 0 means no texture.
struct TextureAtlas {
    std::uint32_t handle = 0;     ///< OpenGL texture name
    ImVec2 size{0.0f, 0.0f};      ///< texture width and height, pixels
    ImVec2 cellSize{0.0f, 0.0f};  ///< pixels
    ImVec2 padding{0.0f, 0.0f};   ///< pixels

    /// Texture coordinates (0 to 1, v down) of the top-left and the
    /// bottom-right corner of a cell.
    std::pair<ImVec2, ImVec2> uv(unsigned column, unsigned row) const;
    std::pair<ImVec2, ImVec2> uv(Icon::Coord cell) const { return uv(cell.column, cell.row); }
};

}  // namespace Util2D

}  // namespace Tumbra
