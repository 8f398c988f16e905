#include "render/opengl/effect_resources.h"

#include <algorithm>
#include <ostream>

#include "core/logging/output_streams.h"
#include "render/opengl/gl_functions.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

constexpr const char* kFrameBufferName = "ImGuiEffects";
constexpr const char* kColorA = "ColorA";
constexpr const char* kColorB = "ColorB";
constexpr const char* kColorC = "ColorC";

GLuint attachmentTexture(const EffectResources& resources, const char* attachment) {
    return resources.frameBuffer.GetColorAttachmentHandleByName(attachment);
}

void setEnabled(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

/// Binds `program` with the uniforms every pass shares, then `uniforms`
/// sets its own, and draws the full-screen triangle over the whole image.
template <typename Uniforms>
void drawFullScreen(EffectResources& resources, OpenGLShader& program, Uniforms uniforms) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    program.Bind();
    program.SetVec2("u_viewportRatio", 1.0f, 1.0f);
    program.SetInt("u_width", resources.width);
    program.SetInt("u_height", resources.height);
    uniforms(program);
    glViewport(0, 0, resources.width, resources.height);
    glBindVertexArray(resources.vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

/// One full-screen pass of `program` into `attachment` of "ImGuiEffects",
/// without blending.
template <typename Uniforms>
void fullScreenPass(EffectResources& resources, OpenGLShader& program, const char* attachment,
                    Uniforms uniforms) {
    resources.frameBuffer.Bind();
    resources.frameBuffer.DrawBuffer(attachment);
    glDisable(GL_BLEND);
    drawFullScreen(resources, program, uniforms);
}

/// One direction of the separable blur.
void blurPass(EffectResources& resources, const char* from, const char* to, int radius,
              float directionX, float directionY) {
    const GLuint input = attachmentTexture(resources, from);
    fullScreenPass(resources, resources.blur, to, [&](OpenGLShader& program) {
        program.BindTexture("u_inputTexture", input, 0);
        program.SetInt("u_radius", radius);
        program.SetFloat("u_sigma", blurSigma(radius));
        program.SetVec2("u_direction", directionX, directionY);
    });
}

void createFrameBuffer(EffectResources& resources, std::int32_t width, std::int32_t height) {
    OpenGLFrameBuffer& frameBuffer = resources.frameBuffer;
    frameBuffer.Create(kFrameBufferName, width, height);
    for (const char* attachment : {kColorA, kColorB, kColorC})
        frameBuffer.CreateAttachment(attachment, GL_RGBA8, GL_LINEAR);
    frameBuffer.Configure();
}

/// Loads the four programs in order; false, with the message of the first
/// that fails on the warning stream.
bool loadPrograms(EffectResources& resources) {
    const std::pair<OpenGLShader*, const char*> programs[] = {
        {&resources.blur, "blur"},
        {&resources.composite, "composite"},
        {&resources.colorise, "colorise"},
        {&resources.dropShadow, "drop shadow"}};
    for (const auto& [program, name] : programs) {
        if (program->Load() == 0) continue;
        if (std::ostream* warning = _TmWarning())
            *warning << "Failed to load ImGui effects " << name << " shader.\n";
        return false;
    }
    return true;
}

}  // namespace

EffectGLState EffectGLState::save() {
    EffectGLState state;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &state.drawFramebuffer);
    glGetIntegerv(GL_VIEWPORT, state.viewport.data());
    glGetIntegerv(GL_CURRENT_PROGRAM, &state.program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &state.vertexArray);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &state.activeTexture);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.texture2D);
    glGetIntegerv(GL_BLEND_SRC_RGB, &state.blendSourceRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &state.blendDestinationRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &state.blendSourceAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &state.blendDestinationAlpha);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &state.blendEquationRgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &state.blendEquationAlpha);
    state.blend = glIsEnabled(GL_BLEND);
    state.depthTest = glIsEnabled(GL_DEPTH_TEST);
    state.cullFace = glIsEnabled(GL_CULL_FACE);
    state.scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    return state;
}

void EffectGLState::restore() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawFramebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glUseProgram(GLuint(program));
    glBindVertexArray(GLuint(vertexArray));
    glActiveTexture(GLenum(activeTexture));
    glBindTexture(GL_TEXTURE_2D, GLuint(texture2D));
    glBlendFuncSeparate(GLenum(blendSourceRgb), GLenum(blendDestinationRgb),
                        GLenum(blendSourceAlpha), GLenum(blendDestinationAlpha));
    glBlendEquationSeparate(GLenum(blendEquationRgb), GLenum(blendEquationAlpha));
    setEnabled(GL_BLEND, blend);
    setEnabled(GL_DEPTH_TEST, depthTest);
    setEnabled(GL_CULL_FACE, cullFace);
    setEnabled(GL_SCISSOR_TEST, scissorTest);
}

int clampBlurRadius(int radius) {
    return std::clamp(radius, 1, 64);
}

float blurSigma(int radius) {
    return std::max(float(radius) * 0.5f, 0.5f);
}

bool prepareEffectResources(EffectResources& resources, std::int32_t width, std::int32_t height) {
    if (resources.initialised) {
        if (resources.width != width || resources.height != height) {
            resources.frameBuffer.ResizeAttachments(width, height);
            resources.frameBuffer.Configure();
            resources.width = width;
            resources.height = height;
        }
        return true;
    }
    createFrameBuffer(resources, width, height);
    if (!loadPrograms(resources)) {
        destroyGLResources(resources);
        return false;
    }
    glGenVertexArrays(1, &resources.vertexArray);
    resources.width = width;
    resources.height = height;
    resources.initialised = true;
    return true;
}

void destroyGLResources(EffectResources& resources) {
    if (resources.vertexArray != 0) glDeleteVertexArrays(1, &resources.vertexArray);
    resources.vertexArray = 0;
    resources.frameBuffer.Reset();
    for (OpenGLShader* program :
         {&resources.blur, &resources.composite, &resources.colorise, &resources.dropShadow})
        program->Reset();
    resources.initialised = false;
    resources.width = 0;
    resources.height = 0;
}

void beginEffectImage(EffectResources& resources) {
    resources.frameBuffer.Bind();
    glDisable(GL_SCISSOR_TEST);
    resources.frameBuffer.ClearAttachment(kColorA, 0.0f, 0.0f, 0.0f, 0.0f);
}

void applySeparableBlur(EffectResources& resources, int radius) {
    const int clamped = clampBlurRadius(radius);
    blurPass(resources, kColorA, kColorB, clamped, 1.0f, 0.0f);
    blurPass(resources, kColorB, kColorA, clamped, 0.0f, 1.0f);
}

void applyColorise(EffectResources& resources, float hueDegrees, float lightness,
                   float saturation) {
    const GLuint input = attachmentTexture(resources, kColorA);
    fullScreenPass(resources, resources.colorise, kColorB, [&](OpenGLShader& program) {
        program.BindTexture("u_inputTexture", input, 0);
        program.SetFloat("u_hueDeg", hueDegrees);
        program.SetFloat("u_lightness", lightness);
        program.SetFloat("u_saturation", saturation);
    });
    blitTextureToAttachment(resources, attachmentTexture(resources, kColorB), kColorA);
}

void applyDropShadow(EffectResources& resources, const EffectPasses::DropShadowPass& shadow) {
    // ColorC keeps the unblurred image; ColorA receives the blurred source
    // of the shadow.
    blitTextureToAttachment(resources, attachmentTexture(resources, kColorA), kColorC);
    const int radius = clampBlurRadius(shadow.radius);
    blurPass(resources, kColorC, kColorB, radius, 1.0f, 0.0f);
    blurPass(resources, kColorB, kColorA, radius, 0.0f, 1.0f);
    const GLuint original = attachmentTexture(resources, kColorC);
    const GLuint blurred = attachmentTexture(resources, kColorA);
    fullScreenPass(resources, resources.dropShadow, kColorB, [&](OpenGLShader& program) {
        program.BindTexture("u_originalTexture", original, 0);
        program.BindTexture("u_shadowTexture", blurred, 1);
        program.SetVec2("u_offsetPx", shadow.offset[0], shadow.offset[1]);
        program.SetVec3("u_shadowColorRgb", shadow.color[0], shadow.color[1], shadow.color[2]);
        program.SetFloat("u_shadowColorAlpha", shadow.color[3]);
        program.SetFloat("u_shadowSpread", shadow.spread);
    });
    blitTextureToAttachment(resources, attachmentTexture(resources, kColorB), kColorA);
}

void blitTextureToAttachment(EffectResources& resources, GLuint texture, const char* attachment) {
    fullScreenPass(resources, resources.composite, attachment, [&](OpenGLShader& program) {
        program.BindTexture("u_blurredTexture", texture, 0);
        program.SetFloat("u_intensity", 1.0f);
    });
}

void compositeEffectImage(EffectResources& resources, bool additive, float intensity) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    const GLuint image = attachmentTexture(resources, kColorA);
    drawFullScreen(resources, resources.composite, [&](OpenGLShader& program) {
        program.BindTexture("u_blurredTexture", image, 0);
        program.SetFloat("u_intensity", intensity);
    });
}

}  // namespace Tumbra::Renderer3D::OpenGL
