#include "render/passes/immediate/immediate_lines_pass.h"

#include <stdexcept>
#include <vector>

#include "core/components/viewport_component.h"
#include "core/context/registry.h"
#include "render/backend/frame.h"
#include "render/backend/ground_grid.h"
#include "render/backend/thick_lines.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/rasterizer_state.h"
#include "render/opengl/registries.h"
#include "scene/entities/defaults.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

/// Whether the first default viewport asks for the ground grid.
bool gridWanted() {
    try {
        const auto* viewport =
            TmRegistry.try_get<TmViewportComponent>(Scene::getDefault(TmDefault::kViewport1));
        return viewport && viewport->drawGrid;
    } catch (const std::out_of_range&) {
        return false;  // no default viewports made
    }
}

}  // namespace

void immediateLinesPass(TmRenderLayer layer) {
    const std::vector<LineVertex>& vertices = Backend::getLineVertices(layer);
    const auto count = GLsizei(vertices.size());
    const GLsizei gridCount = Backend::getGridVertexCount();
    const bool inside = layer == TmRenderLayer::kInside;
    if (inside && count == 0 && gridCount == 0) return;
    uploadLines(vertices);
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLShader* program = getShader("ImmediateLines");
    if (!gBuffer || !program) return;
    OpenGLRasterizerState{}.SetState();
    gBuffer->Bind();
    gBuffer->DrawBuffer(GBuffer::kLighting);
    const ViewportData& view = Backend::getViewportData();
    glViewport(0, 0, GLsizei(view.width), GLsizei(view.height));
    program->Bind();
    program->SetMat4("u_projectionView", view.projectionView);
    program->SetFloat("u_viewportWidth", view.width);
    program->SetFloat("u_viewportHeight", view.height);
    glBindVertexArray(getLinesVao());
    glDrawArrays(GL_LINES, 0, count);
    if (inside && gridCount > 0 && gridWanted()) {
        glBindVertexArray(getGridVao());
        glDrawArrays(GL_LINES, 0, gridCount);
    }
    glBindVertexArray(0);
}

}  // namespace Tumbra::Renderer3D::OpenGL
