#include "render/passes/lighting/pass_inputs.h"

#include "render/opengl/frame_buffer.h"
#include "render/opengl/shader.h"

namespace Tumbra::Renderer3D::OpenGL {

GBufferTextures gBufferTexturesOf(const OpenGLFrameBuffer& gBuffer,
                                  const TmRenderStateComponent& state) {
    GBufferTextures textures;
    textures.color = gBuffer.GetColorAttachmentHandleByName("Color");
    textures.normal = gBuffer.GetColorAttachmentHandleByName("Normal");
    textures.position = gBuffer.GetColorAttachmentHandleByName("Position");
    textures.viewSpacePosition = gBuffer.GetColorAttachmentHandleByName("ViewSpacePosition");
    textures.depth = gBuffer.GetDepthAttachmentHandle();
    textures.width = gBuffer.GetWidth();
    textures.height = gBuffer.GetHeight();
    textures.viewportWidth = state.viewportWidth;
    textures.viewportHeight = state.viewportHeight;
    return textures;
}

Math::Vector2f viewportRatio(const GBufferTextures& gBuffer) {
    if (gBuffer.width <= 0 || gBuffer.height <= 0) return Math::Vector2f(1.0f);
    return Math::Vector2f(float(double(gBuffer.viewportWidth) / double(gBuffer.width)),
                          float(double(gBuffer.viewportHeight) / double(gBuffer.height)));
}

Math::Vector3f cameraPosition(const Math::Matrix4f& view) {
    return Math::Vector3f(Math::inverse(view)[3]);
}

namespace {

Math::Vector3f rgbOf(const TmColor& color) {
    return Math::Vector3f(color.r, color.g, color.b);
}

}  // namespace

BackgroundColors backgroundColorsOf(const TmRenderStateComponent& state) {
    return {rgbOf(state.backgroundSky), rgbOf(state.backgroundHorizon),
            rgbOf(state.backgroundGround)};
}

void setBackgroundColors(OpenGLShader& program, const BackgroundColors& colors) {
    program.SetVec3("u_skyColor", colors.sky);
    program.SetVec3("u_horizonColor", colors.horizon);
    program.SetVec3("u_groundColor", colors.ground);
}

Math::Vector3f towardsLight(const Math::Vector3f& shineDirection) {
    const float length = Math::length(shineDirection);
    return length > 0.0f ? -shineDirection / length : Math::Vector3f(0.0f);
}

}  // namespace Tumbra::Renderer3D::OpenGL
