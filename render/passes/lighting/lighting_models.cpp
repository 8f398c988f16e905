#include "render/passes/lighting/lighting_models.h"

#include <algorithm>

#include "core/context/registry.h"
#include "core/options/option_cache.h"
#include "render/backend/frame.h"
#include "render/backend/render_target.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/registries.h"
#include "render/passes/lighting/environment_map.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

/// Binds the target and the program, and the inputs every model shares:
/// the viewport ratio, the light's direction and the colour, normal, shadow
/// and occlusion textures at units 1, 2, 5 and 9.
void beginLighting(OpenGLShader& program, const LightingInputs& inputs, OpenGLFrameBuffer& target,
                   const std::string& attachment) {
    target.Bind();
    target.DrawBuffer(attachment);
    glDisable(GL_BLEND);
    program.Bind();
    program.SetVec2("u_viewportRatio", viewportRatio(inputs.gBuffer));
    program.SetVec3("u_lightDir", inputs.lightDirection);
    program.BindTexture("u_colorTexture", inputs.gBuffer.color, 1);
    program.BindTexture("u_normalTexture", inputs.gBuffer.normal, 2);
    program.BindTexture("u_shadowTexture", inputs.shadow, 5);
    program.BindTexture("u_ssaoTexture", inputs.occlusion, 9);
}

void drawOverViewport(const LightingInputs& inputs) {
    drawFullscreenTriangle(inputs.gBuffer.viewportWidth, inputs.gBuffer.viewportHeight);
}

const TmRenderStateComponent& state() {
    return TmGlobals->get<TmRenderStateComponent>();
}

}  // namespace

void drawPhongLighting(OpenGLShader& program, const LightingInputs& inputs,
                       OpenGLFrameBuffer& target, const std::string& attachment) {
    beginLighting(program, inputs, target, attachment);
    program.SetVec3("u_viewPos", cameraPosition(inputs.view));
    program.SetFloat("u_ambientStrength", inputs.ambientStrength);
    program.SetFloat("u_diffuseStrength", inputs.diffuseStrength);
    program.SetFloat("u_specularStrength", inputs.specularStrength);
    program.SetVec3("u_lightColor", inputs.lightColor);
    program.BindTexture("u_positionTexture", inputs.gBuffer.position, 3);
    drawOverViewport(inputs);
}

void drawPbrLighting(OpenGLShader& program, const LightingInputs& inputs, const PbrInputs& pbr,
                     OpenGLFrameBuffer& target, const std::string& attachment) {
    beginLighting(program, inputs, target, attachment);
    program.SetFloat("u_roughness", pbr.roughness);
    program.SetFloat("u_metallic", pbr.metallic);
    program.SetBool("u_useEnvironmentMap", pbr.useEnvironmentMap);
    setBackgroundColors(program, pbr.background);
    program.SetVec3("u_viewPos", cameraPosition(inputs.view));
    program.SetMat4("u_view", inputs.view);
    program.BindTexture("u_positionTexture", inputs.gBuffer.position, 3);
    program.BindTextureCubeMap("u_irradianceMap", pbr.irradianceMap, 6);
    program.BindTextureCubeMap("u_prefilterMap", pbr.prefilterMap, 7);
    program.BindTexture("u_brdfLUT", pbr.brdfLut, 8);
    drawOverViewport(inputs);
}

void drawMatcapLighting(OpenGLShader& program, const LightingInputs& inputs,
                        const MatcapInputs& matcap, OpenGLFrameBuffer& target,
                        const std::string& attachment) {
    beginLighting(program, inputs, target, attachment);
    program.SetInt("u_matcapIndex", matcap.layer);
    program.SetBool("u_blendMapCapWithMarkerColor", matcap.blendWithItemColor);
    program.SetMat4("u_view", inputs.view);
    program.BindTextureArray("u_matcapTextureArray", matcap.matcapArray, 6);
    drawOverViewport(inputs);
}

float clampPbrFactor(double value) {
    return std::clamp(float(value), 0.0001f, 0.9999f);
}

int matcapLayer(std::int32_t matcapIndex, std::uint32_t layerCount) {
    if (matcapIndex <= 0) return 0;
    return int(std::min<std::int64_t>(std::int64_t(matcapIndex) - 1, layerCount));
}

bool frameLightingInputs(LightingInputs& inputs) {
    OpenGLFrameBuffer* gBuffer = getFrameBuffer("GBuffer");
    OpenGLFrameBuffer* shadow = getFrameBuffer("Shadow");
    OpenGLFrameBuffer* ssao = getFrameBuffer("SSAO");
    if (gBuffer == nullptr || shadow == nullptr || ssao == nullptr) return false;
    const LightingData& light = Backend::getLightingData();
    inputs.gBuffer = gBufferTexturesOf(*gBuffer, state());
    inputs.shadow = shadow->GetColorAttachmentHandleByName("Shadow");
    inputs.occlusion = ssao->GetColorAttachmentHandleByName("SSAO");
    inputs.view = Backend::getViewportData().view;
    inputs.lightDirection = towardsLight(light.direction);
    inputs.lightColor = light.color;
    inputs.ambientStrength = light.ambient;
    inputs.diffuseStrength = light.diffuse;
    inputs.specularStrength = light.specular;
    return true;
}

void lightingPhong() {
    OpenGLShader* program = getShader("LightingPhong");
    LightingInputs inputs;
    if (program == nullptr || !frameLightingInputs(inputs)) return;
    drawPhongLighting(*program, inputs, *getFrameBuffer("GBuffer"), "Lighting");
}

void lightingPBR() {
    prepareEnvironmentOnce();
    OpenGLShader* program = getShader("LightingPBR");
    OpenGLCubemap* prefilter = getCubemap("PrefilterMap");
    OpenGLCubemap* irradiance = getCubemap("IrradianceMap");
    OpenGLTexture* brdf = getTexture("BrdfLUT");
    LightingInputs inputs;
    if (program == nullptr || prefilter == nullptr || irradiance == nullptr || brdf == nullptr ||
        !frameLightingInputs(inputs))
        return;
    const TmRenderStateComponent& render = state();
    PbrInputs pbr;
    pbr.irradianceMap = irradiance->texture;
    pbr.prefilterMap = prefilter->texture;
    pbr.brdfLut = brdf->texture;
    pbr.roughness = clampPbrFactor(render.pbrRoughness);
    pbr.metallic = clampPbrFactor(render.pbrMetallic);
    pbr.useEnvironmentMap = render.environment == TmRenderEnvironment::kEnvironmentMap;
    pbr.background = backgroundColorsOf(render);
    drawPbrLighting(*program, inputs, pbr, *getFrameBuffer("GBuffer"), "Lighting");
}

void lightingMatcap() {
    OpenGLShader* program = getShader("LightingMatcap");
    OpenGLTextureArray* matcaps = getTextureArray("MatcapArray");
    LightingInputs inputs;
    if (program == nullptr || matcaps == nullptr || !frameLightingInputs(inputs)) return;
    const TmOptionCache& options = TmGlobals->get<TmOptionCache>();
    MatcapInputs matcap;
    matcap.matcapArray = matcaps->texture;
    matcap.layer = matcapLayer(options.matcapIndex, matcaps->layerCount);
    matcap.blendWithItemColor = options.blendMapCapWithMarkerColor;
    drawMatcapLighting(*program, inputs, matcap, *getFrameBuffer("GBuffer"), "Lighting");
}

void lightingPass() {
    if (*Backend::getAPI() == TmRenderStateComponent::DrawAPI::kOpenGL4)
        glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT);
    switch (state().lightingModel) {
    case TmLightingModel::kPhong:
        lightingPhong();
        break;
    case TmLightingModel::kPBR:
        lightingPBR();
        break;
    case TmLightingModel::kMatcap:
        lightingMatcap();
        break;
    default:
        break;
    }
}

}  // namespace Tumbra::Renderer3D::OpenGL
