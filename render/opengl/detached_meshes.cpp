#include "render/opengl/detached_meshes.h"

#include <ostream>

#include "core/logging/output_streams.h"
#include "render/opengl/opengl_renderer.h"

namespace Tumbra::Renderer3D::OpenGL {

void updateDetachedMesh(int& meshIndex, const std::vector<Vertex>& vertices,
                        const std::vector<std::uint32_t>& indices) {
    if (vertices.empty() || indices.empty()) {
        if (meshIndex == -1) return;
        if (OpenGLMesh* mesh = getMeshByIndex(meshIndex)) mesh->Reset();
        return;
    }
    if (meshIndex == -1) {
        std::vector<OpenGLMesh>& meshes = renderer().detachedMeshes;
        meshIndex = int(meshes.size());
        meshes.emplace_back();
    }
    if (OpenGLMesh* mesh = getMeshByIndex(meshIndex)) mesh->UpdateBuffers(vertices, indices);
}

OpenGLMesh* getMeshByIndex(int index) {
    std::vector<OpenGLMesh>& meshes = renderer().detachedMeshes;
    if (index < 0 || index >= int(meshes.size())) {
        getLoggingErrorStream() << "getMeshByIndex() failed, " << index << " out of range of size "
                                << meshes.size() << '\n';
        return nullptr;
    }
    return &meshes[std::size_t(index)];
}

}  // namespace Tumbra::Renderer3D::OpenGL
