#include "render/passes/ghosting/ghosting_pass.h"

#include <vector>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/opengl.h"
#include "render/opengl/rasterizer_state.h"
#include "render/opengl/registries.h"
#include "render/opengl/transfers.h"
#include "render/passes/item_meshes.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

struct GhostTargets {
    OpenGLFrameBuffer* hostCopy;
    OpenGLFrameBuffer* gBuffer;
    OpenGLFrameBuffer* ghosting;
    OpenGLShader* draw;
    OpenGLShader* composite;

    bool complete() const { return hostCopy && gBuffer && ghosting && draw && composite; }
};

void drawGhosts(const GhostTargets& targets, bool host) {
    const auto& render = TmGlobals->get<TmRenderStateComponent>();
    OpenGLRasterizerState state;
    state.depthTest = host;
    state.cullFace = false;
    state.depthWrite = false;
    state.SetState();
    if (host) blitFrameBufferDepth(targets.hostCopy, targets.ghosting);
    targets.ghosting->Bind();
    targets.ghosting->DrawBuffer("Color");
    targets.draw->Bind();
    targets.draw->SetFloat("u_depthOffset", float(render.depthOffset));
    glViewport(0, 0, render.viewportWidth, render.viewportHeight);
    bindItemMeshes(render.api);
    const ViewportData& view = Backend::getViewportData();
    const Math::Matrix4f projectionView = view.projection * view.view;
    for (const std::vector<RenderItem>& frame : Backend::getGhostFrameRenderItems()) {
        for (const RenderItem& item : frame) {
            targets.draw->SetMat4("u_mvp", projectionView * Math::Matrix4f(item.modelMatrix));
            targets.draw->SetVec3("u_color", item.color.r, item.color.g, item.color.b);
            drawItemMesh(item.meshIndex, render.api, GL_TRIANGLES);
        }
    }
}

void composite(const GhostTargets& targets) {
    const auto& render = TmGlobals->get<TmRenderStateComponent>();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glBindVertexArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    targets.gBuffer->Bind();
    targets.gBuffer->DrawBuffer(GBuffer::kLighting);
    targets.composite->Bind();
    targets.composite->BindTexture(
        "u_kinematicMaskTexture",
        targets.gBuffer->GetColorAttachmentHandleByName(GBuffer::kKinematicMask), 0);
    targets.composite->BindTexture("u_ghostingTexture",
                                   targets.ghosting->GetColorAttachmentHandleByName("Color"), 1);
    targets.composite->SetVec2(
        "u_viewportRatio",
        Math::Vector2d(double(render.viewportWidth) / double(targets.gBuffer->GetWidth()),
                       double(render.viewportHeight) / double(targets.gBuffer->GetHeight())));
    drawFullscreenTriangle();
    glDisable(GL_BLEND);
}

}  // namespace

void ghostingPass() {
    if (Backend::getGhostFrameRenderItems().empty()) return;
    const GhostTargets targets{getFrameBuffer("HostCopy"), getFrameBuffer(GBuffer::kFrameBuffer),
                               getFrameBuffer("Ghosting"), getShader("Ghosting"),
                               getShader("GhostingComposite")};
    if (!targets.complete()) return;
    const bool host = getHostState().hostFramebuffer != 0;
    drawGhosts(targets, host);
    composite(targets);
}

}  // namespace Tumbra::Renderer3D::OpenGL
