#include "render/passes/wireframe/wireframe_pass.h"

#include <cstdint>
#include <vector>

#include "render/backend/batching.h"
#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gl_names.h"
#include "render/opengl/opengl.h"
#include "render/opengl/rasterizer_state.h"
#include "render/opengl/registries.h"
#include "render/passes/item_meshes.h"
#include "render/passes/view_uniforms.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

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
    program.Bind();
    setTransforms(program);
    setViewport();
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
    setHostDepthDiscard(*program, layer, *hostCopy);
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT);
    instanceData->Bind(0);
    drawFromStorage(*program, batch.commands);
    glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT);
}

void WebGL2::wireframePass(TmRenderLayer layer) {
    if (Backend::getWireframeRenderItems().empty()) return;
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLShader* program = getShader("GeometryWireframe");
    if (!gBuffer || !program) return;
    beginWireframe(*gBuffer, *program);
    Batch batch = batchOf(layer);
    drawInstancedCommands(batch.commands, batch.instances);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace Tumbra::Renderer3D::OpenGL
