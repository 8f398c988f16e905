#include "render/passes/geometry/geometry_pass.h"

#include <cmath>
#include <vector>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/frame.h"
#include "render/backend/meshes.h"
#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/detached_meshes.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/global_mesh_buffer.h"
#include "render/opengl/rasterizer_state.h"
#include "render/opengl/registries.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

/// The transpose of the inverse of the model's upper 3 x 3, in double
/// precision.
Math::Matrix3f normalMatrixOf(const Math::Matrix4d& model) {
    return Math::Matrix3f(Math::transpose(Math::inverse(Math::Matrix3d(model))));
}

void drawItem(const RenderItem& item, DrawAPI api) {
    if (api == DrawAPI::kWebGL2) {
        const OpenGLMesh* mesh = getMeshByIndex(item.meshIndex);
        if (!mesh) return;
        glBindVertexArray(mesh->vertexArray);
        glDrawElements(GL_TRIANGLES, GLsizei(mesh->indexCount), GL_UNSIGNED_INT, nullptr);
    } else if (api == DrawAPI::kOpenGL4) {
        const Backend::MeshRecord* mesh = Backend::getMeshByIndex(item.meshIndex);
        if (!mesh) return;
        glDrawElementsBaseVertex(
            GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(std::uintptr_t(mesh->firstIndex) * sizeof(std::uint32_t)),
            mesh->baseVertex);
    }
}

}  // namespace

TileGroups tileGroups(float width, float height, int tileSize) {
    return {unsigned(std::ceil(width / float(tileSize))),
            unsigned(std::ceil(height / float(tileSize)))};
}

void geometryPass() {
    _gBufferPass();
    if (*Backend::getAPI() == DrawAPI::kOpenGL4) _geometryTileCulling();
}

void _gBufferPass() {
    const auto& state = TmGlobals->get<TmRenderStateComponent>();
    const ViewportData& view = Backend::getViewportData();
    const std::vector<RenderItem>& items = Backend::getShadedRenderItems();
    if (items.empty()) return;
    OpenGLShader* program = getShader("GeometryShaded");
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    if (!program || !gBuffer) return;

    gBuffer->Bind();
    gBuffer->DrawBuffers({GBuffer::kOutputs.begin(), GBuffer::kOutputs.end()});
    program->Bind();
    program->SetMat4("u_projectionView", view.projectionView);
    program->SetMat4("u_view", view.view);
    program->SetFloat("u_depthOffset", view.depthOffset);
    program->SetInt("u_smoothShading", state.smoothShading ? 1 : 0);
    glViewport(0, 0, state.viewportWidth, state.viewportHeight);
    OpenGLRasterizerState{}.SetState();

    const DrawAPI api = state.api;
    if (api == DrawAPI::kOpenGL4) glBindVertexArray(GetGlobalMeshBuffer().vertexArray);
    for (const RenderItem& item : items) {
        program->SetInt("u_kinematic", item.kinematic ? 1 : 0);
        program->SetMat4("u_model", item.modelMatrix);
        program->SetMat3("u_normalMatrix", normalMatrixOf(item.modelMatrix));
        program->SetVec3("u_color", item.color.r, item.color.g, item.color.b);
        drawItem(item, api);
    }
    glBindVertexArray(0);
}

void _geometryTileCulling() {
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLFrameBuffer* tiles = getFrameBuffer(GBuffer::kTileFrameBuffer);
    OpenGLShader* program = getShader("GeometryTileCulling");
    if (!gBuffer || !tiles || !program) return;
    program->Bind();
    glBindImageTexture(0, tiles->GetColorAttachmentHandleByName(GBuffer::kGeometryMask), 0,
                       GL_FALSE, 0, GL_WRITE_ONLY, GL_R8);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, gBuffer->GetColorAttachmentHandleByName(GBuffer::kNormal));
    glMemoryBarrier(GL_TEXTURE_FETCH_BARRIER_BIT | GL_SHADER_IMAGE_ACCESS_BARRIER_BIT);
    const ViewportData& view = Backend::getViewportData();
    const TileGroups groups = tileGroups(view.width, view.height, Backend::getTileSize());
    glDispatchCompute(groups.x, groups.y, 1);
}

}  // namespace Tumbra::Renderer3D::OpenGL
