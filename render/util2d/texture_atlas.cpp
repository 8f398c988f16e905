#include "render/util2d/texture_atlas.h"

namespace Tumbra::Util2D {

std::pair<ImVec2, ImVec2> TextureAtlas::uv(unsigned column, unsigned row) const {
    const float x = float(column) * cellSize.x + padding.x;
    const float y = float(row) * cellSize.y + padding.y;
    return {ImVec2(x / size.x, y / size.y),
            ImVec2((x + cellSize.x) / size.x, (y + cellSize.y) / size.y)};
}

}  // namespace Tumbra::Util2D
