#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "core/context/registry.h"
#include "core/options/option_cache.h"
#include "render/backend/frame.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/registries.h"
#include "render/passes/ambient_occlusion/ssao.h"
#include "render/passes/lighting/lighting_models.h"
#include "render/passes/lighting/skybox.h"
#include "render/passes/pass_fixture.h"
#include "render/passes/post/post_processing.h"
#include "render/passes/shadows/cascaded_shadows.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
using namespace PassTest;
namespace Math = Tumbra::Math;
using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr std::int32_t kWidth = 160;
constexpr std::int32_t kHeight = 120;

/// A sphere resting on the ground, drawn through the frame's own passes in
/// their order, from the render state, the options and the back end's frame.
class LitFrame : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        if (IsSkipped()) return;
        start(DrawAPI::kOpenGL4, kWidth, kHeight);
        camera_.eye = Vector3f(0.0f, 2.5f, 5.0f);
        camera_.target = Vector3f(0.0f, 0.6f, 0.0f);
        camera_.width = kWidth;
        camera_.height = kHeight;
        Scene scene;
        scene.spheres.push_back({Vector3f(0.0f, 1.0f, 0.0f), 1.0f, Vector3f(0.8f, 0.5f, 0.3f)});
        scene.grounds.push_back({0.0f, Vector3f(0.6f)});
        cpu_ = castGBuffer(camera_, scene);
        fillGBuffer(cpu_);

        TmRenderStateComponent& state = renderState();
        state.projectionMatrix = Math::Matrix4d(camera_.projection());
        state.viewMatrix = Math::Matrix4d(camera_.view());
        state.viewInverseMatrix = Math::inverse(state.viewMatrix);
        state.lightFollowsCamera = false;
        state.lightDirection = -light_;  // the way the light shines, world space
        state.drawShadows = false;
        TmGlobals->get<TmOptionCache>().drawBackground = true;
        Tumbra::Renderer3D::Backend::prepareFrame();
    }

    std::vector<float> drawFrame() {
        skyboxPass();
        ssaoPass(true);
        cascadedShadowMappingPass();
        lightingPass();
        postProcessingPass();
        OpenGLFrameBuffer& finalImage = *getFrameBuffer("FinalImage");
        return readBack(finalImage.GetColorAttachmentHandleByName("PostProcessed"), kWidth,
                        kHeight);
    }

    /// The mean red of the sphere's pixels facing towards and away from the light.
    std::pair<float, float> sphereSides(const std::vector<float>& image) const {
        double towards = 0.0, away = 0.0;
        int t = 0, a = 0;
        for (std::int32_t y = 0; y < kHeight; ++y)
            for (std::int32_t x = 0; x < kWidth; ++x) {
                if (!cpu_.hit(x, y) || cpu_.worldAt(x, y).y < 1e-3f) continue;
                const float ndotl = Math::dot(cpu_.normalAt(x, y), Math::normalize(light_));
                const float red = image[std::size_t(y * kWidth + x) * 4];
                if (ndotl > 0.7f) towards += red, ++t;
                if (ndotl < -0.2f) away += red, ++a;
            }
        return {float(towards / std::max(t, 1)), float(away / std::max(a, 1))};
    }

    Camera camera_;
    CpuGBuffer cpu_;
    Vector3f light_{-0.6f, 0.6f, 1.0f};
};

TEST_F(LitFrame, PhongFrameLightsTheSphereAndKeepsTheSky) {
    renderState().lightingModel = TmLightingModel::kPhong;
    const std::vector<float> image = drawFrame();
    savePng("frame_phong", kWidth, kHeight, image);
    const auto [towards, away] = sphereSides(image);
    EXPECT_GT(towards, away + 0.2f);
    // The top row looks just below the horizon: the gradient's horizon colour.
    const std::size_t corner = std::size_t((kHeight - 1) * kWidth) * 4;
    ASSERT_FALSE(cpu_.hit(0, kHeight - 1));
    EXPECT_NEAR(image[corner], renderState().backgroundHorizon.r, 0.03f);
}

TEST_F(LitFrame, PbrFramePreparesTheEnvironmentOnce) {
    renderState().lightingModel = TmLightingModel::kPBR;
    const auto began = std::chrono::steady_clock::now();
    const std::vector<float> image = drawFrame();
    const double first =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    savePng("frame_pbr", kWidth, kHeight, image);
    const auto [towards, away] = sphereSides(image);
    EXPECT_GT(towards, away + 0.1f);
    std::printf("first PBR frame with the environment's preparation: %.2f s\n", first);
    // The environment is ready before the first background: the sky is not black.
    const std::size_t top = std::size_t((kHeight - 1) * kWidth + kWidth / 2) * 4;
    EXPECT_GT(image[top + 2], 0.2f);
}

}  // namespace
