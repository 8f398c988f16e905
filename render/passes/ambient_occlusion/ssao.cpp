#include "render/passes/ambient_occlusion/ssao.h"

#include <string>

#include "core/context/registry.h"
#include "core/options/option_cache.h"
#include "render/backend/frame.h"
#include "render/backend/render_target.h"
#include "render/backend/ssao_kernel.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/registries.h"
#include "render/opengl/static_meshes.h"
#include "render/opengl/transfers.h"
#include "render/passes/post/random_int.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

constexpr GLbitfield kFetchAndImage =
    GL_TEXTURE_FETCH_BARRIER_BIT | GL_SHADER_IMAGE_ACCESS_BARRIER_BIT;
constexpr int kDenoiseIterations = 4;

const TmRenderStateComponent& state() {
    return TmGlobals->get<TmRenderStateComponent>();
}

void bindImage(GLuint unit, GLuint texture, GLenum access) {
    glBindImageTexture(unit, texture, 0, GL_FALSE, 0, access, GL_R32F);
}

GLuint attachmentOf(const OpenGLFrameBuffer& frameBuffer, const char* name) {
    return frameBuffer.GetColorAttachmentHandleByName(name);
}

void clearToUnoccluded() {
    OpenGLFrameBuffer* ssao = getFrameBuffer("SSAO");
    if (ssao == nullptr) return;
    ssao->Bind();
    ssao->ClearAttachment("SSAO", 1.0f, 0.0f, 0.0f, 1.0f);
}

/// The frame's inputs; false when "GBuffer", "SSAO" or "BlueNoise" is missing.
bool frameInputs(SsaoInputs& inputs) {
    OpenGLFrameBuffer* gBuffer = getFrameBuffer("GBuffer");
    inputs.ssao = getFrameBuffer("SSAO");
    OpenGLTexture* blueNoise = getTexture("BlueNoise");
    if (gBuffer == nullptr || inputs.ssao == nullptr || blueNoise == nullptr) return false;
    const TmRenderStateComponent& render = state();
    const ViewportData& viewport = Backend::getViewportData();
    inputs.gBuffer = gBufferTexturesOf(*gBuffer, render);
    inputs.blueNoise = blueNoise->texture;
    inputs.projection = viewport.projection;
    inputs.view = viewport.view;
    inputs.viewPosition = Math::Vector3f(render.viewInverseMatrix[3]);
    inputs.strength = float(TmGlobals->get<TmOptionCache>().ssaoStrength);
    inputs.kernel = Backend::getSSAOKernel();
    return true;
}

}  // namespace

namespace OpenGL4 {

namespace {

/// A step over the frame's inputs and "TileData"; nothing when one is missing.
void runOnTiles(const char* programName, void (*step)(OpenGLShader&, const SsaoInputs&)) {
    OpenGLShader* program = getShader(programName);
    SsaoInputs inputs;
    inputs.tileData = getFrameBuffer("TileData");
    if (program == nullptr || inputs.tileData == nullptr || !frameInputs(inputs)) return;
    step(*program, inputs);
}

}  // namespace

}  // namespace OpenGL4

void setSsaoUniforms(OpenGLShader& program, const SsaoInputs& inputs) {
    program.SetMat4("u_projection", inputs.projection);
    program.SetMat4("u_view", inputs.view);
    program.SetFloat("u_viewportWidth", float(inputs.gBuffer.viewportWidth));
    program.SetFloat("u_viewportHeight", float(inputs.gBuffer.viewportHeight));
    program.SetVec2("u_viewportRatio", viewportRatio(inputs.gBuffer));
    program.SetFloat("u_renderTargetWidth", float(inputs.gBuffer.width));
    program.SetFloat("u_renderTargetHeight", float(inputs.gBuffer.height));
    program.SetFloat("u_ssaoStrength", inputs.strength);
    for (std::size_t i = 0; i < inputs.kernel.size(); ++i) {
        const std::string name = "u_samples[" + std::to_string(i) + "]";
        const std::array<float, 3>& k = inputs.kernel[i];
        program.SetVec3(name.c_str(), k[0], k[1], k[2]);
    }
}

namespace OpenGL4 {

void ssaoFactor(OpenGLShader& program, const SsaoInputs& inputs) {
    program.Bind();
    setSsaoUniforms(program, inputs);
    bindImage(0, attachmentOf(*inputs.ssao, "SSAO"), GL_WRITE_ONLY);
    program.BindTexture("u_normalTexture", inputs.gBuffer.normal, 0);
    program.BindTexture("u_depthTexture", inputs.gBuffer.depth, 1);
    program.BindTexture("u_blueNoiseTexture", inputs.blueNoise, 2);
    program.BindTexture("u_positionTexture", inputs.gBuffer.position, 3);
    program.BindTexture("u_viewSpacePositionTexture", inputs.gBuffer.viewSpacePosition, 4);
    glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT);
    glDispatchCompute(workGroupsOf(inputs.gBuffer.viewportWidth),
                      workGroupsOf(inputs.gBuffer.viewportHeight), 1);
}

void ssaoTileMean(OpenGLShader& program, const SsaoInputs& inputs) {
    program.Bind();
    bindImage(0, attachmentOf(*inputs.tileData, "SSAOTileMean"), GL_READ_WRITE);
    program.BindTexture("u_ssaoTexture", attachmentOf(*inputs.ssao, "SSAO"), 1);
    glMemoryBarrier(kFetchAndImage);
    glDispatchCompute(GLuint(inputs.tileData->GetWidth()), GLuint(inputs.tileData->GetHeight()), 1);
}

void ssaoDenoise(OpenGLShader& program, const SsaoInputs& inputs) {
    program.Bind();
    program.SetVec3("u_viewPos", inputs.viewPosition);
    program.BindTexture("u_normalTexture", inputs.gBuffer.normal, 1);
    program.BindTexture("u_depthTexture", inputs.gBuffer.depth, 2);
    program.BindTexture("u_positionTexture", inputs.gBuffer.position, 3);
    program.BindTexture("u_tileMeanTexture", attachmentOf(*inputs.tileData, "SSAOTileMean"), 4);
    glMemoryBarrier(GL_TEXTURE_FETCH_BARRIER_BIT);
    const GLuint horizontal = attachmentOf(*inputs.ssao, "DenoiseHorizontal");
    const GLuint vertical = attachmentOf(*inputs.ssao, "DenoiseVertical");
    GLuint input = attachmentOf(*inputs.ssao, "SSAO");
    const GLuint groupsX = workGroupsOf(inputs.ssao->GetWidth());
    const GLuint groupsY = workGroupsOf(inputs.ssao->GetHeight());
    for (int iteration = 0, stride = 1; iteration < kDenoiseIterations; ++iteration, stride *= 2) {
        program.SetInt("u_pixelStride", stride);
        program.SetVec2("u_filterDirection", 1.0f, 0.0f);
        bindImage(0, horizontal, GL_WRITE_ONLY);
        program.BindTexture("u_inputTexture", input, 0);
        glMemoryBarrier(kFetchAndImage);
        glDispatchCompute(groupsX, groupsY, 1);
        program.SetVec2("u_filterDirection", 0.0f, 1.0f);
        bindImage(0, vertical, GL_WRITE_ONLY);
        program.BindTexture("u_inputTexture", horizontal, 0);
        glMemoryBarrier(kFetchAndImage);
        glDispatchCompute(groupsX, groupsY, 1);
        input = vertical;
    }
    // The lighting reads "SSAO": hand it the denoised occlusion.
    blitFrameBuffer(inputs.ssao, inputs.ssao, "DenoiseVertical", "SSAO", 0, 0,
                    inputs.ssao->GetWidth(), inputs.ssao->GetHeight(), 0, 0,
                    inputs.ssao->GetWidth(), inputs.ssao->GetHeight(), GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void _ssaoFactor() {
    OpenGLShader* program = getShader("SSAO");
    SsaoInputs inputs;
    if (program == nullptr || !frameInputs(inputs)) return;
    ssaoFactor(*program, inputs);
}

void _ssaoTileCulling() {
    runOnTiles("SSAOTileCulling", ssaoTileMean);
}

void _ssaoDenoiser() {
    runOnTiles("SSAODenoise", ssaoDenoise);
}

void ssaoPass(bool drawSSAO) {
    if (!drawSSAO) {
        clearToUnoccluded();
        return;
    }
    _ssaoFactor();
    if (TmGlobals->get<TmOptionCache>().denoiseImage) {
        _ssaoTileCulling();
        _ssaoDenoiser();
    }
}

}  // namespace OpenGL4

namespace WebGL2 {

namespace {

void drawBlurStep(OpenGLShader& blur, const SsaoInputs& inputs, GLuint input, float x, float y,
                  OpenGLFrameBuffer& target, const char* attachment) {
    blur.Bind();
    blur.SetFloat("blurDirX", x);
    blur.SetFloat("blurDirY", y);
    blur.BindTexture("ssaoTexture", input, 0);
    blur.BindTexture("depthTexture", inputs.gBuffer.depth, 1);
    blur.BindTexture("normalTexture", inputs.gBuffer.normal, 2);
    blur.SetFloat("u_renderTargetWidth", float(inputs.gBuffer.width));
    blur.SetFloat("u_renderTargetHeight", float(inputs.gBuffer.height));
    blur.SetVec2("u_viewportRatio", viewportRatio(inputs.gBuffer));
    target.Bind();
    target.DrawBuffer(attachment);
    drawQuad();
}

}  // namespace

void ssaoFactor(OpenGLShader& program, OpenGLShader& blur, OpenGLFrameBuffer& intermediate,
                const SsaoInputs& inputs, int noiseSeed) {
    program.Bind();
    setSsaoUniforms(program, inputs);
    program.SetInt("u_noiseSeed", noiseSeed);
    program.BindTexture("normalTexture", inputs.gBuffer.normal, 0);
    program.BindTexture("depthTexture", inputs.gBuffer.depth, 1);
    program.BindTexture("viewSpacePositionTexture", inputs.gBuffer.viewSpacePosition, 2);
    program.BindTexture("blueNoiseTexture", inputs.blueNoise, 3);
    inputs.ssao->Bind();
    inputs.ssao->DrawBuffer("SSAO");
    glViewport(0, 0, inputs.gBuffer.viewportWidth, inputs.gBuffer.viewportHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    drawQuad();
    drawBlurStep(blur, inputs, attachmentOf(*inputs.ssao, "SSAO"), 1.0f, 0.0f, intermediate,
                 "R32F");
    drawBlurStep(blur, inputs, attachmentOf(intermediate, "R32F"), 0.0f, 1.0f, *inputs.ssao,
                 "SSAO");
}

int _randomInt(int min, int max) {
    static std::mt19937 engine = seededEngine();  // process-wide (random_int.h)
    return uniformInt(engine, min, max);
}

void ssaoPass(bool drawSSAO) {
    static int seed = 0;  // process-wide, redrawn on changed frames (random_int.h)
    OpenGLFrameBuffer* intermediate = getFrameBuffer("Intermediate");
    OpenGLShader* program = getShader("SSAO");
    OpenGLShader* blur = getShader("SSAOBlur");
    SsaoInputs inputs;
    if (intermediate == nullptr || program == nullptr || blur == nullptr || !frameInputs(inputs))
        return;
    if (!drawSSAO) {
        clearToUnoccluded();
        return;
    }
    seed = refreshedNoiseSeed(seed, _randomInt);
    ssaoFactor(*program, *blur, *intermediate, inputs, seed);
}

}  // namespace WebGL2

void ssaoPass(bool drawSSAO) {
    switch (*Backend::getAPI()) {
    case TmRenderStateComponent::DrawAPI::kOpenGL4:
        OpenGL4::ssaoPass(drawSSAO);
        break;
    case TmRenderStateComponent::DrawAPI::kWebGL2:
        WebGL2::ssaoPass(drawSSAO);
        break;
    default:
        break;
    }
}

}  // namespace Tumbra::Renderer3D::OpenGL
