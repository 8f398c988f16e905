#pragma once

#include <GL/glcorearb.h>

#include <cstdint>

#include "core/context/render_state.h"
#include "core/math/types.h"

// What the fullscreen and compute passes read of the frame: the G-buffer's
// textures and the part of them the viewport covers.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLFrameBuffer;
struct OpenGLShader;

/// The G-buffer textures (GL names, 0 = none) and their size. The viewport
/// is the lower-left viewportWidth x viewportHeight pixels of the textures.
struct GBufferTextures {
    GLuint color = 0;                 ///< RGBA base colour, 0 to 1
    GLuint normal = 0;                ///< world normal, zero where nothing was drawn
    GLuint position = 0;              ///< world position, scene units
    GLuint viewSpacePosition = 0;     ///< view-space position, z < 0 in front of the camera
    GLuint depth = 0;                 ///< depth attachment
    std::int32_t width = 0;           ///< texture width, pixels
    std::int32_t height = 0;          ///< texture height, pixels
    std::int32_t viewportWidth = 0;   ///< pixels, at most `width`
    std::int32_t viewportHeight = 0;  ///< pixels, at most `height`
};

/// The textures of the framebuffer "GBuffer" with the render state's viewport.
GBufferTextures gBufferTexturesOf(const OpenGLFrameBuffer& gBuffer,
                                  const TmRenderStateComponent& state);

/// (viewportWidth / width, viewportHeight / height), divided in double
/// precision; (1, 1) for textures without size.
Math::Vector2f viewportRatio(const GBufferTextures& gBuffer);

/// The eye of a view matrix (world to view): the translation of its inverse.
Math::Vector3f cameraPosition(const Math::Matrix4f& view);

/// The unit vector towards the light (the L of the shaders) of the lighting
/// data's direction, which is the way the light shines (as the back end's
/// shadow cascades look along it); a direction without length gives zero.
Math::Vector3f towardsLight(const Math::Vector3f& shineDirection);

/// The three colours of the background gradient (RGB, 0 to 1): above, at
/// and below the horizon.
struct BackgroundColors {
    Math::Vector3f sky{0.0f};
    Math::Vector3f horizon{0.0f};
    Math::Vector3f ground{0.0f};
};

/// The render state's background colours.
BackgroundColors backgroundColorsOf(const TmRenderStateComponent& state);

/// Sets "u_skyColor", "u_horizonColor" and "u_groundColor".
void setBackgroundColors(OpenGLShader& program, const BackgroundColors& colors);

/// Work groups of 8 invocations a side covering `pixels` (integer division).
constexpr GLuint workGroupsOf(std::int32_t pixels) {
    return GLuint((pixels + 7) / 8);
}

}  // namespace Tumbra::Renderer3D::OpenGL
