#include "render/passes/limits/limits_pass.h"

#include <vector>

#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/rasterizer_state.h"
#include "render/opengl/registries.h"
#include "render/passes/item_meshes.h"

namespace Tumbra::Renderer3D::OpenGL {

void limitsPass() {
    const std::vector<RenderItem>& items = Backend::getLimitRenderItems();
    if (items.empty()) return;
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLShader* program = getShader("Limits");
    if (!gBuffer || !program) return;
    const ViewportData& view = Backend::getViewportData();
    gBuffer->Bind();
    gBuffer->DrawBuffer(GBuffer::kLighting);
    program->Bind();
    glViewport(0, 0, GLsizei(view.width), GLsizei(view.height));
    OpenGLRasterizerState state;
    state.cullFace = false;
    state.SetState();
    const Math::Matrix4f projectionView = view.projection * view.view;
    for (const RenderItem& item : items) {
        program->SetMat4("u_mvp", projectionView * Math::Matrix4f(item.modelMatrix));
        drawDetachedMesh(item.meshIndex, GL_LINES);
    }
    glBindVertexArray(0);
}

}  // namespace Tumbra::Renderer3D::OpenGL
