#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <vector>

#include "core/math/types.h"
#include "render/backend/raytracing/gpu_bvh.h"
#include "render/passes/lighting/pass_inputs.h"

// Ray-traced soft shadows on OpenGL 4: one ray for a third of the pixels,
// the per-tile mean, the per-pixel ray count from the budget, more rays
// where tiles are in penumbra, and an edge-aware denoiser. The result is the
// shadow factor (red, 1 = lit) of "Shadow"/"Shadow". Host thread only, with
// the context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLFrameBuffer;
struct OpenGLShader;

/// The scene the rays are traced against, in the GPU layouts.
struct RayTracingScene {
    const std::vector<Raytracing::GpuBvhNode>* sceneNodes = nullptr;
    const std::vector<Raytracing::GpuBvhNode>* meshNodes = nullptr;
    const std::vector<Raytracing::GpuEntityInstance>* instances = nullptr;
    const std::vector<float>* triangles = nullptr;

    /// Whether every part holds something.
    bool complete() const;
};

/// The record of "RayCountBuffer" (binding 6). 16 bytes.
struct RayCount {
    std::uint32_t currentRayCount = 0;
    std::uint32_t tileCount = 0;
    std::uint32_t maxRayCount = 0;
    std::uint32_t sampleCountPerPixel = 1;
};
static_assert(sizeof(RayCount) == 16);

/// The ray budget of a frame: millions x 1,000,000 above 0.001 million, else 1000.
std::uint32_t rayBudget(double maxRayCountMillions);

/// The nearest hit a shadow ray counts, scene units: a tenth of the camera's
/// distance at a camera distance of 25 (cameraDistance x 0.1 / 25).
float minimumRayDistance(float cameraDistance);

/// Uploads the scene and a reset ray counter into the storage buffers and
/// binds them to points 2 to 6.
void uploadRayTracingScene(const RayTracingScene& scene, std::uint32_t maxRayCount);

/// Everything the sub-passes read and write.
struct RayTracedShadowInputs {
    GBufferTextures gBuffer;
    OpenGLFrameBuffer* shadow = nullptr;    ///< "Shadow" and "DenoiseIntermediate" (GL_R32F)
    OpenGLFrameBuffer* tileData = nullptr;  ///< "ShadowTileMean", "GeometryMask", one texel a tile
    GLuint blueNoise = 0;                   ///< 64 x 64, red read
    Math::Vector3f lightDirection{0.0f};    ///< towards the light, unit length
    float lightSize = 0.0f;                 ///< cone of the soft shadows; 0 = hard
    float minDistance = 0.1f;               ///< scene units
    float maxDistance = 1000.0f;            ///< scene units
    Math::Vector3f viewPosition{0.0f};      ///< the camera, world
};

/// One trace pass (0: a ray for the pixels whose blue noise is at least
/// 0.65; 1: the frame's sample count elsewhere) with a noise seed.
void traceShadowRays(OpenGLShader& program, const RayTracedShadowInputs& inputs, int passIndex,
                     int noiseSeed);
/// The mean shadow factor of each tile over the pixels pass 0 traced.
void shadowTileMean(OpenGLShader& program, const RayTracedShadowInputs& inputs);
/// The per-pixel sample count of pass 1 from the remaining budget.
void shadowSampleCount(OpenGLShader& program, const RayTracedShadowInputs& inputs,
                       std::int32_t lightSize);
/// `iterations` (at least 1) horizontal and vertical denoiser steps with
/// strides 1, 2, 4, ...; the result stays in "Shadow".
void denoiseShadow(OpenGLShader& program, const RayTracedShadowInputs& inputs, int iterations);

/// The frame's ray-traced shadows over the back end's ray-tracing data;
/// nothing when any of it is empty (the factor keeps its clear value 1).
void raytracedShadowPass();
void _singleRayPass();
void _tileMeanPass();
void _computeSampleCount();
void _additionalRaysPass();
void _denoiserPass();

/// The ray-traced shadows' uniform integer in [min, max], inclusive.
int _randomInt(int min, int max);

}  // namespace Tumbra::Renderer3D::OpenGL
