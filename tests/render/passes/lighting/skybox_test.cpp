#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/opengl/frame_buffer.h"
#include "render/opengl/registries.h"
#include "render/passes/lighting/skybox.h"
#include "render/passes/pass_fixture.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
using namespace PassTest;
namespace Math = Tumbra::Math;
using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr std::int32_t kSize = 64;

/// The background gradient of a direction, as the sky defines it.
Vector3f gradient(Vector3f d, const SkyInputs& s) {
    d = Math::normalize(d);
    auto smooth = [](float x) { return x * x * (3.0f - 2.0f * x); };
    const float top = smooth(std::clamp(d.y, 0.0f, 1.0f));
    const float bottom = smooth(std::clamp(-d.y, 0.0f, 1.0f));
    const float horizon = 1.0f - std::abs(d.y);
    return (s.background.sky * top + s.background.ground * bottom +
            s.background.horizon * horizon) /
           (top + bottom + horizon);
}

class Sky : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        if (IsSkipped()) return;
        start(DrawAPI::kOpenGL4, kSize, kSize);
        sky_.lightingModel = 0;
        sky_.viewportWidth = sky_.viewportHeight = kSize;
        sky_.background = {Vector3f(0.9f, 0.6f, 0.4f), Vector3f(0.16f, 0.12f, 0.09f),
                           Vector3f(0.1f, 0.15f, 0.2f)};
        sky_.environmentMap = getCubemap("EnvironmentMap")->texture;
    }

    std::vector<float> draw() {
        OpenGLFrameBuffer& gBuffer = *getFrameBuffer("GBuffer");
        drawSky(*getShader("SkyboxColor"), sky_, gBuffer, "Lighting");
        return readBack(gBuffer.GetColorAttachmentHandleByName("Lighting"), kSize, kSize);
    }

    /// Compares every pixel with the gradient along the ray of `rayOf`.
    template <typename RayOf>
    void expectGradient(const std::vector<float>& image, RayOf rayOf) {
        for (std::int32_t y = 0; y < kSize; ++y)
            for (std::int32_t x = 0; x < kSize; ++x) {
                const Vector3f expected = gradient(rayOf(x, y), sky_);
                const std::size_t p = std::size_t(y * kSize + x) * 4;
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(image[p + std::size_t(c)], expected[c], 2e-3)
                        << x << "," << y << " channel " << c;
                ASSERT_EQ(image[p + 3], 1.0f);
            }
    }

    SkyInputs sky_;
};

TEST_F(Sky, PerspectiveGradientAlongTheViewRays) {
    Camera camera;
    camera.eye = Vector3f(0.0f, 1.0f, 0.0f);
    camera.target = Vector3f(0.0f, 1.5f, -1.0f);  // looking up a little
    camera.width = camera.height = kSize;
    sky_.projection = camera.projection();
    sky_.view = camera.view();
    const std::vector<float> image = draw();
    savePng("sky_gradient", kSize, kSize, image);
    expectGradient(image, [&](std::int32_t x, std::int32_t y) { return camera.ray(x, y); });
}

TEST_F(Sky, OrthographicCameraUsesASixtyDegreeField) {
    sky_.projection = glm::ortho(-5.0f, 5.0f, -5.0f, 5.0f, 0.1f, 100.0f);
    sky_.view = Matrix4f(1.0f);
    const std::vector<float> image = draw();
    const float t = std::tan(0.5235988f);
    expectGradient(image, [&](std::int32_t x, std::int32_t y) {
        const float nx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f;
        const float ny = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
        return Vector3f(nx * t, ny * t, -1.0f);
    });
}

TEST_F(Sky, BlurKeepsAFlatImageAndSoftensAnEdge) {
    OpenGLFrameBuffer& gBuffer = *getFrameBuffer("GBuffer");
    const GLuint lighting = gBuffer.GetColorAttachmentHandleByName("Lighting");
    std::vector<float> edge;
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x) {
            const float v = x < kSize / 2 ? 0.0f : 1.0f;
            edge.insert(edge.end(), {v, 0.5f, 0.5f, 1.0f});
        }
    upload(lighting, kSize, kSize, edge);
    blurImage(*getShader("BlurSimple"), gBuffer, "Lighting", *getFrameBuffer("Blur"), kSize, kSize,
              2);
    const std::vector<float> blurred = readBack(lighting, kSize, kSize);
    savePng("sky_blurred_edge", kSize, kSize, blurred);
    int between = 0;
    for (std::size_t p = 0; p < blurred.size(); p += 4) {
        ASSERT_NEAR(blurred[p + 1], 0.5f, 3.0f / 255.0f) << "a flat channel stays flat";
        if (blurred[p] > 0.1f && blurred[p] < 0.9f) ++between;
    }
    EXPECT_GE(between, 4 * kSize) << "the edge spreads over several columns";
    // The row keeps its order: dark on the left, bright on the right.
    EXPECT_LT(blurred[std::size_t(kSize / 2 * kSize + 2) * 4], 0.1f);
    EXPECT_GT(blurred[std::size_t(kSize / 2 * kSize + kSize - 3) * 4], 0.9f);
}

TEST(SkySettings, BlurLevelsAndPasses) {
    struct Case {
        std::int32_t width, height;
        double factor;
        int levels, passes;
    };
    const Case cases[] = {
        {1920, 1080, 0.5, 5, 3},       {30, 30, 0.7, 0, 1},     {40, 44, 1.0, 1, 1},
        {80, 88, 1.0, 2, 2},           {1920, 1080, 0.0, 5, 1}, {1920, 1080, 3.0, 5, 5},
        {100000, 100000, 1.0, 12, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blurLevelCount(c.width, c.height), c.levels) << c.width << "x" << c.height;
        EXPECT_EQ(blurPassCount(c.factor, c.width, c.height), c.passes)
            << c.width << "x" << c.height << " factor " << c.factor;
    }
}

}  // namespace
