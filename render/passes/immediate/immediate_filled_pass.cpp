#include "render/passes/immediate/immediate_filled_pass.h"

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/batching.h"
#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/opengl.h"
#include "render/opengl/rasterizer_state.h"
#include "render/opengl/registries.h"
#include "render/passes/item_meshes.h"
#include "render/passes/view_uniforms.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr int kPeelLayers = 3;

/// Depth test with writes, colour, no culling, no blending.
void setFilledState() {
    OpenGLRasterizerState state;
    state.cullFace = false;
    state.SetState();
}

void uploadInstances(OpenGLSSBO& buffer, const std::vector<Instance>& instances) {
    buffer.Update(std::int64_t(instances.size() * sizeof(Instance)), instances.data());
    buffer.Bind(0);
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT);
}

void attach(GLenum point, GLuint texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture, 0);
}

void drawBuffers(GLenum first, GLenum second) {
    const GLenum buffers[2] = {first, second};
    glDrawBuffers(2, buffers);
}

struct PeelTargets {
    OpenGLFrameBuffer* peeling;
    OpenGLFrameBuffer* gBuffer;
    OpenGLFrameBuffer* hostCopy;
    OpenGLShader* peel;
    OpenGLShader* layerComposite;
    OpenGLShader* finalComposite;
    OpenGLSSBO* instances;

    bool complete() const {
        return peeling && gBuffer && hostCopy && peel && layerComposite && finalComposite &&
               instances;
    }
    GLuint texture(const char* name) const { return peeling->GetColorAttachmentHandleByName(name); }
};

/// Peels the nearest layer behind the previous one, then blends it under
/// the composite and keeps its depth as the previous depth.
void peelOnce(const PeelTargets& targets, TmRenderLayer layer, std::vector<DrawCommand>& commands) {
    drawBuffers(GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, targets.texture("ViewspaceDepthPrevious"));
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, targets.gBuffer->GetDepthAttachmentHandle());
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    targets.peel->Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    OpenGL4::drawImmediateFilledDepthLayer(targets.peel, layer, commands);

    targets.layerComposite->Bind();
    drawBuffers(GL_COLOR_ATTACHMENT2, GL_COLOR_ATTACHMENT3);
    targets.layerComposite->BindTexture("u_peelLayerColor", targets.texture("Color"), 0);
    targets.layerComposite->BindTexture("u_currentDepth", targets.texture("ViewspaceDepth"), 1);
    glDisable(GL_DEPTH_TEST);
    glEnablei(GL_BLEND, 0);
    glBlendEquationSeparatei(0, GL_FUNC_ADD, GL_FUNC_ADD);
    glBlendFuncSeparatei(0, GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    glDisablei(GL_BLEND, 1);
    drawFullscreenTriangle();
    glDisablei(GL_BLEND, 0);
}

/// The composite over "Lighting": premultiplied "over".
void compositeOverLighting(const PeelTargets& targets) {
    targets.finalComposite->Bind();
    targets.finalComposite->BindTexture("u_peelLayerComposite", targets.texture("Composite"), 0);
    targets.gBuffer->Bind();
    targets.gBuffer->DrawBuffer(GBuffer::kLighting);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawFullscreenTriangle();
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace

void immediateFilledPass(TmRenderLayer layer) {
    switch (*Backend::getAPI()) {
    case DrawAPI::kOpenGL4:
        OpenGL4::immediateFilledPass(layer);
        OpenGL4::immediateFilledTransparencyPass(layer);
        break;
    case DrawAPI::kWebGL2:
        WebGL2::immediateFilledPass(layer);
        break;
    default:
        break;
    }
}

void OpenGL4::immediateFilledPass(TmRenderLayer layer) {
    const std::vector<RenderItem>& items = Backend::getImmediateFilledRenderItems(layer);
    if (items.empty()) return;
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLFrameBuffer* hostCopy = getFrameBuffer("HostCopy");
    OpenGLShader* program = getShader("ImmediateFilled");
    OpenGLSSBO* instanceData = getSSBO("InstanceData");
    if (!gBuffer || !hostCopy || !program || !instanceData) return;
    std::vector<DrawCommand> commands;
    std::vector<Instance> instances;
    Backend::createDrawCommands(items, commands, instances);
    setFilledState();
    gBuffer->Bind();
    gBuffer->DrawBuffer(GBuffer::kLighting);
    program->Bind();
    setTransforms(*program);
    uploadInstances(*instanceData, instances);
    setHostDepthDiscard(*program, layer, *hostCopy);
    setViewport();
    drawFromStorage(*program, commands);
}

void OpenGL4::immediateFilledTransparencyPass(TmRenderLayer layer) {
    const std::vector<RenderItem>& items = Backend::getImmediateFilledTransparentRenderItems(layer);
    if (items.empty()) return;
    const PeelTargets targets{getFrameBuffer("DepthPeeling"),
                              getFrameBuffer(GBuffer::kFrameBuffer),
                              getFrameBuffer("HostCopy"),
                              getShader("ImmediateFilledDepthPeelingColor"),
                              getShader("DepthPeelingLayerComposite"),
                              getShader("DepthPeelingFinalComposite"),
                              getSSBO("InstanceData")};
    if (!targets.complete()) return;
    std::vector<DrawCommand> commands;
    std::vector<Instance> instances;
    Backend::createDrawCommands(items, commands, instances);
    if (commands.empty()) return;
    setFilledState();
    uploadInstances(*targets.instances, instances);
    targets.peel->Bind();
    setTransforms(*targets.peel);
    const auto& render = TmGlobals->get<TmRenderStateComponent>();
    const Math::Vector2d ratio(double(render.viewportWidth) / targets.gBuffer->GetWidth(),
                               double(render.viewportHeight) / targets.gBuffer->GetHeight());
    for (OpenGLShader* composite : {targets.layerComposite, targets.finalComposite}) {
        composite->Bind();
        composite->SetVec2("u_viewportRatio", ratio);
    }
    // Cleared first: a clear attaches its texture alone.
    targets.peeling->Bind();
    targets.peeling->ClearAttachment("Composite", 0.0f, 0.0f, 0.0f, 0.0f);
    targets.peeling->ClearAttachment("ViewspaceDepthPrevious", 0.0f, 0.0f, 0.0f, 0.0f);
    attach(GL_COLOR_ATTACHMENT0, targets.texture("Color"));
    attach(GL_COLOR_ATTACHMENT1, targets.texture("ViewspaceDepth"));
    attach(GL_COLOR_ATTACHMENT2, targets.texture("Composite"));
    attach(GL_COLOR_ATTACHMENT3, targets.texture("ViewspaceDepthPrevious"));
    setViewport();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (int peel = 0; peel < kPeelLayers; ++peel) peelOnce(targets, layer, commands);
    compositeOverLighting(targets);
}

void OpenGL4::drawImmediateFilledDepthLayer(OpenGLShader* program, TmRenderLayer layer,
                                            std::vector<DrawCommand>& commands) {
    OpenGLFrameBuffer* hostCopy = getFrameBuffer("HostCopy");
    if (!program || !hostCopy) return;
    setHostDepthDiscard(*program, layer, *hostCopy);
    drawFromStorage(*program, commands);
}

void WebGL2::immediateFilledPass(TmRenderLayer layer) {
    std::vector<RenderItem> items = Backend::getImmediateFilledRenderItems(layer);
    const std::vector<RenderItem>& transparent =
        Backend::getImmediateFilledTransparentRenderItems(layer);
    items.insert(items.end(), transparent.begin(), transparent.end());
    Backend::sortRenderItemsByMeshIndex(items);
    if (items.empty()) return;
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLFrameBuffer* hostCopy = getFrameBuffer("HostCopy");
    OpenGLShader* program = getShader("ImmediateFilled");
    if (!gBuffer || !hostCopy || !program) return;
    setFilledState();
    gBuffer->Bind();
    gBuffer->DrawBuffer(GBuffer::kLighting);
    program->Bind();
    setTransforms(*program);
    setHostDepthDiscard(*program, layer, *hostCopy, "u_hostDepthTexture");
    setViewport();
    std::vector<DrawCommand> commands;
    std::vector<Instance> instances;
    Backend::createDrawCommandsByRenderLayer(items, commands, instances, layer);
    drawInstancedCommands(commands, instances);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace Tumbra::Renderer3D::OpenGL
