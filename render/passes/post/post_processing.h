#pragma once

#include <GL/glcorearb.h>

#include <cstdint>

#include "render/passes/lighting/pass_inputs.h"

// The last pass of the frame: fast approximate anti-aliasing of
// "GBuffer"/"Lighting", a dither of at most 1/255 and a grain of 0.02 on
// geometry, into "FinalImage"/"PostProcessed". Host thread only, with the
// context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLFrameBuffer;
struct OpenGLShader;

/// What the final image is made from.
struct PostInputs {
    GLuint lighting = 0;      ///< the lit image, RGBA; alpha passes through
    GLuint normal = 0;        ///< G-buffer normal; zero = no geometry, no grain
    GLuint blueNoise = 0;     ///< 64 x 64, red: the dither
    GLuint blueNoise256 = 0;  ///< 256 x 256, red: the grain
    std::int32_t width = 0;   ///< size of the two G-buffer textures, pixels
    std::int32_t height = 0;
    std::int32_t viewportWidth = 0;   ///< pixels, the lower-left part of the textures
    std::int32_t viewportHeight = 0;  ///< pixels
    int noiseSeed = 0;                ///< 0 to 2^24 - 1, shifts the grain
};

/// Draws the final image into the target's attachment over the viewport.
void drawPostProcessing(OpenGLShader& program, const PostInputs& inputs, OpenGLFrameBuffer& target,
                        const char* attachment);

/// The frame's post-processing; nothing when a resource is missing. The
/// grain's seed is redrawn on changed frames only.
void postProcessingPass();

/// Copies the lower-left srcWidth x srcHeight region of an attachment of
/// `src` onto the lower-left dstWidth x dstHeight region of one of `dst` by
/// drawing, filtered by the source's filter. The frame does not use it.
void emscriptenBlitFramebuffer(OpenGLFrameBuffer* src, OpenGLFrameBuffer* dst,
                               const char* srcAttachment, const char* dstAttachment, int srcWidth,
                               int srcHeight, int dstWidth, int dstHeight);

}  // namespace Tumbra::Renderer3D::OpenGL
