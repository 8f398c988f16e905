#include "render/passes/shadows/raytraced_shadows.h"

#include <algorithm>

#include "core/context/registry.h"
#include "core/options/option_cache.h"
#include "render/backend/frame.h"
#include "render/backend/raytracing/mesh_bvhs.h"
#include "render/backend/raytracing/scene_bvh.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/registries.h"
#include "render/passes/post/random_int.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

constexpr GLbitfield kFetchAndImage =
    GL_TEXTURE_FETCH_BARRIER_BIT | GL_SHADER_IMAGE_ACCESS_BARRIER_BIT;

const TmRenderStateComponent& state() {
    return TmGlobals->get<TmRenderStateComponent>();
}

template <typename T>
void upload(const char* name, const std::vector<T>& values) {
    updateSSBO(name, std::int64_t(values.size() * sizeof(T)), values.data());
}

void bindImage(GLuint unit, GLuint texture, GLenum access) {
    glBindImageTexture(unit, texture, 0, GL_FALSE, 0, access, GL_R32F);
}

GLuint attachmentOf(const OpenGLFrameBuffer& frameBuffer, const char* name) {
    return frameBuffer.GetColorAttachmentHandleByName(name);
}

void dispatchOver(const OpenGLFrameBuffer& frameBuffer) {
    glDispatchCompute(workGroupsOf(frameBuffer.GetWidth()), workGroupsOf(frameBuffer.GetHeight()),
                      1);
}

/// The frame's inputs; false when a resource is missing.
bool frameInputs(RayTracedShadowInputs& inputs) {
    OpenGLFrameBuffer* gBuffer = getFrameBuffer("GBuffer");
    inputs.shadow = getFrameBuffer("Shadow");
    inputs.tileData = getFrameBuffer("TileData");
    OpenGLTexture* blueNoise = getTexture("BlueNoise");
    if (gBuffer == nullptr || inputs.shadow == nullptr || inputs.tileData == nullptr ||
        blueNoise == nullptr)
        return false;
    const TmRenderStateComponent& render = state();
    const LightingData& light = Backend::getLightingData();
    inputs.gBuffer = gBufferTexturesOf(*gBuffer, render);
    inputs.blueNoise = blueNoise->texture;
    inputs.lightDirection = towardsLight(light.direction);
    inputs.lightSize = light.size;
    inputs.minDistance = minimumRayDistance(render.cameraDistance);
    inputs.maxDistance = render.farPlane;
    inputs.viewPosition = Math::Vector3f(render.viewInverseMatrix[3]);
    return true;
}

void tracePass(int passIndex, int& seed) {
    OpenGLShader* program = getShader("ShadowRayTrace");
    RayTracedShadowInputs inputs;
    if (program == nullptr || !frameInputs(inputs)) return;
    seed = refreshedNoiseSeed(seed, _randomInt);
    traceShadowRays(*program, inputs, passIndex, seed);
}

}  // namespace

bool RayTracingScene::complete() const {
    return sceneNodes && meshNodes && instances && triangles && !sceneNodes->empty() &&
           !meshNodes->empty() && !instances->empty() && !triangles->empty();
}

std::uint32_t rayBudget(double maxRayCountMillions) {
    return maxRayCountMillions > 0.001 ? std::uint32_t(maxRayCountMillions * 1000000.0) : 1000u;
}

float minimumRayDistance(float cameraDistance) {
    return cameraDistance * 0.1f / 25.0f;
}

void uploadRayTracingScene(const RayTracingScene& scene, std::uint32_t maxRayCount) {
    RayCount count;
    count.maxRayCount = maxRayCount;
    updateSSBO("RayCountBuffer", sizeof(count), &count);
    upload("RaytracingSceneBvh", *scene.sceneNodes);
    upload("RaytracingMeshesBvh", *scene.meshNodes);
    upload("RaytracingPrimtiveInstances", *scene.instances);
    upload("RaytracingTriangleData", *scene.triangles);
    bindSSBO("RaytracingSceneBvh", 2);
    bindSSBO("RaytracingMeshesBvh", 3);
    bindSSBO("RaytracingPrimtiveInstances", 4);
    bindSSBO("RaytracingTriangleData", 5);
    bindSSBO("RayCountBuffer", 6);
}

void traceShadowRays(OpenGLShader& program, const RayTracedShadowInputs& inputs, int passIndex,
                     int noiseSeed) {
    program.Bind();
    const GLuint shadow = attachmentOf(*inputs.shadow, "Shadow");
    bindImage(0, shadow, passIndex == 0 ? GL_WRITE_ONLY : GL_READ_WRITE);
    if (passIndex == 1)
        bindImage(1, attachmentOf(*inputs.tileData, "ShadowTileMean"), GL_READ_ONLY);
    program.BindTexture("u_normalTexture", inputs.gBuffer.normal, 2);
    program.BindTexture("u_positionTexture", inputs.gBuffer.position, 3);
    program.BindTexture("u_blueNoiseTexture", inputs.blueNoise, 4);
    glBindImageTexture(5, attachmentOf(*inputs.tileData, "GeometryMask"), 0, GL_FALSE, 0,
                       GL_READ_ONLY, GL_R8);
    program.SetInt("u_passIndex", passIndex);
    program.SetInt("u_noiseSeed", noiseSeed);
    program.SetFloat("u_minDistance", inputs.minDistance);
    program.SetFloat("u_maxDistance", inputs.maxDistance);
    program.SetVec3("u_lightDir", inputs.lightDirection);
    program.SetFloat("u_lightSize", inputs.lightSize);
    glMemoryBarrier(passIndex == 0 ? GL_SHADER_STORAGE_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT |
                                         kFetchAndImage
                                   : kFetchAndImage);
    dispatchOver(*inputs.shadow);
}

void shadowTileMean(OpenGLShader& program, const RayTracedShadowInputs& inputs) {
    program.Bind();
    bindImage(0, attachmentOf(*inputs.tileData, "ShadowTileMean"), GL_READ_WRITE);
    program.BindTexture("u_shadowTexture", attachmentOf(*inputs.shadow, "Shadow"), 1);
    program.BindTexture("u_blueNoiseTexture", inputs.blueNoise, 2);
    glMemoryBarrier(kFetchAndImage);
    glDispatchCompute(GLuint(inputs.tileData->GetWidth()), GLuint(inputs.tileData->GetHeight()), 1);
}

void shadowSampleCount(OpenGLShader& program, const RayTracedShadowInputs& inputs,
                       std::int32_t lightSize) {
    program.Bind();
    program.SetInt("u_lightSize", lightSize);
    bindImage(0, attachmentOf(*inputs.tileData, "ShadowTileMean"), GL_READ_WRITE);
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
    glDispatchCompute(1, 1, 1);
}

void denoiseShadow(OpenGLShader& program, const RayTracedShadowInputs& inputs, int iterations) {
    program.Bind();
    program.SetVec3("u_viewPos", inputs.viewPosition);
    program.SetFloat("u_lightSize", inputs.lightSize);
    program.BindTexture("u_normalTexture", inputs.gBuffer.normal, 1);
    program.BindTexture("u_depthTexture", inputs.gBuffer.depth, 2);
    program.BindTexture("u_positionTexture", inputs.gBuffer.position, 3);
    program.BindTexture("u_tileMeanTexture", attachmentOf(*inputs.tileData, "ShadowTileMean"), 4);
    glMemoryBarrier(GL_TEXTURE_FETCH_BARRIER_BIT);
    const GLuint shadow = attachmentOf(*inputs.shadow, "Shadow");
    const GLuint intermediate = attachmentOf(*inputs.shadow, "DenoiseIntermediate");
    int stride = 1;
    for (int iteration = 0; iteration < std::max(iterations, 1); ++iteration, stride *= 2) {
        program.SetInt("u_pixelStride", stride);
        program.SetVec2("u_filterDirection", 1.0f, 0.0f);
        bindImage(0, intermediate, GL_WRITE_ONLY);
        program.BindTexture("u_inputTexture", shadow, 0);
        glMemoryBarrier(kFetchAndImage);
        dispatchOver(*inputs.shadow);
        program.SetVec2("u_filterDirection", 0.0f, 1.0f);
        bindImage(0, shadow, GL_WRITE_ONLY);
        program.BindTexture("u_inputTexture", intermediate, 0);
        glMemoryBarrier(kFetchAndImage);
        dispatchOver(*inputs.shadow);
    }
}

int _randomInt(int min, int max) {
    static std::mt19937 engine = seededEngine();  // process-wide (random_int.h)
    return uniformInt(engine, min, max);
}

void _singleRayPass() {
    static int seed = 0;  // process-wide, redrawn on changed frames (random_int.h)
    tracePass(0, seed);
}

void _additionalRaysPass() {
    static int seed = 0;  // process-wide, redrawn on changed frames (random_int.h)
    tracePass(1, seed);
}

void _tileMeanPass() {
    OpenGLShader* program = getShader("ShadowTileCulling");
    RayTracedShadowInputs inputs;
    if (program == nullptr || !frameInputs(inputs)) return;
    shadowTileMean(*program, inputs);
}

void _computeSampleCount() {
    OpenGLShader* program = getShader("ShadowComputeSampleCount");
    OpenGLFrameBuffer* tileData = getFrameBuffer("TileData");
    if (program == nullptr || tileData == nullptr) return;
    RayTracedShadowInputs inputs;
    inputs.tileData = tileData;
    shadowSampleCount(*program, inputs, state().lightSize);
}

void _denoiserPass() {
    OpenGLShader* program = getShader("ShadowDenoiser");
    RayTracedShadowInputs inputs;
    if (program == nullptr || !frameInputs(inputs)) return;
    denoiseShadow(*program, inputs, state().denoiseIterations);
}

void raytracedShadowPass() {
    const RayTracingScene scene{
        &Raytracing::GetSceneGpuBvhNodes(), &Raytracing::GetMeshGpuBvhNodes(),
        &Raytracing::GetGpuEntityInstances(), &Raytracing::GetTriangleData()};
    if (!scene.complete()) return;
    uploadRayTracingScene(scene, rayBudget(state().maxRayCountMillions));
    _singleRayPass();
    _tileMeanPass();
    _computeSampleCount();
    _additionalRaysPass();
    const TmOptionCache& options = TmGlobals->get<TmOptionCache>();
    if (options.denoiseImage && options.denoiseIterations > 0) _denoiserPass();
}

}  // namespace Tumbra::Renderer3D::OpenGL
