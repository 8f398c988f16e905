#include "render/passes/outline/outline_pass.h"

#include <algorithm>
#include <vector>

#include "core/util/saturate.h"
#include "render/backend/frame.h"
#include "render/backend/outline_offsets.h"
#include "render/backend/render_item.h"
#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/rasterizer_state.h"
#include "render/opengl/registries.h"
#include "render/passes/item_meshes.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

/// The item's thickness as a column of the offset table: whole pixels,
/// brought into 1 to the thickest outline.
int thicknessOf(const RenderItem& item) {
    // saturated: a NaN or huge thickness has no int of its own.
    return std::clamp(saturated(double{item.lineThickness}), 1, Backend::kMaxOutlineThickness);
}

Math::Matrix4f mvpOf(const RenderItem& item) {
    const ViewportData& view = Backend::getViewportData();
    return view.projection * view.view * Math::Matrix4f(item.modelMatrix);
}

/// Writes 1 into the stencil on the item's silhouette, no colour.
void setMaskState() {
    OpenGLRasterizerState state;
    state.depthTest = false;
    state.stencilTest = true;
    state.cullFace = false;
    state.depthWrite = false;
    state.colorWrite = false;
    state.stencilFunc = GL_ALWAYS;
    state.stencilReadMask = 1;
    state.stencilWriteMask = 0xFF;
    state.SetState();
}

/// Colour only where the stencil is not the mask; the stencil kept.
void setDrawState() {
    OpenGLRasterizerState state;
    state.depthTest = false;
    state.stencilTest = true;
    state.cullFace = false;
    state.depthWrite = false;
    state.stencilFunc = GL_NOTEQUAL;
    state.stencilReadMask = 0xFF;
    state.stencilWriteMask = 0;
    state.SetState();
}

void clearStencil() {
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

/// The program with the frame's uniforms, bound to draw into "Lighting";
/// null when a resource is missing.
OpenGLShader* beginOutlines(DrawAPI api) {
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLShader* program = getShader("Outline");
    OpenGLTexture* offsets = getTexture("OutlineOffsets");
    if (!gBuffer || !program || !offsets) return nullptr;
    const ViewportData& view = Backend::getViewportData();
    bindItemMeshes(api);
    gBuffer->Bind();
    gBuffer->DrawBuffer(GBuffer::kLighting);
    program->Bind();
    program->BindTexture("u_outlineOffsetsTexture", offsets->texture, 0);
    program->SetFloat("u_depthOffset", view.depthOffset);
    program->SetFloat("u_viewportWidth", view.width);
    program->SetFloat("u_viewportHeight", view.height);
    glViewport(0, 0, GLsizei(view.width), GLsizei(view.height));
    return program;
}

void drawMask(OpenGLShader& program, const RenderItem& item, DrawAPI api, const TmColor& color) {
    program.SetMat4("u_mvp", mvpOf(item));
    program.SetVec3("u_color", color.r, color.g, color.b);
    drawItemMesh(item.meshIndex, api, GL_TRIANGLES);
}

void drawShifted(OpenGLShader& program, const RenderItem& item, DrawAPI api) {
    const int thickness = thicknessOf(item);
    program.SetMat4("u_mvp", mvpOf(item));
    program.SetVec3("u_color", item.color.r, item.color.g, item.color.b);
    program.SetInt("u_outlineThickness", thickness);
    drawItemMesh(item.meshIndex, api, GL_TRIANGLES,
                 GLsizei(Backend::getOutlineOffsetsCount(thickness)));
}

void endOutlines() {
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindVertexArray(0);
}

}  // namespace

void outlinesPass(TmRenderLayer layer) {
    const std::vector<RenderItem>& items = Backend::getOutlineRenderItems(layer);
    if (items.empty()) return;
    const DrawAPI api = *Backend::getAPI();
    OpenGLShader* program = beginOutlines(api);
    if (!program) return;
    for (const RenderItem& item : items) {
        if (item.layer != layer) continue;
        setMaskState();
        program->SetBool("u_useOffset", false);
        clearStencil();
        drawMask(*program, item, api, item.color);
        setDrawState();
        program->SetBool("u_useOffset", true);
        drawShifted(*program, item, api);
    }
    endOutlines();
}

void combinedOutlinePass() {
    const std::vector<RenderItem>& items = Backend::getCombinedOutlineRenderItems();
    if (items.empty()) return;
    const DrawAPI api = *Backend::getAPI();
    OpenGLShader* program = beginOutlines(api);
    if (!program) return;
    setMaskState();
    clearStencil();
    program->SetBool("u_useOffset", false);
    for (const RenderItem& item : items) drawMask(*program, item, api, TmColor{0, 0, 0, 1});
    setDrawState();
    program->SetBool("u_useOffset", true);
    for (const RenderItem& item : items) drawShifted(*program, item, api);
    endOutlines();
}

}  // namespace Tumbra::Renderer3D::OpenGL
