#pragma once

#include <cstdint>
#include <vector>

#include "core/shared/color.h"
#include "render/backend/vertex.h"

// The ground grid of the viewport, built from the options "gridSubdivisions",
// "gridSpacing" and "gridColorR", "gridColorG", "gridColorB" and uploaded
// through the graphics layer when it changed.
namespace Tumbra::Renderer3D::Backend {

/// Marks the grid for rebuilding when the next frame is prepared.
void setGridDirty();

/// The grid's line vertices: `subdivisions` cells of `spacing` scene units
/// on each side of the origin in the ground plane (XZ, or XY when Z is up),
/// a line at every cell edge in both directions, in one colour; none when
/// either count is below 1.
std::vector<LineVertex> gridVertices(std::int32_t subdivisions, std::int32_t spacing,
                                     const TmColor& color, bool zUp);

/// When the grid is marked and the DrawAPI draws: rebuilds it from the
/// options and uploads it.
void prepareGrid();

/// The vertex count of the uploaded grid.
std::int32_t getGridVertexCount();

}  // namespace Tumbra::Renderer3D::Backend
