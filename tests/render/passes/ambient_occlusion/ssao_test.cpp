#include <gtest/gtest.h>

#include <cmath>

#include "core/context/registry.h"
#include "core/options/option_cache.h"
#include "render/backend/ssao_kernel.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/registries.h"
#include "render/passes/ambient_occlusion/ssao.h"
#include "render/passes/pass_fixture.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
using namespace PassTest;
namespace Math = Tumbra::Math;
using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr std::int32_t kSize = 128;

/// A block standing on the ground: a concave corner along x = 0, y = 0.
struct Crease {
    Camera camera;
    CpuGBuffer cpu;

    Crease() {
        camera.eye = Vector3f(-2.5f, 2.0f, 2.5f);
        camera.target = Vector3f(0.0f, 0.3f, 0.0f);
        camera.width = kSize;
        camera.height = kSize;
        Scene scene;
        scene.boxes.push_back({Vector3f(0.0f, -1.0f, -3.0f), Vector3f(2.0f, 2.0f, 3.0f)});
        scene.grounds.push_back({});
        cpu = castGBuffer(camera, scene);
    }

    /// The mean factor of the ground pixels whose distance from the wall
    /// lies in [near, far), and their number.
    std::pair<float, int> groundMean(const std::vector<float>& factor, float near,
                                     float far) const {
        double sum = 0.0;
        int count = 0;
        for (std::int32_t y = 0; y < kSize; ++y) {
            for (std::int32_t x = 0; x < kSize; ++x) {
                const Vector3f p = cpu.worldAt(x, y);
                if (!cpu.hit(x, y) || std::abs(p.y) > 1e-3f || -p.x < near || -p.x >= far) continue;
                sum += factor[std::size_t(y * kSize + x)];
                ++count;
            }
        }
        return {count > 0 ? float(sum / count) : 0.0f, count};
    }
};

class AmbientOcclusion : public RendererTest {
protected:
    void begin(DrawAPI api) {
        start(api, kSize, kSize);
        inputs_.gBuffer = fillGBuffer(scene_.cpu);
        inputs_.ssao = getFrameBuffer("SSAO");
        inputs_.tileData = getFrameBuffer("TileData");
        inputs_.blueNoise = getTexture("BlueNoise")->texture;
        inputs_.projection = scene_.camera.projection();
        inputs_.view = scene_.camera.view();
        inputs_.viewPosition = scene_.camera.eye;
        inputs_.kernel = Tumbra::Renderer3D::Backend::getSSAOKernel();
        inputs_.ssao->Bind();
        inputs_.ssao->ClearAttachment("SSAO", 0.25f, 0.0f, 0.0f, 1.0f);
    }

    std::vector<float> factor(const char* attachment = "SSAO") {
        glMemoryBarrier(GL_ALL_BARRIER_BITS);
        return readBack(inputs_.ssao->GetColorAttachmentHandleByName(attachment), kSize, kSize,
                        GL_RED);
    }

    Crease scene_;
    SsaoInputs inputs_;
};

TEST_F(AmbientOcclusion, CreaseIsDarkerThanTheOpenFloor) {
    begin(DrawAPI::kOpenGL4);
    OpenGL4::ssaoFactor(*getShader("SSAO"), inputs_);
    const std::vector<float> ao = factor();
    savePng("ssao_crease", kSize, kSize, ao, 1);
    const auto [crease, creasePixels] = scene_.groundMean(ao, 0.0f, 0.1f);
    const auto [open, openPixels] = scene_.groundMean(ao, 0.6f, 10.0f);
    ASSERT_GT(creasePixels, 20);
    ASSERT_GT(openPixels, 200);
    EXPECT_GT(open, 0.99f) << "the open floor keeps 1";
    EXPECT_LT(crease, open - 0.05f);
    // Background pixels are unoccluded.
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x)
            if (!scene_.cpu.hit(x, y)) {
                ASSERT_EQ(ao[std::size_t(y * kSize + x)], 1.0f) << x << "," << y;
            }
}

TEST_F(AmbientOcclusion, StrengthScalesTheOcclusion) {
    begin(DrawAPI::kOpenGL4);
    OpenGL4::ssaoFactor(*getShader("SSAO"), inputs_);
    const std::vector<float> full = factor();
    for (const float strength : {0.0f, 0.5f, 2.0f}) {
        inputs_.strength = strength;
        OpenGL4::ssaoFactor(*getShader("SSAO"), inputs_);
        const std::vector<float> scaled = factor();
        for (std::size_t p = 0; p < full.size(); ++p)
            ASSERT_NEAR(scaled[p], 1.0f + (full[p] - 1.0f) * strength, 1e-4)
                << "strength " << strength << " pixel " << p;
    }
}

TEST_F(AmbientOcclusion, DenoisedOcclusionReachesWhatTheLightingReads) {
    begin(DrawAPI::kOpenGL4);
    OpenGL4::ssaoFactor(*getShader("SSAO"), inputs_);
    const std::vector<float> raw = factor();
    OpenGL4::ssaoTileMean(*getShader("SSAOTileCulling"), inputs_);
    const std::vector<float> means =
        readBack(inputs_.tileData->GetColorAttachmentHandleByName("SSAOTileMean"),
                 inputs_.tileData->GetWidth(), inputs_.tileData->GetHeight(), GL_RED);
    // The first tile's mean is the mean of its pixels.
    double sum = 0.0;
    for (std::int32_t y = 0; y < 32; ++y)
        for (std::int32_t x = 0; x < 32; ++x) sum += raw[std::size_t(y * kSize + x)];
    EXPECT_NEAR(means[0], sum / 1024.0, 1e-4);

    OpenGL4::ssaoDenoise(*getShader("SSAODenoise"), inputs_);
    const std::vector<float> denoised = factor();
    EXPECT_EQ(denoised, factor("DenoiseVertical"));
    EXPECT_NE(denoised, raw);
    savePng("ssao_crease_denoised", kSize, kSize, denoised, 1);
    const auto [crease, creasePixels] = scene_.groundMean(denoised, 0.0f, 0.1f);
    const auto [open, openPixels] = scene_.groundMean(denoised, 0.6f, 10.0f);
    EXPECT_LT(groundNoise(scene_.cpu, denoised), groundNoise(scene_.cpu, raw));
    EXPECT_LT(crease, open - 0.005f) << creasePixels << " and " << openPixels << " pixels";
}

TEST_F(AmbientOcclusion, OffClearsToUnoccludedWithoutDenoising) {
    begin(DrawAPI::kOpenGL4);
    TmGlobals->get<TmOptionCache>().denoiseImage = true;
    const std::vector<float> before = factor("DenoiseVertical");
    ssaoPass(false);
    for (float f : factor()) ASSERT_EQ(f, 1.0f);
    EXPECT_EQ(factor("DenoiseVertical"), before);
}

TEST_F(AmbientOcclusion, WebGL2CreaseIsDarkerAndSkipsTheBackground) {
    begin(DrawAPI::kWebGL2);
    Tumbra::Renderer3D::OpenGL::WebGL2::ssaoFactor(*getShader("SSAO"), *getShader("SSAOBlur"),
                                                   *getFrameBuffer("Intermediate"), inputs_, 5);
    const std::vector<float> ao = factor();
    savePng("ssao_crease_webgl2", kSize, kSize, ao, 1);
    const auto [crease, creasePixels] = scene_.groundMean(ao, 0.0f, 0.1f);
    const auto [open, openPixels] = scene_.groundMean(ao, 0.6f, 10.0f);
    ASSERT_GT(creasePixels, 20);
    EXPECT_LT(crease, open - 0.05f);
    EXPECT_GT(open, 0.99f);
    // The background is not written: it keeps the clear value.
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x)
            if (!scene_.cpu.hit(x, y)) {
                ASSERT_EQ(ao[std::size_t(y * kSize + x)], 0.25f) << x << "," << y;
            }
}

}  // namespace
