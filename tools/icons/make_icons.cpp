// Writes the interface's icon atlases into a folder: "icons_96dpi.png" (cells
// of 21 x 21 pixels, cell (0, 0) at (3, 8)) and "icons_192dpi.png" (42 x 42,
// at (25, 35)), RGBA, one white glyph on transparent black per cell the
// interface uses. Usage: tumbra_make_icons OUT_FOLDER
#include <stb_image_write.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "icons/icon_glyphs.h"

namespace {

/// One atlas: its cell size and padding, in pixels, and the glyph's margin
/// inside a cell.
struct Layout {
    const char* file;
    int cell;
    int paddingX;
    int paddingY;
    int margin;

    int width() const { return 2 * paddingX + int(Icons::kColumns) * cell; }
    int height() const { return 2 * paddingY + int(Icons::kRows) * cell; }
};

constexpr Layout kAtlases[] = {{"icons_96dpi.png", 21, 3, 8, 2},
                               {"icons_192dpi.png", 42, 25, 35, 4}};

void drawGlyph(const Layout& layout, const Icons::Glyph& glyph, std::vector<unsigned char>& rgba) {
    const int size = layout.cell - 2 * layout.margin;
    Icons::Canvas canvas(size);
    glyph.draw(canvas);
    const std::vector<unsigned char> coverage = canvas.coverage();
    const int left = layout.paddingX + int(glyph.column) * layout.cell + layout.margin;
    const int top = layout.paddingY + int(glyph.row) * layout.cell + layout.margin;
    const unsigned char rgb[3] = {static_cast<unsigned char>(glyph.rgb >> 16),
                                  static_cast<unsigned char>(glyph.rgb >> 8),
                                  static_cast<unsigned char>(glyph.rgb)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const unsigned char alpha = coverage[std::size_t(y) * size + x];
            if (alpha == 0) continue;
            unsigned char* pixel = &rgba[(std::size_t(top + y) * layout.width() + left + x) * 4];
            pixel[0] = rgb[0];
            pixel[1] = rgb[1];
            pixel[2] = rgb[2];
            pixel[3] = alpha;
        }
}

/// Every glyph inside the grid, each cell once.
bool cellsAreValid() {
    std::set<std::pair<unsigned, unsigned>> cells;
    for (const Icons::Glyph& glyph : Icons::glyphs()) {
        if (glyph.column >= Icons::kColumns || glyph.row >= Icons::kRows ||
            !cells.insert({glyph.column, glyph.row}).second) {
            std::fprintf(stderr, "cell (%u, %u) of %s is outside the grid or taken\n", glyph.column,
                         glyph.row, glyph.name);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
        return 2;
    }
    if (!cellsAreValid()) return 1;
    for (const Layout& layout : kAtlases) {
        std::vector<unsigned char> rgba(std::size_t(layout.width()) * layout.height() * 4, 0);
        for (const Icons::Glyph& glyph : Icons::glyphs()) drawGlyph(layout, glyph, rgba);
        const std::string path = std::string(argv[1]) + "/" + layout.file;
        if (!stbi_write_png(path.c_str(), layout.width(), layout.height(), 4, rgba.data(),
                            layout.width() * 4)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
