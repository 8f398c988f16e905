#include "render/opengl/global_mesh_buffer.h"

namespace Tumbra::Renderer3D::OpenGL {

OpenGLMeshBuffer gGlobalMeshBuffer;

void updateGlobalVertexBuffer(const std::vector<Vertex>& vertices,
                              const std::vector<std::uint32_t>& indices, std::int64_t firstVertex,
                              std::int64_t firstIndex) {
    gGlobalMeshBuffer.UpdateVertexData(vertices, indices, firstVertex, firstIndex);
}

OpenGLMeshBuffer& GetGlobalMeshBuffer() {
    return gGlobalMeshBuffer;
}

}  // namespace Tumbra::Renderer3D::OpenGL
