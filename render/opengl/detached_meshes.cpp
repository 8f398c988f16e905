#include "render/opengl/detached_meshes.h"

#include <ostream>

#include "core/logging/output_streams.h"

namespace Tumbra::Renderer3D::OpenGL {

std::vector<OpenGLMesh> gMeshes;

void updateDetachedMesh(int& meshIndex, const std::vector<Vertex>& vertices,
                        const std::vector<std::uint32_t>& indices) {
    if (vertices.empty() || indices.empty()) {
        if (meshIndex == -1) return;
        if (OpenGLMesh* mesh = getMeshByIndex(meshIndex)) mesh->Reset();
        return;
    }
    if (meshIndex == -1) {
        meshIndex = int(gMeshes.size());
        gMeshes.emplace_back();
    }
    if (OpenGLMesh* mesh = getMeshByIndex(meshIndex)) mesh->UpdateBuffers(vertices, indices);
}

OpenGLMesh* getMeshByIndex(int index) {
    if (index < 0 || index >= int(gMeshes.size())) {
        getLoggingErrorStream() << "getMeshByIndex() failed, " << index << " out of range of size "
                                << gMeshes.size() << '\n';
        return nullptr;
    }
    return &gMeshes[std::size_t(index)];
}

void resetDetachedMeshes() {
    for (OpenGLMesh& mesh : gMeshes) mesh.Reset();
}

}  // namespace Tumbra::Renderer3D::OpenGL
