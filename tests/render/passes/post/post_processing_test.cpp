#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "render/opengl/frame_buffer.h"
#include "render/opengl/registries.h"
#include "render/passes/pass_fixture.h"
#include "render/passes/post/post_processing.h"
#include "render/passes/post/random_int.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
using namespace PassTest;
using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr std::int32_t kSize = 64;
constexpr float kStep = 1.0f / 255.0f;

class PostProcessing : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        if (IsSkipped()) return;
        start(DrawAPI::kOpenGL4, kSize, kSize);
        OpenGLFrameBuffer& gBuffer = *getFrameBuffer("GBuffer");
        inputs_.lighting = gBuffer.GetColorAttachmentHandleByName("Lighting");
        inputs_.normal = gBuffer.GetColorAttachmentHandleByName("Normal");
        inputs_.blueNoise = getTexture("BlueNoise")->texture;
        inputs_.blueNoise256 = getTexture("BlueNoise256")->texture;
        inputs_.width = inputs_.height = kSize;
        inputs_.viewportWidth = inputs_.viewportHeight = kSize;
    }

    /// Fills the lit image and the normals (geometry everywhere or nowhere).
    void fill(const std::vector<float>& lighting, bool geometry) {
        upload(inputs_.lighting, kSize, kSize, lighting);
        std::vector<float> normals(std::size_t(kSize * kSize) * 4, 0.0f);
        if (geometry)
            for (std::size_t p = 0; p < normals.size(); p += 4) normals[p + 1] = 1.0f;
        upload(inputs_.normal, kSize, kSize, normals);
    }

    std::vector<float> run() {
        OpenGLFrameBuffer& finalImage = *getFrameBuffer("FinalImage");
        drawPostProcessing(*getShader("PostProcessing"), inputs_, finalImage, "PostProcessed");
        return readBack(finalImage.GetColorAttachmentHandleByName("PostProcessed"), kSize, kSize);
    }

    static std::vector<float> uniform(float r, float g, float b, float a) {
        std::vector<float> image;
        for (std::int32_t i = 0; i < kSize * kSize; ++i) image.insert(image.end(), {r, g, b, a});
        return image;
    }

    PostInputs inputs_;
};

TEST_F(PostProcessing, FlatBackgroundGetsOnlyTheDitherAndKeepsItsAlpha) {
    const std::vector<float> flat = uniform(0.4f, 0.5f, 0.6f, 0.7f);
    fill(flat, false);
    const std::vector<float> out = run();
    savePng("post_flat_background", kSize, kSize, out);
    double added = 0.0;
    for (std::size_t p = 0; p < out.size(); p += 4) {
        for (int c = 0; c < 3; ++c) {
            // Up to one dither step, plus the rounding of an 8-bit target.
            ASSERT_GE(out[p + c], flat[p + c] - 0.5f * kStep) << "pixel " << p / 4;
            ASSERT_LE(out[p + c], flat[p + c] + 1.5f * kStep) << "pixel " << p / 4;
            added += out[p + c] - flat[p + c];
        }
        ASSERT_NEAR(out[p + 3], 0.7f, 0.5f * kStep) << "pixel " << p / 4;
    }
    // Blue noise has a mean of one half: half a step on average.
    EXPECT_NEAR(added / (3.0 * kSize * kSize), 0.5 * kStep, 0.3 * kStep);
}

TEST_F(PostProcessing, GrainOnGeometryKeepsTheMeanAndFollowsTheSeed) {
    const std::vector<float> flat = uniform(0.5f, 0.5f, 0.5f, 1.0f);
    fill(flat, true);
    inputs_.noiseSeed = 3;
    const std::vector<float> first = run();
    savePng("post_grain", kSize, kSize, first);
    const std::vector<float> again = run();
    inputs_.noiseSeed = 4;
    const std::vector<float> other = run();
    EXPECT_EQ(first, again) << "the same seed gives the same grain";
    EXPECT_NE(first, other) << "another seed moves the grain";
    double mean = 0.0, spread = 0.0;
    for (std::size_t p = 0; p < first.size(); p += 4) {
        mean += first[p];
        spread = std::max(spread, double(std::abs(first[p] - 0.5f)));
    }
    mean /= kSize * kSize;
    EXPECT_NEAR(mean, 0.5 + 0.5 * kStep, 0.5 * kStep) << "grain adds no brightness";
    EXPECT_GT(spread, 0.01);
    EXPECT_LE(spread, 0.02 + 2.0 * kStep);
}

TEST_F(PostProcessing, AntiAliasingSoftensAHardEdge) {
    // White above the line y = 0.4 x + 20, black below: a staircase.
    std::vector<float> edge;
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x) {
            const float v = float(y) > 0.4f * float(x) + 20.0f ? 1.0f : 0.0f;
            edge.insert(edge.end(), {v, v, v, 1.0f});
        }
    fill(edge, false);
    const std::vector<float> out = run();
    savePng("post_edge_input", kSize, kSize, edge);
    savePng("post_edge", kSize, kSize, out);
    int softened = 0;
    for (std::size_t p = 0; p < out.size(); p += 4) {
        if (out[p] > 0.1f && out[p] < 0.9f) ++softened;
        // Far from the edge nothing changes beyond the dither.
        const std::int32_t x = std::int32_t(p / 4) % kSize, y = std::int32_t(p / 4) / kSize;
        if (std::abs(float(y) - (0.4f * float(x) + 20.0f)) > 3.0f) {
            ASSERT_NEAR(out[p], std::min(edge[p] + 0.5f * kStep, 1.0f), 1.5f * kStep)
                << x << "," << y;
        }
    }
    EXPECT_GT(softened, kSize / 2) << "pixels between black and white";
}

TEST_F(PostProcessing, SmallViewportMapsOntoItsRegion) {
    // A ramp in red over x and in green over y; the viewport is the lower-left quarter.
    std::vector<float> ramp;
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x)
            ramp.insert(ramp.end(), {float(x) / kSize, float(y) / kSize, 0.0f, 1.0f});
    fill(ramp, false);
    inputs_.viewportWidth = inputs_.viewportHeight = kSize / 2;
    const std::vector<float> out = run();
    for (std::int32_t y = 0; y < kSize / 2; ++y)
        for (std::int32_t x = 0; x < kSize / 2; ++x) {
            const std::size_t p = std::size_t(y * kSize + x) * 4;
            ASSERT_NEAR(out[p], ramp[p], 2.0f * kStep) << x << "," << y;
            ASSERT_NEAR(out[p + 1], ramp[p + 1], 2.0f * kStep) << x << "," << y;
        }
}

TEST_F(PostProcessing, DrawnCopyScalesTheSourceRegionOntoTheTarget) {
    // A ramp whose lower-left quarter is copied onto the whole final image.
    std::vector<float> ramp;
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x)
            ramp.insert(ramp.end(), {float(x) / kSize, float(y) / kSize, 0.25f, 1.0f});
    fill(ramp, false);
    OpenGLFrameBuffer& finalImage = *getFrameBuffer("FinalImage");
    emscriptenBlitFramebuffer(getFrameBuffer("GBuffer"), &finalImage, "Lighting", "PostProcessed",
                              kSize / 2, kSize / 2, kSize, kSize);
    const std::vector<float> out =
        readBack(finalImage.GetColorAttachmentHandleByName("PostProcessed"), kSize, kSize);
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x) {
            const std::size_t p = std::size_t(y * kSize + x) * 4;
            const std::size_t from = std::size_t((y / 2) * kSize + x / 2) * 4;
            ASSERT_NEAR(out[p], ramp[from], kStep) << x << "," << y;
            ASSERT_NEAR(out[p + 1], ramp[from + 1], kStep) << x << "," << y;
        }
}

TEST(PostSettings, RandomIntStaysInItsRange) {
    for (const auto& [min, max] : {std::pair{0, kMaxNoiseSeed}, {5, 5}, {-3, 3}}) {
        for (int i = 0; i < 200; ++i) {
            const int value = randomInt(min, max);
            ASSERT_GE(value, min);
            ASSERT_LE(value, max);
        }
    }
    EXPECT_EQ(kMaxNoiseSeed, (1 << 24) - 1);
}

}  // namespace
