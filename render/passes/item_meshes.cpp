#include "render/passes/item_meshes.h"

#include <cstdint>

#include "render/backend/meshes.h"
#include "render/opengl/detached_meshes.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/global_mesh_buffer.h"

namespace Tumbra::Renderer3D::OpenGL {

using DrawAPI = TmRenderStateComponent::DrawAPI;

void bindItemMeshes(DrawAPI api) {
    if (api == DrawAPI::kOpenGL4) glBindVertexArray(GetGlobalMeshBuffer().vertexArray);
}

bool drawDetachedMesh(int meshIndex, GLenum mode, GLsizei instances) {
    if (meshIndex < 0) return false;
    const OpenGLMesh* mesh = getMeshByIndex(meshIndex);
    if (!mesh || mesh->indexCount == 0) return false;
    glBindVertexArray(mesh->vertexArray);
    glDrawElementsInstanced(mode, GLsizei(mesh->indexCount), GL_UNSIGNED_INT, nullptr, instances);
    return true;
}

bool drawItemMesh(int meshIndex, DrawAPI api, GLenum mode, GLsizei instances) {
    if (api == DrawAPI::kWebGL2) return drawDetachedMesh(meshIndex, mode, instances);
    if (api != DrawAPI::kOpenGL4) return false;
    const Backend::MeshRecord* mesh = Backend::getMeshByIndex(meshIndex);
    if (!mesh || mesh->indexCount == 0) return false;
    const auto firstByte = std::uintptr_t(mesh->firstIndex) * sizeof(std::uint32_t);
    glDrawElementsInstancedBaseVertex(mode, mesh->indexCount, GL_UNSIGNED_INT,
                                      reinterpret_cast<const void*>(firstByte), instances,
                                      mesh->baseVertex);
    return true;
}

}  // namespace Tumbra::Renderer3D::OpenGL
