#pragma once

#include <vector>

#include "core/shared/enums.h"
#include "render/backend/line.h"
#include "render/backend/vertex.h"

// The thick lines of the frame as line vertices: two per segment, each
// segment once per screen offset of its line's thickness.
namespace Tumbra::Renderer3D::Backend {

/// The vertices of lines: every segment from point i to point i + 1 of each
/// line, once per offset of `lineOffsets(thickness)`.
std::vector<LineVertex> thickLineVertices(const std::vector<Line>& lines);

/// Makes the vertices of every layer from the frame's lines.
void prepareLineVertices();

/// The line vertices of a layer in this frame; a layer above kFront gives none.
const std::vector<LineVertex>& getLineVertices(TmRenderLayer layer);

/// Empties every layer's vertices.
void clearLineVertices();

}  // namespace Tumbra::Renderer3D::Backend
