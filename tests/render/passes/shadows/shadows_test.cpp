#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "render/backend/raytracing/mesh_bvhs.h"
#include "render/backend/shadow_cascades.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gl_mesh.h"
#include "render/opengl/registries.h"
#include "render/opengl/shadow_map.h"
#include "render/passes/lighting/lighting_models.h"
#include "render/passes/pass_fixture.h"
#include "render/passes/shadows/cascaded_shadows.h"
#include "render/passes/shadows/raytraced_shadows.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
using namespace PassTest;
namespace Math = Tumbra::Math;
namespace Raytracing = Tumbra::Renderer3D::Raytracing;
using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr std::int32_t kSize = 128;
/// Fine enough over the light's 12 x 12 units that the bias keeps lit faces lit.
constexpr std::int32_t kShadowMapSize = 2048;

/// A box floating above the ground, lit from above and to the side.
struct FloatingBox {
    Camera camera;
    Box box{Vector3f(-0.5f, 1.0f, -0.5f), Vector3f(0.5f, 2.0f, 0.5f)};
    /// The shadow falls towards the camera, where the box hides none of it.
    Vector3f light = Math::normalize(Vector3f(-0.4f, 1.0f, -0.6f));
    CpuGBuffer cpu;

    FloatingBox() {
        camera.eye = Vector3f(0.0f, 7.0f, 5.0f);
        camera.width = kSize;
        camera.height = kSize;
        Scene scene;
        scene.boxes.push_back(box);
        scene.grounds.push_back({});
        cpu = castGBuffer(camera, scene);
    }

    /// Where the light projects the box's centre onto the ground.
    Vector3f shadowCentre() const {
        const Vector3f centre = (box.min + box.max) * 0.5f;
        return centre - light * (centre.y / light.y);
    }

    /// The mean world position of the ground pixels whose factor is below
    /// one half, and their number.
    std::pair<Vector3f, int> shadowOf(const std::vector<float>& factor) const {
        Vector3f sum(0.0f);
        int count = 0;
        for (std::int32_t y = 0; y < kSize; ++y) {
            for (std::int32_t x = 0; x < kSize; ++x) {
                if (!cpu.hit(x, y) || std::abs(cpu.worldAt(x, y).y) > 1e-3f) continue;
                if (factor[std::size_t(y * kSize + x)] >= 0.5f) continue;
                sum += cpu.worldAt(x, y);
                ++count;
            }
        }
        return {count > 0 ? sum / float(count) : sum, count};
    }
};

class Shadows : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        if (IsSkipped()) return;
        start(DrawAPI::kOpenGL4, kSize, kSize);
        gBuffer_ = fillGBuffer(scene_.cpu);
        OpenGLFrameBuffer& shadow = *getFrameBuffer("Shadow");
        shadow.Bind();
        shadow.ClearAttachment("Shadow", 1.0f, 1.0f, 1.0f, 1.0f);
    }

    std::vector<float> shadowFactor() {
        return readBack(getFrameBuffer("Shadow")->GetColorAttachmentHandleByName("Shadow"), kSize,
                        kSize, GL_RED);
    }

    std::vector<float> cascadedFactor() {
        OpenGLMesh mesh;
        const MeshData box = boxMesh(scene_.box);
        mesh.UpdateBuffers(box.vertices, box.indices);
        const Matrix4f lightView =
            glm::lookAt(scene_.light * 10.0f, Vector3f(0.0f), Vector3f(0.0f, 0.0f, 1.0f));
        const Matrix4f lightSpace = glm::ortho(-6.0f, 6.0f, -6.0f, 6.0f, 0.1f, 20.0f) * lightView;
        createShadowMaps(kShadowMapSize);
        std::vector<OpenGLShadowMap*> maps;
        CascadeInputs inputs;
        for (int i = 0; i < 5; ++i) {
            maps.push_back(getShadowMap("ShadowMap" + std::to_string(i)));
            inputs.shadowMaps.push_back(maps.back()->depthTexture);
        }
        const CasterDraw caster{Matrix4f(1.0f), mesh.vertexArray, GLsizei(box.indices.size()), 0,
                                0};
        const std::vector<Matrix4f> matrices(6, lightSpace);
        renderShadowMaps(*getShader("CascadedDepth"), maps, matrices,
                         std::vector<std::vector<CasterDraw>>(5, {caster}), kShadowMapSize);
        inputs.gBuffer = gBuffer_;
        inputs.splits = Tumbra::Renderer3D::Backend::getShadowCascadeLevels();
        inputs.lightSpaceMatrices = matrices;
        inputs.view = scene_.camera.view();
        inputs.lightDirection = scene_.light;
        drawCascadeShadowFactor(*getShader("ShadowCSM"), inputs, *getFrameBuffer("Shadow"),
                                "Shadow");
        mesh.Reset();
        return shadowFactor();
    }

    RayTracedShadowInputs rayTracedInputs() {
        RayTracedShadowInputs inputs;
        inputs.gBuffer = gBuffer_;
        inputs.shadow = getFrameBuffer("Shadow");
        inputs.tileData = getFrameBuffer("TileData");
        inputs.blueNoise = getTexture("BlueNoise")->texture;
        inputs.lightDirection = scene_.light;
        inputs.minDistance = minimumRayDistance(TmRenderStateComponent().cameraDistance);
        inputs.maxDistance = 1000.0f;
        inputs.viewPosition = scene_.camera.eye;
        const std::int32_t tiles = inputs.tileData->GetWidth() * inputs.tileData->GetHeight();
        upload(inputs.tileData->GetColorAttachmentHandleByName("GeometryMask"),
               inputs.tileData->GetWidth(), inputs.tileData->GetHeight(),
               std::vector<float>(std::size_t(tiles), 1.0f), GL_RED);
        return inputs;
    }

    /// The box as the only instance of the ray-tracing scene.
    void uploadBoxScene(std::uint32_t budget) {
        const MeshData box = boxMesh(scene_.box);
        const Raytracing::MeshBvh bvh = Raytracing::buildMeshBvh(box.vertices, box.indices);
        Raytracing::GpuEntityInstance instance;
        const Matrix4f identity(1.0f);
        std::copy(&identity[0][0], &identity[0][0] + 16, instance.world.begin());
        std::copy(&identity[0][0], &identity[0][0] + 16, instance.inverseWorld.begin());
        Raytracing::GpuBvhNode root;
        root.min = {scene_.box.min.x, scene_.box.min.y, scene_.box.min.z};
        root.max = {scene_.box.max.x, scene_.box.max.y, scene_.box.max.z};
        root.primCount = 1;
        sceneNodes_ = {root};
        meshNodes_ = bvh.nodes;
        instances_ = {instance};
        triangles_ = bvh.triangles;
        uploadRayTracingScene({&sceneNodes_, &meshNodes_, &instances_, &triangles_}, budget);
    }

    std::vector<float> rayTracedFactor(float lightSize, int denoiseIterations,
                                       double budgetMillions = 5.0) {
        uploadBoxScene(rayBudget(budgetMillions));
        RayTracedShadowInputs inputs = rayTracedInputs();
        inputs.lightSize = lightSize;
        traceShadowRays(*getShader("ShadowRayTrace"), inputs, 0, 7);
        shadowTileMean(*getShader("ShadowTileCulling"), inputs);
        shadowSampleCount(*getShader("ShadowComputeSampleCount"), inputs, std::int32_t(lightSize));
        traceShadowRays(*getShader("ShadowRayTrace"), inputs, 1, 11);
        if (denoiseIterations > 0)
            denoiseShadow(*getShader("ShadowDenoiser"), inputs, denoiseIterations);
        glMemoryBarrier(GL_ALL_BARRIER_BITS);
        return shadowFactor();
    }

    RayCount rayCount() {
        RayCount count;
        TestGL::glGetNamedBufferSubData(getSSBO("RayCountBuffer")->buffer, 0, sizeof(count),
                                        &count);
        return count;
    }

    FloatingBox scene_;
    GBufferTextures gBuffer_;
    std::vector<Raytracing::GpuBvhNode> sceneNodes_;
    std::vector<Raytracing::GpuBvhNode> meshNodes_;
    std::vector<Raytracing::GpuEntityInstance> instances_;
    std::vector<float> triangles_;
};

TEST_F(Shadows, CascadedShadowLiesWhereTheLightProjectsTheBox) {
    const std::vector<float> factor = cascadedFactor();
    savePng("shadow_cascaded", kSize, kSize, factor, 1);
    const auto [centre, count] = scene_.shadowOf(factor);
    const Vector3f expected = scene_.shadowCentre();
    ASSERT_GT(count, 100) << "no shadow on the ground";
    EXPECT_NEAR(centre.x, expected.x, 0.1f) << "pixels " << count;
    EXPECT_NEAR(centre.z, expected.z, 0.1f) << "pixels " << count;
    // The lit picture, for a person to look at.
    LightingInputs lit;
    lit.gBuffer = gBuffer_;
    lit.shadow = getFrameBuffer("Shadow")->GetColorAttachmentHandleByName("Shadow");
    lit.view = scene_.camera.view();
    lit.lightDirection = scene_.light;
    lit.ambientStrength = 0.3f;
    lit.diffuseStrength = 0.7f;
    Texture ones(kSize, kSize, GL_R32F, GL_NEAREST);
    upload(ones.name(), kSize, kSize, std::vector<float>(kSize * kSize, 1.0f), GL_RED);
    lit.occlusion = ones.name();
    OpenGLFrameBuffer& gBuffer = *getFrameBuffer("GBuffer");
    drawPhongLighting(*getShader("LightingPhong"), lit, gBuffer, "Lighting");
    savePng("shadow_cascaded_lit", kSize, kSize,
            readBack(gBuffer.GetColorAttachmentHandleByName("Lighting"), kSize, kSize));
    // The ground far from the shadow stays lit.
    const Math::Vector2f far = scene_.camera.pixelOf(Vector3f(-1.5f, 0.0f, 1.5f));
    EXPECT_GT(factor[std::size_t(std::lround(far.y) * kSize + std::lround(far.x))], 0.99f);
}

TEST_F(Shadows, BeyondTheLastSplitIsLit) {
    CascadeInputs inputs;
    inputs.gBuffer = gBuffer_;
    inputs.splits = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f};  // everything lies beyond
    inputs.lightSpaceMatrices = std::vector<Matrix4f>(6, Matrix4f(1.0f));
    createShadowMaps(16);
    for (int i = 0; i < 5; ++i)
        inputs.shadowMaps.push_back(getShadowMap("ShadowMap" + std::to_string(i))->depthTexture);
    inputs.view = scene_.camera.view();
    inputs.lightDirection = scene_.light;
    drawCascadeShadowFactor(*getShader("ShadowCSM"), inputs, *getFrameBuffer("Shadow"), "Shadow");
    const std::vector<float> factor = shadowFactor();
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x)
            if (scene_.cpu.hit(x, y)) {
                ASSERT_EQ(factor[std::size_t(y * kSize + x)], 1.0f) << x << "," << y;
            }
}

TEST_F(Shadows, RayTracedHardShadowAgreesWithTheCascades) {
    const std::vector<float> cascaded = cascadedFactor();
    getFrameBuffer("Shadow")->ClearAttachment("Shadow", 1.0f, 1.0f, 1.0f, 1.0f);
    const std::vector<float> traced = rayTracedFactor(0.0f, 0);
    savePng("shadow_raytraced_hard", kSize, kSize, traced, 1);
    const auto [tracedCentre, tracedCount] = scene_.shadowOf(traced);
    const auto [cascadedCentre, cascadedCount] = scene_.shadowOf(cascaded);
    ASSERT_GT(tracedCount, 100) << "no traced shadow on the ground";
    const Math::Vector2f a = scene_.camera.pixelOf(tracedCentre);
    const Math::Vector2f b = scene_.camera.pixelOf(cascadedCentre);
    EXPECT_LT(Math::length(a - b), 2.0f)
        << "traced " << a.x << "," << a.y << " cascaded " << b.x << "," << b.y;
    EXPECT_NEAR(float(tracedCount), float(cascadedCount), 0.1f * float(cascadedCount));
}

TEST_F(Shadows, SoftRayTracedShadowHasAPenumbraAndSpendsTheBudgetThere) {
    const std::vector<float> traced = rayTracedFactor(6.0f, 0);
    savePng("shadow_raytraced_soft", kSize, kSize, traced, 1);
    int penumbra = 0;
    for (float f : traced) penumbra += (f > 0.05f && f < 0.95f) ? 1 : 0;
    EXPECT_GT(penumbra, 50);
    const RayCount count = rayCount();
    EXPECT_GT(count.tileCount, 0u);
    EXPECT_GT(count.sampleCountPerPixel, 1u);
    EXPECT_LE(count.sampleCountPerPixel, 32u);
    const auto [centre, shadowed] = scene_.shadowOf(traced);
    ASSERT_GT(shadowed, 50);
    EXPECT_NEAR(centre.x, scene_.shadowCentre().x, 0.15f);
    EXPECT_NEAR(centre.z, scene_.shadowCentre().z, 0.15f);
}

TEST_F(Shadows, DenoiserSmoothsThePenumbraAndKeepsTheShadow) {
    // The smallest budget leaves one ray a pixel: a noisy penumbra.
    const std::vector<float> noisy = rayTracedFactor(6.0f, 0, 0.0);
    savePng("shadow_raytraced_noisy", kSize, kSize, noisy, 1);
    getFrameBuffer("Shadow")->ClearAttachment("Shadow", 1.0f, 1.0f, 1.0f, 1.0f);
    const std::vector<float> denoised = rayTracedFactor(6.0f, 2, 0.0);
    savePng("shadow_raytraced_denoised", kSize, kSize, denoised, 1);
    EXPECT_LT(groundNoise(scene_.cpu, denoised), groundNoise(scene_.cpu, noisy));
    EXPECT_NEAR(scene_.shadowOf(denoised).first.x, scene_.shadowOf(noisy).first.x, 0.1f);
}

TEST_F(Shadows, SampleCountSpreadsTheRemainingBudgetOverPenumbraTiles) {
    RayTracedShadowInputs inputs = rayTracedInputs();
    OpenGLFrameBuffer& tiles = *inputs.tileData;
    const std::int32_t tileCount = tiles.GetWidth() * tiles.GetHeight();
    struct Case {
        std::vector<float> means;  ///< the first tiles' means, the rest 1
        std::uint32_t budget;
        std::int32_t lightSize;
        std::uint32_t samples;
        std::uint32_t penumbraTiles;
    };
    const Case cases[] = {
        {{0.5f, 0.2f, 0.9f}, 100000, 6, 32, 3},  // truncate(100000 / 3072) + 1 = 33, capped
        {{0.5f, 0.0f, 0.9f}, 10240, 6, 6, 2},    // 10240 / 2048 + 1
        {{0.5f}, 100000, 0, 1, 0},               // hard shadows: one ray
        {{1.0f, 0.0f}, 100000, 6, 1, 0},         // no penumbra
        {{0.5f}, 0, 6, 1, 1},                    // the budget is spent
    };
    for (const Case& c : cases) {
        std::vector<float> means(std::size_t(tileCount), 1.0f);
        std::copy(c.means.begin(), c.means.end(), means.begin());
        upload(tiles.GetColorAttachmentHandleByName("ShadowTileMean"), tiles.GetWidth(),
               tiles.GetHeight(), means, GL_RED);
        RayCount reset;
        reset.maxRayCount = c.budget;
        updateSSBO("RayCountBuffer", sizeof(reset), &reset);
        bindSSBO("RayCountBuffer", 6);
        shadowSampleCount(*getShader("ShadowComputeSampleCount"), inputs, c.lightSize);
        glMemoryBarrier(GL_ALL_BARRIER_BITS);
        const RayCount count = rayCount();
        EXPECT_EQ(count.sampleCountPerPixel, c.samples)
            << "budget " << c.budget << " light " << c.lightSize;
        if (c.lightSize > 0) {
            EXPECT_EQ(count.tileCount, c.penumbraTiles) << "budget " << c.budget;
        }
    }
}

TEST_F(Shadows, PassesOffOrWithoutSceneLeaveEveryPixelLit) {
    OpenGLFrameBuffer& shadow = *getFrameBuffer("Shadow");
    shadow.ClearAttachment("Shadow", 0.5f, 0.0f, 0.0f, 1.0f);
    renderState().drawShadows = false;
    cascadedShadowMappingPass();
    for (float f : shadowFactor()) ASSERT_EQ(f, 1.0f) << "drawShadows off clears to lit";
    // No ray-tracing data in the back end: the factor keeps its value.
    shadow.ClearAttachment("Shadow", 1.0f, 1.0f, 1.0f, 1.0f);
    raytracedShadowPass();
    for (float f : shadowFactor()) ASSERT_EQ(f, 1.0f);
}

TEST_F(Shadows, DenoiserRunsAtLeastOneIteration) {
    const std::vector<float> traced = rayTracedFactor(6.0f, 0, 0.0);
    RayTracedShadowInputs inputs = rayTracedInputs();
    inputs.lightSize = 6.0f;
    upload(inputs.shadow->GetColorAttachmentHandleByName("Shadow"), kSize, kSize, traced, GL_RED);
    denoiseShadow(*getShader("ShadowDenoiser"), inputs, 0);
    const std::vector<float> none = shadowFactor();
    upload(inputs.shadow->GetColorAttachmentHandleByName("Shadow"), kSize, kSize, traced, GL_RED);
    denoiseShadow(*getShader("ShadowDenoiser"), inputs, 1);
    const std::vector<float> one = shadowFactor();
    EXPECT_EQ(none, one);
    EXPECT_NE(none, traced);
}

TEST(ShadowSettings, RayBudgetAndMinimumDistance) {
    EXPECT_EQ(rayBudget(0.0), 1000u);
    EXPECT_EQ(rayBudget(0.001), 1000u);
    EXPECT_EQ(rayBudget(2.5), 2500000u);
    EXPECT_FLOAT_EQ(minimumRayDistance(25.0f), 0.1f);
    EXPECT_FLOAT_EQ(minimumRayDistance(50.0f), 0.2f);
    EXPECT_EQ(workGroupsOf(100), 13u);
    EXPECT_EQ(workGroupsOf(64), 8u);
}

}  // namespace
