#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/options/option_cache.h"
#include "gl_context/headless_context.h"
#include "render/backend/backend_state.h"
#include "render/backend/raytracing/mesh_bvhs.h"
#include "render/backend/render_target.h"
#include "render/backend/shadow_cascades.h"
#include "render/backend/ssao_kernel.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gl_mesh.h"
#include "render/opengl/opengl.h"
#include "render/opengl/registries.h"
#include "render/opengl/shadow_map.h"
#include "render/passes/ambient_occlusion/ssao.h"
#include "render/passes/lighting/environment_map.h"
#include "render/passes/lighting/lighting_models.h"
#include "render/passes/lighting/skybox.h"
#include "render/passes/post/post_processing.h"
#include "render/passes/shadows/cascaded_shadows.h"
#include "render/passes/shadows/raytraced_shadows.h"
#include "tests/render/passes/synthetic_scene.h"

// Each lighting, shadow, occlusion and post-processing pass over a 1920 x
// 1080 G-buffer of a 15-body character (boxes: torso, head and limbs) on a
// ground, on the headless llvmpipe context, in milliseconds of wall time
// (the rasteriser runs on threads of its own) with the GPU finished after
// every pass. The G-buffer is ray cast on the CPU once.

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
using namespace PassTest;
namespace Math = Tumbra::Math;
namespace Raytracing = Tumbra::Renderer3D::Raytracing;
using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr std::int32_t kWidth = 1920;
constexpr std::int32_t kHeight = 1080;

/// The 15 bodies of a standing character about 1.8 units tall.
std::vector<Box> characterBodies() {
    auto box = [](float x, float y, float z, float w, float h, float d) {
        return Box{Vector3f(x - w / 2, y - h / 2, z - d / 2),
                   Vector3f(x + w / 2, y + h / 2, z + d / 2), Vector3f(0.8f, 0.5f, 0.3f)};
    };
    return {box(0, 1.0f, 0, 0.35f, 0.2f, 0.2f),       box(0, 1.25f, 0, 0.38f, 0.3f, 0.22f),
            box(0, 1.5f, 0, 0.42f, 0.2f, 0.24f),      box(0, 1.72f, 0, 0.2f, 0.24f, 0.22f),
            box(-0.3f, 1.45f, 0, 0.12f, 0.3f, 0.12f), box(0.3f, 1.45f, 0, 0.12f, 0.3f, 0.12f),
            box(-0.3f, 1.15f, 0, 0.1f, 0.28f, 0.1f),  box(0.3f, 1.15f, 0, 0.1f, 0.28f, 0.1f),
            box(-0.3f, 0.95f, 0, 0.08f, 0.12f, 0.1f), box(0.3f, 0.95f, 0, 0.08f, 0.12f, 0.1f),
            box(-0.1f, 0.7f, 0, 0.15f, 0.4f, 0.15f),  box(0.1f, 0.7f, 0, 0.15f, 0.4f, 0.15f),
            box(-0.1f, 0.3f, 0, 0.12f, 0.4f, 0.12f),  box(0.1f, 0.3f, 0, 0.12f, 0.4f, 0.12f),
            box(0, 0.04f, 0.05f, 0.35f, 0.08f, 0.25f)};
}

class Frame {
public:
    Frame() {
        HeadlessGL::Settings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        HeadlessGL::Creation creation = HeadlessGL::Context::create(settings);
        if (!creation.context) throw std::runtime_error("no headless context: " + creation.error);
        context_ = std::move(creation.context);
        if (!loadFunctions()) throw std::runtime_error("no GL functions");
        if (!TmGlobals->contains<TmRenderStateComponent>())
            TmGlobals->emplace<TmRenderStateComponent>();
        if (!TmGlobals->contains<TmOptionCache>()) TmGlobals->emplace<TmOptionCache>();
        TmRenderStateComponent& state = TmGlobals->get<TmRenderStateComponent>();
        state.api = DrawAPI::kOpenGL4;
        state.viewportWidth = kWidth;
        state.viewportHeight = kHeight;
        Tumbra::Renderer3D::Backend::setRenderTargetSize(kWidth, kHeight);
        storeHostFramebufferHandle();
        storeHostInternalFormats(false);
        if (init() != 0) throw std::runtime_error("the renderer did not start");

        camera_.eye = Vector3f(1.5f, 1.6f, 3.5f);
        camera_.target = Vector3f(0.0f, 0.9f, 0.0f);
        camera_.width = kWidth;
        camera_.height = kHeight;
        Scene scene;
        scene.boxes = characterBodies();
        scene.grounds.push_back({});
        fill(castGBuffer(camera_, scene));
        makeCasters(scene.boxes);
        prepareEnvironmentOnce();
    }

    ~Frame() {
        for (OpenGLMesh& mesh : meshes_) mesh.Reset();
        destroy();
        Tumbra::Renderer3D::Backend::releaseBackendState();
    }

    LightingInputs lighting() const {
        LightingInputs inputs;
        inputs.gBuffer = gBuffer_;
        inputs.shadow = attachment("Shadow", "Shadow");
        inputs.occlusion = attachment("SSAO", "SSAO");
        inputs.view = camera_.view();
        inputs.lightDirection = light_;
        inputs.ambientStrength = 0.6f;
        inputs.diffuseStrength = 0.5f;
        inputs.specularStrength = 0.05f;
        return inputs;
    }

    SsaoInputs ssao() const {
        SsaoInputs inputs;
        inputs.gBuffer = gBuffer_;
        inputs.ssao = getFrameBuffer("SSAO");
        inputs.tileData = getFrameBuffer("TileData");
        inputs.blueNoise = getTexture("BlueNoise")->texture;
        inputs.projection = camera_.projection();
        inputs.view = camera_.view();
        inputs.viewPosition = camera_.eye;
        inputs.kernel = Tumbra::Renderer3D::Backend::getSSAOKernel();
        return inputs;
    }

    RayTracedShadowInputs rayTraced() const {
        RayTracedShadowInputs inputs;
        inputs.gBuffer = gBuffer_;
        inputs.shadow = getFrameBuffer("Shadow");
        inputs.tileData = getFrameBuffer("TileData");
        inputs.blueNoise = getTexture("BlueNoise")->texture;
        inputs.lightDirection = light_;
        inputs.lightSize = 6.0f;
        inputs.minDistance = minimumRayDistance(TmRenderStateComponent().cameraDistance);
        inputs.viewPosition = camera_.eye;
        return inputs;
    }

    void cascadedShadows() {
        renderShadowMaps(*getShader("CascadedDepth"), maps_, lightSpace_, casters_, 2048);
        CascadeInputs inputs;
        inputs.gBuffer = gBuffer_;
        for (OpenGLShadowMap* map : maps_) inputs.shadowMaps.push_back(map->depthTexture);
        inputs.splits = Tumbra::Renderer3D::Backend::getShadowCascadeLevels();
        inputs.lightSpaceMatrices = lightSpace_;
        inputs.view = camera_.view();
        inputs.lightDirection = light_;
        drawCascadeShadowFactor(*getShader("ShadowCSM"), inputs, *getFrameBuffer("Shadow"),
                                "Shadow");
    }

    void rayTracedShadows() {
        uploadRayTracingScene({&sceneNodes_, &meshNodes_, &instances_, &triangles_},
                              rayBudget(5.0));
        const RayTracedShadowInputs inputs = rayTraced();
        traceShadowRays(*getShader("ShadowRayTrace"), inputs, 0, 7);
        shadowTileMean(*getShader("ShadowTileCulling"), inputs);
        shadowSampleCount(*getShader("ShadowComputeSampleCount"), inputs, 6);
        traceShadowRays(*getShader("ShadowRayTrace"), inputs, 1, 11);
    }

    PostInputs post() const {
        PostInputs inputs;
        inputs.lighting = gBuffer_.color;
        inputs.normal = gBuffer_.normal;
        inputs.blueNoise = getTexture("BlueNoise")->texture;
        inputs.blueNoise256 = getTexture("BlueNoise256")->texture;
        inputs.width = inputs.viewportWidth = kWidth;
        inputs.height = inputs.viewportHeight = kHeight;
        return inputs;
    }

    SkyInputs sky() const {
        SkyInputs inputs;
        inputs.lightingModel = 1;
        inputs.projection = camera_.projection();
        inputs.view = camera_.view();
        inputs.viewportWidth = kWidth;
        inputs.viewportHeight = kHeight;
        inputs.useEnvironmentMap = true;
        inputs.environmentMap = getCubemap("EnvironmentMap")->texture;
        return inputs;
    }

private:
    static GLuint attachment(const char* frameBuffer, const char* name) {
        return getFrameBuffer(frameBuffer)->GetColorAttachmentHandleByName(name);
    }

    void fill(const CpuGBuffer& cpu) {
        auto texSubImage2D = reinterpret_cast<PFNGLTEXSUBIMAGE2DPROC>(
            HeadlessGL::Context::getProcAddress("glTexSubImage2D"));
        gBuffer_ =
            gBufferTexturesOf(*getFrameBuffer("GBuffer"), TmGlobals->get<TmRenderStateComponent>());
        const std::pair<GLuint, const std::vector<float>*> layers[] = {
            {gBuffer_.color, &cpu.color},
            {gBuffer_.normal, &cpu.normal},
            {gBuffer_.position, &cpu.position},
            {gBuffer_.viewSpacePosition, &cpu.viewSpacePosition}};
        for (const auto& [texture, data] : layers) {
            glBindTexture(GL_TEXTURE_2D, texture);
            texSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, kHeight, GL_RGBA, GL_FLOAT, data->data());
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        const OpenGLFrameBuffer& tiles = *getFrameBuffer("TileData");
        const std::vector<float> mask(std::size_t(tiles.GetWidth() * tiles.GetHeight()), 1.0f);
        glBindTexture(GL_TEXTURE_2D, attachment("TileData", "GeometryMask"));
        texSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tiles.GetWidth(), tiles.GetHeight(), GL_RED, GL_FLOAT,
                      mask.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    /// The bodies as shadow casters and as ray-tracing instances over one
    /// hierarchy per body.
    void makeCasters(const std::vector<Box>& bodies) {
        meshes_.resize(bodies.size());
        std::vector<CasterDraw> draws;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const MeshData mesh = boxMesh(bodies[i]);
            meshes_[i].UpdateBuffers(mesh.vertices, mesh.indices);
            draws.push_back(
                {Matrix4f(1.0f), meshes_[i].vertexArray, GLsizei(mesh.indices.size()), 0, 0});
            Raytracing::storeMeshBvh(int(i), Raytracing::buildMeshBvh(mesh.vertices, mesh.indices));
            Raytracing::GpuEntityInstance instance;
            const Matrix4f identity(1.0f);
            std::copy(&identity[0][0], &identity[0][0] + 16, instance.world.begin());
            std::copy(&identity[0][0], &identity[0][0] + 16, instance.inverseWorld.begin());
            instance.rootIndex = Raytracing::meshBvhRoot(int(i));
            instances_.push_back(instance);
        }
        // One scene leaf over every instance.
        Raytracing::GpuBvhNode root;
        root.min = {-1.0f, 0.0f, -1.0f};
        root.max = {1.0f, 2.0f, 1.0f};
        root.primCount = std::uint32_t(instances_.size());
        sceneNodes_ = {root};
        meshNodes_ = Raytracing::GetMeshGpuBvhNodes();
        triangles_ = Raytracing::GetTriangleData();

        createShadowMaps(2048);
        for (int i = 0; i < 5; ++i) maps_.push_back(getShadowMap("ShadowMap" + std::to_string(i)));
        casters_.assign(5, draws);
        const Matrix4f view = glm::lookAt(light_ * 10.0f, Vector3f(0.0f), Vector3f(0, 0, 1));
        lightSpace_.assign(6, glm::ortho(-3.0f, 3.0f, -3.0f, 3.0f, 0.1f, 20.0f) * view);
    }

    std::unique_ptr<HeadlessGL::Context> context_;
    Camera camera_;
    Vector3f light_ = Math::normalize(Vector3f(0.5f, 1.0f, 0.4f));
    GBufferTextures gBuffer_;
    std::vector<OpenGLMesh> meshes_;
    std::vector<OpenGLShadowMap*> maps_;
    std::vector<std::vector<CasterDraw>> casters_;
    std::vector<Matrix4f> lightSpace_;
    std::vector<Raytracing::GpuBvhNode> sceneNodes_;
    std::vector<Raytracing::GpuBvhNode> meshNodes_;
    std::vector<Raytracing::GpuEntityInstance> instances_;
    std::vector<float> triangles_;
};

Frame& frame() {
    static Frame f;
    return f;
}

/// Times `pass` with the GPU finished after each run.
template <typename Pass>
void timePass(benchmark::State& state, Pass pass) {
    Frame& f = frame();
    pass(f);
    glFinish();
    for (auto _ : state) {
        pass(f);
        glFinish();
    }
}

void BM_LightingPhong(benchmark::State& state) {
    timePass(state, [](Frame& f) {
        drawPhongLighting(*getShader("LightingPhong"), f.lighting(), *getFrameBuffer("GBuffer"),
                          "Lighting");
    });
}

void BM_LightingPBR(benchmark::State& state) {
    timePass(state, [](Frame& f) {
        PbrInputs pbr;
        pbr.irradianceMap = getCubemap("IrradianceMap")->texture;
        pbr.prefilterMap = getCubemap("PrefilterMap")->texture;
        pbr.brdfLut = getTexture("BrdfLUT")->texture;
        drawPbrLighting(*getShader("LightingPBR"), f.lighting(), pbr, *getFrameBuffer("GBuffer"),
                        "Lighting");
    });
}

void BM_LightingMatcap(benchmark::State& state) {
    timePass(state, [](Frame& f) {
        MatcapInputs matcap;
        matcap.matcapArray = getTextureArray("MatcapArray")->texture;
        drawMatcapLighting(*getShader("LightingMatcap"), f.lighting(), matcap,
                           *getFrameBuffer("GBuffer"), "Lighting");
    });
}

void BM_SkyEnvironment(benchmark::State& state) {
    timePass(state, [](Frame& f) {
        drawSky(*getShader("SkyboxColor"), f.sky(), *getFrameBuffer("GBuffer"), "Lighting");
    });
}

void BM_SkyBlurHalf(benchmark::State& state) {
    timePass(state, [](Frame&) {
        blurImage(*getShader("BlurSimple"), *getFrameBuffer("GBuffer"), "Lighting",
                  *getFrameBuffer("Blur"), kWidth, kHeight, blurPassCount(0.5, kWidth, kHeight));
    });
}

void BM_ShadowsCascaded(benchmark::State& state) {
    timePass(state, [](Frame& f) { f.cascadedShadows(); });
}

void BM_ShadowsRayTraced(benchmark::State& state) {
    timePass(state, [](Frame& f) { f.rayTracedShadows(); });
}

void BM_ShadowsDenoiser(benchmark::State& state) {
    timePass(state,
             [](Frame& f) { denoiseShadow(*getShader("ShadowDenoiser"), f.rayTraced(), 4); });
}

void BM_AmbientOcclusion(benchmark::State& state) {
    timePass(state, [](Frame& f) { OpenGL4::ssaoFactor(*getShader("SSAO"), f.ssao()); });
}

void BM_AmbientOcclusionDenoised(benchmark::State& state) {
    timePass(state, [](Frame& f) {
        const SsaoInputs inputs = f.ssao();
        OpenGL4::ssaoTileMean(*getShader("SSAOTileCulling"), inputs);
        OpenGL4::ssaoDenoise(*getShader("SSAODenoise"), inputs);
    });
}

void BM_PostProcessing(benchmark::State& state) {
    timePass(state, [](Frame& f) {
        drawPostProcessing(*getShader("PostProcessing"), f.post(), *getFrameBuffer("FinalImage"),
                           "PostProcessed");
    });
}

}  // namespace

BENCHMARK(BM_LightingPhong)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LightingPBR)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LightingMatcap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SkyEnvironment)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SkyBlurHalf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShadowsCascaded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShadowsRayTraced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShadowsDenoiser)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AmbientOcclusion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AmbientOcclusionDenoised)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PostProcessing)->Unit(benchmark::kMillisecond)->UseRealTime();
