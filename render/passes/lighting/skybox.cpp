#include "render/passes/lighting/skybox.h"

#include <algorithm>
#include <cmath>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/options/option_cache.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/registries.h"
#include "render/opengl/static_meshes.h"
#include "render/opengl/transfers.h"
#include "render/passes/lighting/environment_map.h"
#include "render/passes/lighting/pass_inputs.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

constexpr int kMaxHalvings = 11;

const TmRenderStateComponent& state() {
    return TmGlobals->get<TmRenderStateComponent>();
}

const TmOptionCache& options() {
    return TmGlobals->get<TmOptionCache>();
}

void blit(OpenGLFrameBuffer& src, OpenGLFrameBuffer& dst, const char* from, const char* to,
          std::int32_t srcWidth, std::int32_t srcHeight, std::int32_t dstWidth,
          std::int32_t dstHeight) {
    blitFrameBuffer(&src, &dst, from, to, 0, 0, srcWidth, srcHeight, 0, 0, dstWidth, dstHeight,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace

void drawSky(OpenGLShader& program, const SkyInputs& inputs, OpenGLFrameBuffer& target,
             const char* attachment) {
    program.Bind();
    program.SetInt("u_lightingModel", inputs.lightingModel);
    program.SetMat4("u_projection", inputs.projection);
    program.SetMat4("u_view", inputs.view);
    program.SetMat4("u_inverseView", Math::inverse(inputs.view));
    const Math::Vector3f thirdRow(inputs.view[0][2], inputs.view[1][2], inputs.view[2][2]);
    program.SetVec3("u_cameraForward", Math::normalize(-thirdRow));
    program.SetVec2("u_viewportSize", float(inputs.viewportWidth), float(inputs.viewportHeight));
    setBackgroundColors(program, inputs.background);
    program.SetBool("u_useEnvironmentMap", inputs.useEnvironmentMap);
    program.SetBool("u_backgroundBlurUsesMipmaps", inputs.blurUsesMipmaps);
    program.SetFloat("u_backgroundBlurFactor", inputs.blurFactor);
    program.BindTextureCubeMap("u_envMapTexture", inputs.environmentMap, 0);

    target.Bind();
    target.DrawBuffer(attachment);
    glViewport(0, 0, inputs.viewportWidth, inputs.viewportHeight);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    drawQuad();
}

int blurLevelCount(std::int32_t width, std::int32_t height) {
    if (width < 40 || height < 44) return 0;
    int levels = 1;
    for (int halving = 0; halving < kMaxHalvings && width >= 80 && height >= 88; ++halving) {
        ++levels;
        width /= 2;
        height /= 2;
    }
    return levels;
}

int blurPassCount(double blurFactor, std::int32_t width, std::int32_t height) {
    const double scaled = std::clamp(blurFactor, 0.0, 1.0) * blurLevelCount(width, height);
    return std::max(1, int(std::round(scaled)));
}

void blurImage(OpenGLShader& program, OpenGLFrameBuffer& source, const char* attachment,
               OpenGLFrameBuffer& blur, std::int32_t width, std::int32_t height, int passes) {
    std::int32_t cw = width / 2;
    std::int32_t ch = height / 2;
    blit(source, blur, attachment, "ColorA", width, height, cw, ch);
    program.Bind();
    blur.Bind();
    const char* from = "ColorA";
    const char* to = "ColorB";
    for (int pass = 0; pass < passes; ++pass) {
        program.SetInt("u_width", cw);
        program.SetInt("u_height", ch);
        for (const Math::Vector2f direction : {Math::Vector2f(1, 0), Math::Vector2f(0, 1)}) {
            blur.DrawBuffer(to);
            program.SetVec2("u_direction", direction);
            program.BindTexture("u_inputTexture", blur.GetColorAttachmentHandleByName(from), 0);
            drawFullscreenTriangle(cw, ch);
            std::swap(from, to);
        }
        // Both directions done: the result is in `from` again; halve it into `to`.
        blit(blur, blur, from, to, cw, ch, cw / 2, ch / 2);
        std::swap(from, to);
        cw /= 2;
        ch /= 2;
        program.Bind();
        blur.Bind();
    }
    blit(blur, source, from, attachment, cw, ch, width, height);
}

void drawSkybox() {
    OpenGLCubemap* environment = getCubemap("EnvironmentMap");
    OpenGLFrameBuffer* gBuffer = getFrameBuffer("GBuffer");
    OpenGLShader* program = getShader("SkyboxColor");
    if (environment == nullptr || gBuffer == nullptr || program == nullptr) return;
    const TmRenderStateComponent& render = state();
    SkyInputs inputs;
    inputs.useEnvironmentMap = render.environment == TmRenderEnvironment::kEnvironmentMap;
    if (render.lightingModel == TmLightingModel::kPBR && inputs.useEnvironmentMap)
        prepareEnvironmentOnce();
    inputs.lightingModel = int(render.lightingModel);
    inputs.projection = Math::Matrix4f(render.projectionMatrix);
    inputs.view = Math::Matrix4f(render.viewMatrix);
    inputs.viewportWidth = render.viewportWidth;
    inputs.viewportHeight = render.viewportHeight;
    inputs.background = backgroundColorsOf(render);
    inputs.blurUsesMipmaps = options().backgroundBlurUsesMipmaps;
    inputs.blurFactor = float(options().backgroundBlurFactor);
    inputs.environmentMap = environment->texture;
    drawSky(*program, inputs, *gBuffer, "Lighting");
}

void blurSkybox() {
    OpenGLFrameBuffer* gBuffer = getFrameBuffer("GBuffer");
    OpenGLFrameBuffer* blur = getFrameBuffer("Blur");
    OpenGLShader* program = getShader("BlurSimple");
    OpenGLShader* blit = getShader("BlurBlit");
    if (gBuffer == nullptr || blur == nullptr || program == nullptr || blit == nullptr) return;
    const TmRenderStateComponent& render = state();
    blurImage(
        *program, *gBuffer, "Lighting", *blur, render.viewportWidth, render.viewportHeight,
        blurPassCount(options().backgroundBlurFactor, render.viewportWidth, render.viewportHeight));
}

void skyboxPass() {
    if (options().drawBackground) drawSkybox();
    const TmRenderStateComponent& render = state();
    if (render.lightingModel == TmLightingModel::kPBR &&
        render.environment == TmRenderEnvironment::kEnvironmentMap &&
        options().backgroundBlurFactor > 0.0)
        blurSkybox();
}

}  // namespace Tumbra::Renderer3D::OpenGL
