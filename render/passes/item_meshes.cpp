#include "render/passes/item_meshes.h"

#include <cstdint>

#include "render/backend/meshes.h"
#include "render/opengl/detached_meshes.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gl_names.h"
#include "render/opengl/global_mesh_buffer.h"
#include "render/opengl/shader.h"
#include "render/opengl/vertex_layouts.h"

namespace Tumbra::Renderer3D::OpenGL {

using DrawAPI = TmRenderStateComponent::DrawAPI;

void bindItemMeshes(DrawAPI api) {
    if (api == DrawAPI::kOpenGL4) glBindVertexArray(GetGlobalMeshBuffer().vertexArray);
}

const OpenGLMesh* drawnDetachedMesh(int meshIndex) {
    if (meshIndex < 0) return nullptr;
    const OpenGLMesh* mesh = getMeshByIndex(meshIndex);
    return mesh && mesh->indexCount > 0 ? mesh : nullptr;
}

void drawInstanced(const DrawCommand& command, const OpenGLMesh& mesh) {
    glDrawElementsInstanced(primitiveToInt(command.primitiveMode), GLsizei(mesh.indexCount),
                            GL_UNSIGNED_INT, nullptr, GLsizei(command.instanceCount));
}

bool drawDetachedMesh(int meshIndex, GLenum mode, GLsizei instances) {
    const OpenGLMesh* mesh = drawnDetachedMesh(meshIndex);
    if (!mesh) return false;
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

void drawFromStorage(OpenGLShader& program, const std::vector<DrawCommand>& commands) {
    for (const DrawCommand& command : commands) {
        const OpenGLMesh* mesh = drawnDetachedMesh(command.meshIndex);
        if (!mesh) continue;
        program.SetInt("u_baseInstance", GLint(command.baseInstance));
        glBindVertexArray(mesh->vertexArray);
        drawInstanced(command, *mesh);
    }
    glBindVertexArray(0);
}

void WebGL2::drawInstancedCommands(std::vector<DrawCommand>& commands,
                                   std::vector<Instance>& instances) {
    glBindVertexArray(getImmediateVao());
    glBindBuffer(GL_ARRAY_BUFFER, getInstanceVbo());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(),
                 GL_DYNAMIC_DRAW);
    for (const DrawCommand& command : commands) {
        const OpenGLMesh* mesh = drawnDetachedMesh(command.meshIndex);
        if (!mesh) continue;
        glBindVertexArray(getImmediateVao());
        glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer);
        setVertexAttributes();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, getInstanceVbo());
        setInstanceAttributesFrom(command.baseInstance);
        drawInstanced(command, *mesh);
    }
}

}  // namespace Tumbra::Renderer3D::OpenGL
