#include "render/passes/wireframe/wireframe_pass.h"

#include <cstdint>
#include <vector>

#include "render/backend/batching.h"
#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/detached_meshes.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gl_names.h"
#include "render/opengl/opengl.h"
#include "render/opengl/rasterizer_state.h"
#include "render/opengl/registries.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr GLsizei kVertexStride = sizeof(Vertex);
constexpr GLsizei kInstanceStride = sizeof(Instance);

/// A batch of the layer's wireframe items.
struct Batch {
    std::vector<DrawCommand> commands;
    std::vector<Instance> instances;
};

Batch batchOf(TmRenderLayer layer) {
    Batch batch;
    Backend::createLineDrawCommands(Backend::getWireframeRenderItems(), batch.commands,
                                    batch.instances, layer);
    return batch;
}

/// Binds "GBuffer" drawing into "Lighting", the wireframe raster state and
/// the view uniforms.
void beginWireframe(OpenGLFrameBuffer& gBuffer, OpenGLShader& program) {
    gBuffer.Bind();
    gBuffer.DrawBuffer(GBuffer::kLighting);
    OpenGLRasterizerState state;
    state.cullFace = false;
    state.SetState();
    const ViewportData& view = Backend::getViewportData();
    program.Bind();
    program.SetMat4("u_projectionView", view.projectionView);
    program.SetFloat("u_depthOffset", view.depthOffset);
    program.SetFloat("u_viewportWidth", view.width);
    program.SetFloat("u_viewportHeight", view.height);
    glViewport(0, 0, GLsizei(view.width), GLsizei(view.height));
}

/// The detached mesh of a command, or null when it has none to draw.
const OpenGLMesh* drawnMesh(const DrawCommand& command) {
    const OpenGLMesh* mesh = getMeshByIndex(command.meshIndex);
    return mesh && mesh->indexCount > 0 ? mesh : nullptr;
}

void drawInstanced(const DrawCommand& command, const OpenGLMesh& mesh) {
    glDrawElementsInstanced(primitiveToInt(command.primitiveMode), GLsizei(mesh.indexCount),
                            GL_UNSIGNED_INT, nullptr, GLsizei(command.instanceCount));
}

void setMeshAttributes(const OpenGLMesh& mesh) {
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    for (GLuint location = 0; location < 4; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, kVertexStride,
                              reinterpret_cast<const void*>(std::uintptr_t(location) * 12));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
}

void setInstanceAttributes(std::uint32_t baseInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, getInstanceVbo());
    const std::uintptr_t base = std::uintptr_t(baseInstance) * kInstanceStride;
    auto at = [base](std::uintptr_t offset) {
        return reinterpret_cast<const void*>(base + offset);
    };
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(column * 16));
        glVertexAttribDivisor(4 + column, 1);
    }
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(64));
    glVertexAttribDivisor(8, 1);
    glEnableVertexAttribArray(9);
    glVertexAttribIPointer(9, 4, GL_INT, kInstanceStride, at(80));
    glVertexAttribDivisor(9, 1);
}

}  // namespace

void wireframePass(TmRenderLayer layer) {
    switch (*Backend::getAPI()) {
    case DrawAPI::kOpenGL4:
        OpenGL4::wireframePass(layer);
        break;
    case DrawAPI::kWebGL2:
        WebGL2::wireframePass(layer);
        break;
    default:
        break;
    }
}

void OpenGL4::wireframePass(TmRenderLayer layer) {
    if (Backend::getWireframeRenderItems().empty()) return;
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLFrameBuffer* hostCopy = getFrameBuffer("HostCopy");
    OpenGLShader* program = getShader("GeometryWireframe");
    OpenGLSSBO* instanceData = getSSBO("InstanceData");
    if (!gBuffer || !hostCopy || !program || !instanceData) return;
    const Batch batch = batchOf(layer);
    if (batch.instances.empty()) return;
    beginWireframe(*gBuffer, *program);
    instanceData->Update(std::int64_t(batch.instances.size() * sizeof(Instance)),
                         batch.instances.data());
    const bool discardBehindHost =
        layer == TmRenderLayer::kBehind && getHostState().hostFramebuffer != 0;
    program->SetBool("u_hostDepthDiscard", discardBehindHost);
    if (discardBehindHost) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, hostCopy->GetDepthAttachmentHandle());
    }
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT);
    instanceData->Bind(0);
    for (const DrawCommand& command : batch.commands) {
        const OpenGLMesh* mesh = drawnMesh(command);
        if (!mesh) continue;
        program->SetInt("u_baseInstance", GLint(command.baseInstance));
        glBindVertexArray(mesh->vertexArray);
        drawInstanced(command, *mesh);
    }
    glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT);
    glBindVertexArray(0);
}

void WebGL2::wireframePass(TmRenderLayer layer) {
    if (Backend::getWireframeRenderItems().empty()) return;
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLShader* program = getShader("GeometryWireframe");
    if (!gBuffer || !program) return;
    beginWireframe(*gBuffer, *program);
    const Batch batch = batchOf(layer);
    glBindVertexArray(getImmediateVao());
    glBindBuffer(GL_ARRAY_BUFFER, getInstanceVbo());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.instances.size() * sizeof(Instance)),
                 batch.instances.data(), GL_DYNAMIC_DRAW);
    for (const DrawCommand& command : batch.commands) {
        const OpenGLMesh* mesh = drawnMesh(command);
        if (!mesh) continue;
        glBindVertexArray(getImmediateVao());
        setMeshAttributes(*mesh);
        setInstanceAttributes(command.baseInstance);
        drawInstanced(command, *mesh);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace Tumbra::Renderer3D::OpenGL
