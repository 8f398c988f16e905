#include "render/opengl/global_mesh_buffer.h"

#include "render/opengl/opengl_renderer.h"

namespace Tumbra::Renderer3D::OpenGL {

void updateGlobalVertexBuffer(const std::vector<Vertex>& vertices,
                              const std::vector<std::uint32_t>& indices, std::int64_t firstVertex,
                              std::int64_t firstIndex) {
    GetGlobalMeshBuffer().UpdateVertexData(vertices, indices, firstVertex, firstIndex);
}

OpenGLMeshBuffer& GetGlobalMeshBuffer() {
    return renderer().globalMeshBuffer;
}

}  // namespace Tumbra::Renderer3D::OpenGL
