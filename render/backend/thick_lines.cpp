#include "render/backend/thick_lines.h"

#include "render/backend/backend_state.h"
#include "render/backend/line_offsets.h"
#include "render/backend/render_lists.h"

namespace Tumbra::Renderer3D::Backend {

std::vector<LineVertex> thickLineVertices(const std::vector<Line>& lines) {
    std::vector<LineVertex> vertices;
    for (const Line& line : lines) {
        const std::array<float, 4> color{line.color.r, line.color.g, line.color.b, line.color.a};
        for (const std::array<int, 2>& offset : lineOffsets(line.thickness)) {
            const std::array<float, 2> shift{float(offset[0]), float(offset[1])};
            for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
                vertices.push_back({line.points[i], color, shift});
                vertices.push_back({line.points[i + 1], color, shift});
            }
        }
    }
    return vertices;
}

void prepareLineVertices() {
    BackendState& state = backendState();
    for (std::size_t layer = 0; layer < kLayerCount; ++layer)
        state.lineVertices[layer] = thickLineVertices(state.lists.lines[layer]);
}

const std::vector<LineVertex>& getLineVertices(TmRenderLayer layer) {
    return ofLayer(backendState().lineVertices, layer);
}

void clearLineVertices() {
    for (std::vector<LineVertex>& vertices : backendState().lineVertices) vertices.clear();
}

}  // namespace Tumbra::Renderer3D::Backend
