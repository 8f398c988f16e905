#include "render/passes/shadows/cascaded_shadows.h"

#include <algorithm>
#include <string>

#include "core/context/registry.h"
#include "render/backend/frame.h"
#include "render/backend/meshes.h"
#include "render/backend/render_target.h"
#include "render/backend/shadow_cascades.h"
#include "render/opengl/detached_meshes.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/global_mesh_buffer.h"
#include "render/opengl/opengl.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/registries.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

const TmRenderStateComponent& state() {
    return TmGlobals->get<TmRenderStateComponent>();
}

/// The draw of an item's mesh: the shared buffer's record on OpenGL 4, the
/// detached mesh on WebGL 2; false for an item without a mesh.
bool casterDrawOf(const RenderItem& item, DrawAPI api, CasterDraw& draw) {
    draw.model = Math::Matrix4f(item.modelMatrix);
    if (api == DrawAPI::kOpenGL4) {
        const Backend::MeshRecord* record = Backend::getMeshByIndex(item.meshIndex);
        if (record == nullptr) return false;
        draw.vertexArray = GetGlobalMeshBuffer().vertexArray;
        draw.indexCount = record->indexCount;
        draw.firstIndex = record->firstIndex;
        draw.baseVertex = record->baseVertex;
        return true;
    }
    const OpenGLMesh* mesh = item.meshIndex < 0 ? nullptr : getMeshByIndex(item.meshIndex);
    if (mesh == nullptr) return false;
    draw.vertexArray = mesh->vertexArray;
    draw.indexCount = GLsizei(mesh->indexCount);
    return true;
}

/// Whether every cascade has its shadow map, `size` pixels square.
bool shadowMapsOfSize(std::uint32_t size) {
    for (std::uint32_t i = 0; i < Backend::getShadowMapCascadeCount(); ++i) {
        const OpenGLShadowMap* map = renderer().shadowMaps.find("ShadowMap" + std::to_string(i));
        if (map == nullptr || map->size != size) return false;
    }
    return true;
}

std::vector<std::vector<CasterDraw>> frameCasters(DrawAPI api) {
    std::vector<std::vector<CasterDraw>> casters;
    for (const std::vector<const RenderItem*>& items : Backend::getShadowMapCascadeRenderItems()) {
        std::vector<CasterDraw>& draws = casters.emplace_back();
        for (const RenderItem* item : items) {
            CasterDraw draw;
            if (casterDrawOf(*item, api, draw)) draws.push_back(draw);
        }
    }
    return casters;
}

}  // namespace

void renderShadowMaps(OpenGLShader& depthProgram, const std::vector<OpenGLShadowMap*>& maps,
                      const std::vector<Math::Matrix4f>& lightSpaceMatrices,
                      const std::vector<std::vector<CasterDraw>>& casters,
                      std::int32_t resolution) {
    glViewport(0, 0, resolution, resolution);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    depthProgram.Bind();
    for (std::size_t cascade = 0; cascade < maps.size(); ++cascade) {
        if (maps[cascade] == nullptr || cascade >= lightSpaceMatrices.size()) continue;
        maps[cascade]->Bind();
        maps[cascade]->Clear();
        depthProgram.SetMat4("lightSpaceMatrix", lightSpaceMatrices[cascade]);
        if (cascade >= casters.size()) continue;
        for (const CasterDraw& draw : casters[cascade]) {
            depthProgram.SetMat4("model", draw.model);
            glBindVertexArray(draw.vertexArray);
            glDrawElementsBaseVertex(
                GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(draw.firstIndex * std::int64_t(sizeof(GLuint))),
                draw.baseVertex);
        }
    }
    glBindVertexArray(0);
    glCullFace(GL_BACK);
}

float shadowBiasScale(float cameraDistance) {
    return std::max(1.0f, cameraDistance / 25.0f);
}

void drawCascadeShadowFactor(OpenGLShader& program, const CascadeInputs& inputs,
                             OpenGLFrameBuffer& target, const char* attachment) {
    target.Bind();
    target.DrawBuffer(attachment);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    program.Bind();
    for (std::size_t i = 0; i < inputs.shadowMaps.size(); ++i) {
        const std::string name = "u_shadowMap" + std::to_string(i);
        program.BindTexture(name.c_str(), inputs.shadowMaps[i], int(i));
    }
    program.BindTexture("u_normalTexture", inputs.gBuffer.normal, 5);
    program.BindTexture("u_positionTexture", inputs.gBuffer.position, 6);
    program.BindTexture("u_depthTexture", inputs.gBuffer.depth, 7);
    program.SetVec2("u_viewportRatio", viewportRatio(inputs.gBuffer));
    program.SetInt("u_cascadeCount", int(inputs.splits.size()));
    program.SetFloat("u_farPlane", inputs.farPlane);
    program.SetFloat("u_biasScale", inputs.biasScale);
    program.SetVec3("u_lightDir", inputs.lightDirection);
    program.SetMat4("u_view", inputs.view);
    for (std::size_t i = 0; i < inputs.splits.size(); ++i) {
        const std::string name = "u_cascadePlaneDistances[" + std::to_string(i) + "]";
        program.SetFloat(name.c_str(), inputs.splits[i]);
    }
    for (std::size_t i = 0; i < inputs.lightSpaceMatrices.size(); ++i) {
        const std::string name = "u_lightSpaceMatrix" + std::to_string(i);
        program.SetMat4(name.c_str(), inputs.lightSpaceMatrices[i]);
    }
    drawFullscreenTriangle(inputs.gBuffer.viewportWidth, inputs.gBuffer.viewportHeight);
}

void _renderCascadedShadowMaps() {
    const std::int32_t wanted = state().shadowMapResolution;
    glViewport(0, 0, wanted, wanted);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The maps live with the renderer: a start after a release makes them anew.
    if (!shadowMapsOfSize(std::uint32_t(wanted))) createShadowMaps(std::uint32_t(wanted));
    OpenGLShader* program = getShader("CascadedDepth");
    if (program == nullptr) return;
    std::vector<OpenGLShadowMap*> maps;
    for (std::uint32_t i = 0; i < Backend::getShadowMapCascadeCount(); ++i)
        maps.push_back(getShadowMap("ShadowMap" + std::to_string(i)));
    renderShadowMaps(*program, maps, Backend::getLightSpaceMatrices(),
                     frameCasters(*Backend::getAPI()), wanted);
    bindHostFrameBuffer();
}

void _computeShadowFactor() {
    OpenGLFrameBuffer* gBuffer = getFrameBuffer("GBuffer");
    OpenGLFrameBuffer* shadow = getFrameBuffer("Shadow");
    OpenGLShader* program = getShader("ShadowCSM");
    if (gBuffer == nullptr || shadow == nullptr || program == nullptr) return;
    CascadeInputs inputs;
    inputs.gBuffer = gBufferTexturesOf(*gBuffer, state());
    for (std::uint32_t i = 0; i < Backend::getShadowMapCascadeCount(); ++i) {
        const OpenGLShadowMap* map = getShadowMap("ShadowMap" + std::to_string(i));
        inputs.shadowMaps.push_back(map == nullptr ? 0 : map->depthTexture);
    }
    inputs.splits = Backend::getShadowCascadeLevels();
    inputs.lightSpaceMatrices = Backend::getLightSpaceMatrices();
    inputs.view = Backend::getViewportData().view;
    inputs.lightDirection = towardsLight(Backend::getLightingData().direction);
    inputs.farPlane = state().farPlane;
    inputs.biasScale = shadowBiasScale(state().cameraDistance);
    drawCascadeShadowFactor(*program, inputs, *shadow, "Shadow");
}

void cascadedShadowMappingPass() {
    if (state().drawShadows) {
        _renderCascadedShadowMaps();
        _computeShadowFactor();
        return;
    }
    OpenGLFrameBuffer* shadow = getFrameBuffer("Shadow");
    if (shadow == nullptr) return;
    shadow->Bind();
    shadow->ClearAttachment("Shadow", 1.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace Tumbra::Renderer3D::OpenGL
