#pragma once

#include <cstdint>
#include <vector>

#include "render/backend/vertex.h"
#include "render/opengl/mesh_buffer.h"

namespace Tumbra::Renderer3D::OpenGL {

/// Updates the shared buffer from the first changed vertex and index on.
void updateGlobalVertexBuffer(const std::vector<Vertex>& vertices,
                              const std::vector<std::uint32_t>& indices, std::int64_t firstVertex,
                              std::int64_t firstIndex);

/// The shared buffer of every mesh on the OpenGL 4 path, the running
/// renderer's; its vertex array is what the passes bind.
OpenGLMeshBuffer& GetGlobalMeshBuffer();

}  // namespace Tumbra::Renderer3D::OpenGL
