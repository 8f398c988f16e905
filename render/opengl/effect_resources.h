#pragma once

#include <GL/glcorearb.h>

#include <array>
#include <cstdint>

#include "render/opengl/effect_passes.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/shader.h"

// The GL side of the interface's effect draw lists: one off-screen
// framebuffer "ImGuiEffects" of the display's pixel size whose three RGBA8
// images ("ColorA", "ColorB", "ColorC") serve as ping-pong targets, and the
// four full-screen programs that blur, colorise, cast a drop shadow and
// composite. A list's image is drawn into ColorA, every effect leaves its
// result in ColorA, and the composite blends ColorA over framebuffer 0.
// Host thread only, with the context current.
namespace Tumbra::Renderer3D::OpenGL {

/// The GL state an effect frame changes, saved before it and put back after.
struct EffectGLState {
    GLint drawFramebuffer = 0;
    std::array<GLint, 4> viewport{};
    GLint program = 0;
    GLint vertexArray = 0;
    GLint activeTexture = GL_TEXTURE0;
    GLint texture2D = 0;  ///< of the active unit
    GLint blendSourceRgb = GL_ONE;
    GLint blendDestinationRgb = GL_ZERO;
    GLint blendSourceAlpha = GL_ONE;
    GLint blendDestinationAlpha = GL_ZERO;
    GLint blendEquationRgb = GL_FUNC_ADD;
    GLint blendEquationAlpha = GL_FUNC_ADD;
    bool blend = false;
    bool depthTest = false;
    bool cullFace = false;
    bool scissorTest = false;

    static EffectGLState save();
    void restore() const;
};

/// The effect GL objects, a registry-context object; a plain record: nothing
/// is released on destruction (destroyGLResources does that while the context
/// is current).
struct EffectResources {
    bool initialised = false;
    std::int32_t width = 0;   ///< pixels
    std::int32_t height = 0;  ///< pixels
    GLuint vertexArray = 0;   ///< empty: the triangle's corners come from the vertex index
    OpenGLFrameBuffer frameBuffer;
    OpenGLShader blur{"shared", {"gl_fullscreen_triangle.vert", "gl_imgui_glow.frag"}};
    OpenGLShader composite{"shared",
                           {"gl_fullscreen_triangle.vert", "gl_imgui_glow_composite.frag"}};
    OpenGLShader colorise{"shared", {"gl_fullscreen_triangle.vert", "gl_imgui_colorise.frag"}};
    OpenGLShader dropShadow{"shared",
                            {"gl_fullscreen_triangle.vert", "gl_imgui_drop_shadow_composite.frag"}};
    EffectGLState saved;  ///< the caller's state during an effect frame
};

/// The blur radius the passes use: clamped to 1..64 pixels.
int clampBlurRadius(int radius);
/// The gaussian's sigma for a clamped radius: half of it, at least 0.5.
float blurSigma(int radius);

/// On first use makes the framebuffer at this size and loads the programs in
/// the order blur, composite, colorise, drop shadow; later follows a change of
/// size. False when a program fails to load: its message went to the warning
/// stream and every effect GL object was released.
bool prepareEffectResources(EffectResources& resources, std::int32_t width, std::int32_t height);

/// Releases the vertex array, the framebuffer and the four programs and
/// clears the flag and the size.
void destroyGLResources(EffectResources& resources);

/// Binds "ImGuiEffects" with ColorA as the only draw buffer and clears it to
/// transparent black, with the scissor test off.
void beginEffectImage(EffectResources& resources);

/// Blurs ColorA in place: horizontally into ColorB, vertically back.
void applySeparableBlur(EffectResources& resources, int radius);

/// Shifts ColorA's hue by degrees and scales its value (lightness) and
/// saturation, alpha kept.
void applyColorise(EffectResources& resources, float hueDegrees, float lightness, float saturation);

/// Lays ColorA over a blurred, offset, tinted copy of its own alpha.
void applyDropShadow(EffectResources& resources, const EffectPasses::DropShadowPass& shadow);

/// A plain copy of a texture into the named attachment.
void blitTextureToAttachment(EffectResources& resources, GLuint texture, const char* attachment);

/// Blends ColorA times intensity over framebuffer 0: (ONE, ONE) when additive,
/// else (ONE, ONE_MINUS_SRC_ALPHA).
void compositeEffectImage(EffectResources& resources, bool additive, float intensity);

}  // namespace Tumbra::Renderer3D::OpenGL
