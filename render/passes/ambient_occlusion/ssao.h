#pragma once

#include <GL/glcorearb.h>

#include <array>
#include <vector>

#include "core/math/types.h"
#include "render/passes/lighting/pass_inputs.h"

// Screen-space ambient occlusion into "SSAO"/"SSAO" (red, 1 = unoccluded):
// 16 hemisphere samples per pixel, a compute shader with an optional tile
// mean and edge-aware denoiser on OpenGL 4, a fragment shader on WebGL 2.
// Host thread only, with the context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLFrameBuffer;
struct OpenGLShader;

/// What the occlusion is computed from.
struct SsaoInputs {
    GBufferTextures gBuffer;
    OpenGLFrameBuffer* ssao = nullptr;      ///< "SSAO" (and "DenoiseHorizontal", "DenoiseVertical")
    OpenGLFrameBuffer* tileData = nullptr;  ///< "SSAOTileMean", one texel a 32 x 32 tile
    GLuint blueNoise = 0;                   ///< 64 x 64, red read
    Math::Matrix4f projection{1.0f};        ///< view to clip
    Math::Matrix4f view{1.0f};              ///< world to view
    Math::Vector3f viewPosition{0.0f};      ///< the camera, world
    float strength = 1.0f;                  ///< 0 none, 1 the raw occlusion, above 1 extrapolates
    std::vector<std::array<float, 3>> kernel;  ///< the 16 sample vectors, tangent space
};

/// Sets "u_samples[0]" .. "u_samples[15]" and the uniforms both variants share.
void setSsaoUniforms(OpenGLShader& program, const SsaoInputs& inputs);

namespace OpenGL4 {

/// The occlusion of the viewport's pixels into "SSAO".
void ssaoFactor(OpenGLShader& program, const SsaoInputs& inputs);
/// The mean occlusion of each tile into "SSAOTileMean".
void ssaoTileMean(OpenGLShader& program, const SsaoInputs& inputs);
/// Four horizontal and vertical denoiser steps with strides 1, 2, 4 and 8
/// from "SSAO" to "DenoiseVertical", which is then copied back into "SSAO"
/// for the lighting to read.
void ssaoDenoise(OpenGLShader& program, const SsaoInputs& inputs);

/// The frame's occlusion: cleared to 1 when the render state's `drawSSAO`
/// is off, else the factor and, with the option "denoiseImage", the tile
/// mean and the denoiser.
void ssaoPass(bool drawSSAO);
void _ssaoFactor();
void _ssaoTileCulling();
void _ssaoDenoiser();

}  // namespace OpenGL4

namespace WebGL2 {

/// The occlusion of the viewport into "SSAO" by a fragment shader with a
/// noise seed, then the two copies through "Intermediate"/"R32F".
void ssaoFactor(OpenGLShader& program, OpenGLShader& blur, OpenGLFrameBuffer& intermediate,
                const SsaoInputs& inputs, int noiseSeed);

/// The frame's occlusion on WebGL 2.
void ssaoPass(bool drawSSAO);

/// The WebGL 2 occlusion's uniform integer in [min, max], inclusive.
int _randomInt(int min, int max);

}  // namespace WebGL2

/// The variant of the DrawAPI: OpenGL 4, WebGL 2, else nothing; the frame
/// passes the render state's `drawSSAO`.
void ssaoPass(bool drawSSAO);

}  // namespace Tumbra::Renderer3D::OpenGL
