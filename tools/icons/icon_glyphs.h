#pragma once

#include <cstdint>
#include <vector>

#include "icons/icon_canvas.h"

namespace Icons {

/// The atlas grid: every cell the interface names lies inside it.
constexpr unsigned kColumns = 27;
constexpr unsigned kRows = 30;

/// The glyph of one atlas cell.
struct Glyph {
    unsigned column;
    unsigned row;
    const char* name;  ///< what the interface calls the cell
    void (*draw)(Canvas& canvas);
    std::uint32_t rgb = 0xFFFFFF;  ///< 0xRRGGBB
};

/// One glyph per cell the interface uses, each cell once.
const std::vector<Glyph>& glyphs();

}  // namespace Icons
