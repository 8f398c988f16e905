#include "render/opengl/startup_tables.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

std::vector<FrameBufferSpec> apiFrameBuffers(DrawAPI api) {
    switch (api) {
    case DrawAPI::kOpenGL4:
        return {{"Shadow",
                 {{"Shadow", GL_R32F, GL_NEAREST}, {"DenoiseIntermediate", GL_R32F, GL_NEAREST}}},
                {"SSAO",
                 {{"SSAO", GL_R32F, GL_NEAREST},
                  {"DenoiseHorizontal", GL_R32F, GL_NEAREST},
                  {"DenoiseVertical", GL_R32F, GL_NEAREST}}}};
    case DrawAPI::kWebGL2:
        return {{"Shadow", {{"Shadow", GL_R32F, GL_NEAREST}}, DepthRule::kNone, false, false},
                {"SSAO", {{"SSAO", GL_R32F, GL_NEAREST}}}};
    default:
        return {};
    }
}

std::vector<ProgramSpec> openGL4Programs() {
    return {
        {"DebugColor", {"gl4_debug_color.vert", "gl4_debug_color.frag"}},
        {"GeometryWireframe", {"gl4_geometry_wireframe.vert", "gl4_geometry_wireframe.frag"}},
        {"GeometryTileCulling", {"gl4_geometry_tile_culling.comp"}},
        {"ImmediateFilled", {"gl4_immediate_filled.vert", "gl4_immediate_filled.frag"}},
        {"ImmediateFilledDepthPeelingColor",
         {"gl4_immediate_filled.vert", "gl4_depth_peeling_color.frag"}},
        {"ShadowDenoiser", {"gl4_shadow_denoiser.comp"}},
        {"ShadowRayTrace", {"gl4_shadow_raytrace.comp"}},
        {"ShadowComputeSampleCount", {"gl4_shadow_compute_sample_count.comp"}},
        {"ShadowTileCulling", {"gl4_shadow_tile_culling.comp"}},
        {"SSAO", {"gl4_ssao.comp"}},
        {"SSAODenoise", {"gl4_ssao_denoise.comp"}},
        {"SSAOTileCulling", {"gl4_ssao_tile_culling.comp"}},
    };
}

std::vector<ProgramSpec> webGL2Programs() {
    return {
        {"DebugColor", {"webgl2_debug_color.vert", "webgl2_debug_color.frag"}},
        {"GeometryWireframe", {"webgl2_geometry_wireframe.vert", "webgl2_geometry_wireframe.frag"}},
        {"ImmediateFilled", {"webgl2_immediate_filled.vert", "webgl2_immediate_filled.frag"}},
        {"SSAO", {"webgl2_ssao.vert", "webgl2_ssao.frag"}},
        {"SSAOBlur", {"webgl2_ssao_blur.vert", "webgl2_ssao_blur.frag"}},
    };
}

std::vector<ProgramSpec> sharedPrograms() {
    const std::string triangle = "gl_fullscreen_triangle.vert";
    return {
        {"BlurBlit", {"gl_blur_blit.vert", "gl_blur_blit.frag"}},
        {"BlurSimple", {"gl_blur_simple.vert", "gl_blur_simple.frag"}},
        {"Brdf", {"gl_brdf.vert", "gl_brdf.frag"}},
        {"CascadedDepth", {"gl_cascaded_depth.vert", "gl_cascaded_depth.frag"}},
        {"DepthPeelingLayerComposite", {triangle, "gl_depth_peeling_layer_composite.frag"}},
        {"DepthPeelingFinalComposite", {triangle, "gl_depth_peeling_final_composite.frag"}},
        {"GeometryShaded", {"gl_geometry_shaded.vert", "gl_geometry_shaded.frag"}},
        {"Ghosting", {"gl_ghosting.vert", "gl_ghosting.frag"}},
        {"GhostingComposite", {triangle, "gl_ghosting_composite.frag"}},
        {"HdrIrradiance", {"gl_cubemap.vert", "gl_hdr_irradiance_convolution.frag"}},
        {"HdrPrefilter", {"gl_cubemap.vert", "gl_hdr_prefilter.frag"}},
        {"HdrToCubemap", {"gl_cubemap.vert", "gl_hdr_to_cubemap.frag"}},
        {"ImmediateLines", {"gl_immediate_lines.vert", "gl_immediate_lines.frag"}},
        {"LightingPBR", {triangle, "gl_lighting_pbr.frag"}},
        {"LightingMatcap", {triangle, "gl_lighting_matcap.frag"}},
        {"LightingPhong", {triangle, "gl_lighting_phong.frag"}},
        {"Limits", {"gl_limits.vert", "gl_limits.frag"}},
        {"Outline", {"gl_outline.vert", "gl_outline.frag"}},
        {"PostProcessing", {"gl_post_processing.vert", "gl_post_processing.frag"}},
        {"ShadowCSM", {triangle, "gl_shadow_csm.frag"}},
        {"SkyboxColor", {"gl_skybox.vert", "gl_skybox_color.frag"}},
        {"SkyboxComposite", {"gl_skybox.vert", "gl_skybox_composite.frag"}},
        {"SolidColorFullscreenQuad", {triangle, "gl_solid_color.frag"}},
    };
}

}  // namespace

std::vector<FrameBufferSpec> startupFrameBuffers(DrawAPI api, GLenum hostColorFormat) {
    std::vector<FrameBufferSpec> specs = apiFrameBuffers(api);
    const std::vector<FrameBufferSpec> shared = {
        {"Blur", {{"ColorA", GL_RGBA8, GL_LINEAR}, {"ColorB", GL_RGBA8, GL_LINEAR}}},
        {"FinalImage", {{"PostProcessed", hostColorFormat, GL_NEAREST}}},
        {"GBuffer",
         {{"Color", GL_RGBA16F, GL_NEAREST},
          {"Normal", GL_RGBA16F, GL_NEAREST},
          {"Position", GL_RGBA16F, GL_NEAREST},
          {"ViewSpacePosition", GL_RGBA32F, GL_NEAREST},
          {"KinematicMask", GL_R8, GL_NEAREST},
          {"Lighting", GL_RGBA16F, GL_NEAREST}},
         DepthRule::kHostOrDefault},
        {"DepthPeeling",
         {{"Color", GL_RGBA8, GL_NEAREST},
          {"ViewspaceDepth", GL_R32F, GL_NEAREST},
          {"ViewspaceDepthPrevious", GL_R32F, GL_NEAREST},
          {"Composite", GL_RGBA8, GL_NEAREST}},
         DepthRule::kHostOrDefault,
         true},
        {"Ghosting", {{"Color", GL_RGBA8, GL_NEAREST}}, DepthRule::kHostOnly},
        {"HostCopy", {}, DepthRule::kHostOrDefault},
        {"Intermediate", {{"R32F", GL_R32F, GL_NEAREST}}},
        {"Outline", {{"Mask", GL_R8, GL_NEAREST}}, DepthRule::kNone, false, false},
        {"TileData",
         {{"ShadowTileMean", GL_R32F, GL_LINEAR},
          {"SSAOTileMean", GL_R32F, GL_LINEAR},
          {"GeometryMask", GL_R8, GL_LINEAR}},
         DepthRule::kNone,
         false,
         true,
         true},
    };
    specs.insert(specs.end(), shared.begin(), shared.end());
    return specs;
}

std::vector<ProgramGroup> startupPrograms(DrawAPI api) {
    std::vector<ProgramGroup> groups;
    if (api == DrawAPI::kOpenGL4) groups.push_back({"opengl4", openGL4Programs()});
    if (api == DrawAPI::kWebGL2) groups.push_back({"webgl2", webGL2Programs()});
    groups.push_back({"shared", sharedPrograms()});
    return groups;
}

const std::vector<std::string>& startupStorageBuffers() {
    static const std::vector<std::string> kNames = {
        "InstanceData",           "RaytracingMeshesBvh", "RaytracingPrimtiveInstances",
        "RaytracingTriangleData", "RaytracingSceneBvh",  "RayCountBuffer"};
    return kNames;
}

}  // namespace Tumbra::Renderer3D::OpenGL
