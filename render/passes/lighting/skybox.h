#pragma once

#include <GL/glcorearb.h>

#include <cstdint>

#include "core/math/types.h"
#include "render/passes/lighting/pass_inputs.h"

// The background pass: the sky drawn behind everything into
// "GBuffer"/"Lighting" (a gradient of three colours, or the environment map
// for the physically based model) and its optional blur. Host thread only,
// with the context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLFrameBuffer;
struct OpenGLShader;

/// What the sky is drawn from.
struct SkyInputs {
    int lightingModel = 0;            ///< `TmLightingModel` value
    Math::Matrix4f projection{1.0f};  ///< view to clip
    Math::Matrix4f view{1.0f};        ///< world to view
    std::int32_t viewportWidth = 0;   ///< pixels
    std::int32_t viewportHeight = 0;  ///< pixels
    BackgroundColors background;      ///< of the gradient
    bool useEnvironmentMap = false;   ///< the environment map, with the physically based model
    bool blurUsesMipmaps = false;     ///< a coarser level of the map instead of a blur
    float blurFactor = 0.0f;          ///< 0 to 1
    GLuint environmentMap = 0;        ///< cube map
};

/// Draws the sky into the target's attachment over the lower-left viewport.
void drawSky(OpenGLShader& program, const SkyInputs& inputs, OpenGLFrameBuffer& target,
             const char* attachment);

/// The number of blur levels of a viewport (pixels): 0 below 40 x 44, else
/// 1 plus the halvings from the full size whose size before halving is at
/// least 80 x 88, at most 11.
int blurLevelCount(std::int32_t width, std::int32_t height);
/// The number of separable blur passes: the clamped factor (0 to 1) times
/// the level count, rounded half away from zero, at least 1.
int blurPassCount(double blurFactor, std::int32_t width, std::int32_t height);

/// Blurs the lower-left width x height pixels of the source attachment in
/// place: a half-size copy in `blur` ("ColorA", "ColorB"), blurred and halved
/// `passes` times, then scaled back up.
void blurImage(OpenGLShader& program, OpenGLFrameBuffer& source, const char* attachment,
               OpenGLFrameBuffer& blur, std::int32_t width, std::int32_t height, int passes);

/// The frame's background: the sky when the option "drawBackground" is set,
/// then, with the physically based model on the environment map and a
/// positive "backgroundBlurFactor", its blur.
void skyboxPass();
void drawSkybox();
void blurSkybox();

}  // namespace Tumbra::Renderer3D::OpenGL
