#include "render/backend/ground_grid.h"

#include "core/context/registry.h"
#include "core/context/up_axis.h"
#include "core/options/option_cache.h"
#include "render/backend/backend_state.h"
#include "render/backend/driver.h"
#include "render/backend/render_target.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

Grid& grid() {
    return backendState().grid;
}

}  // namespace

void setGridDirty() {
    grid().dirty = true;
}

std::vector<LineVertex> gridVertices(std::int32_t subdivisions, std::int32_t spacing,
                                     const TmColor& color, bool zUp) {
    std::vector<LineVertex> vertices;
    if (subdivisions < 1 || spacing < 1) return vertices;
    const std::array<float, 4> rgba{color.r, color.g, color.b, color.a};
    const float extent = float(subdivisions) * float(spacing);
    // A point of the ground plane from its two coordinates.
    const auto ground = [zUp](float a, float b) {
        return zUp ? std::array<float, 3>{a, b, 0.0f} : std::array<float, 3>{a, 0.0f, b};
    };
    for (std::int32_t k = -subdivisions; k <= subdivisions; ++k) {
        const float at = float(k) * float(spacing);
        for (const auto& [from, to] : {std::pair{ground(-extent, at), ground(extent, at)},
                                       std::pair{ground(at, -extent), ground(at, extent)}}) {
            vertices.push_back({from, rgba, {}});
            vertices.push_back({to, rgba, {}});
        }
    }
    return vertices;
}

void prepareGrid() {
    Grid& uploaded = grid();
    if (!uploaded.dirty || !isDrawingApi(*getAPI())) return;
    const TmOptionCache& options = TmGlobals->get<TmOptionCache>();
    const TmColor color(float(options.gridColorR), float(options.gridColorG),
                        float(options.gridColorB), 1.0f);
    const std::vector<LineVertex> vertices =
        gridVertices(options.gridSubdivisions, options.gridSpacing, color, isZAxisUp());
    driver().uploadGrid(vertices);
    uploaded.vertexCount = static_cast<std::int32_t>(vertices.size());
    uploaded.dirty = false;
}

std::int32_t getGridVertexCount() {
    return grid().vertexCount;
}

}  // namespace Tumbra::Renderer3D::Backend
