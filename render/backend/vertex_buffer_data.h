#pragma once

#include <cstdint>
#include <vector>

#include "render/backend/vertex.h"

namespace Tumbra::Renderer3D {

/// A mesh as the scene renderer builds it; the back end copies what it keeps.
struct VertexBufferData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< three per triangle, or two per line
};

}  // namespace Tumbra::Renderer3D
