#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "render/opengl/frame_buffer.h"
#include "render/opengl/registries.h"
#include "render/passes/lighting/lighting_models.h"
#include "render/passes/pass_fixture.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
using namespace PassTest;
namespace Math = Tumbra::Math;
using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr std::int32_t kSize = 64;
constexpr float kBackground[4] = {0.1f, 0.2f, 0.3f, 1.0f};

/// A sphere seen from half way between the light and the side.
struct LitSphere {
    Camera camera;
    CpuGBuffer cpu;
    /// Towards the light of the default direction (0.6, -0.6, -1), the way it shines.
    Vector3f light = towardsLight(Vector3f(0.6f, -0.6f, -1.0f));

    LitSphere() {
        // Half way between the light and a side view: lit and unlit halves show.
        const Vector3f side = Math::normalize(Math::cross(light, Vector3f(0.0f, 1.0f, 0.0f)));
        camera.eye = Math::normalize(light + side) * 4.0f;
        camera.width = kSize;
        camera.height = kSize;
        Scene scene;
        scene.spheres.push_back({Vector3f(0.0f), 1.0f, Vector3f(0.8f, 0.6f, 0.4f)});
        cpu = castGBuffer(camera, scene);
    }
};

class Lighting : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        if (IsSkipped()) return;
        start(DrawAPI::kOpenGL4, kSize, kSize);
        ones_ = std::make_unique<Texture>(kSize, kSize, GL_R32F, GL_NEAREST);
        upload(ones_->name(), kSize, kSize, std::vector<float>(kSize * kSize, 1.0f), GL_RED);
    }

    void TearDown() override {
        ones_.reset();
        RendererTest::TearDown();
    }

    /// Inputs over the sphere's G-buffer with a lit, unoccluded frame.
    LightingInputs inputsFor(const LitSphere& sphere) {
        LightingInputs inputs;
        inputs.gBuffer = fillGBuffer(sphere.cpu);
        inputs.shadow = ones_->name();
        inputs.occlusion = ones_->name();
        inputs.view = sphere.camera.view();
        inputs.lightDirection = sphere.light;
        inputs.ambientStrength = 0.6f;
        inputs.diffuseStrength = 0.5f;
        inputs.specularStrength = 0.05f;
        OpenGLFrameBuffer& gBuffer = *getFrameBuffer("GBuffer");
        gBuffer.Bind();
        gBuffer.ClearAttachment("Lighting", kBackground[0], kBackground[1], kBackground[2],
                                kBackground[3]);
        return inputs;
    }

    std::vector<float> lighting() {
        OpenGLFrameBuffer& gBuffer = *getFrameBuffer("GBuffer");
        return readBack(gBuffer.GetColorAttachmentHandleByName("Lighting"), kSize, kSize);
    }

    std::unique_ptr<Texture> ones_;
};

/// The Phong colour of one pixel, as the model defines it.
Vector3f phong(const LightingInputs& in, const Vector3f& n, const Vector3f& base,
               const Vector3f& world) {
    const float ndotl = Math::dot(n, in.lightDirection);
    const Vector3f eye = cameraPosition(in.view);
    const Vector3f h = Math::normalize(in.lightDirection + Math::normalize(eye - world));
    const float specular = std::pow(std::max(Math::dot(n, h), 0.0f), 64.0f) * in.specularStrength;
    const float lit = std::max(std::min(1.0f, ndotl), 0.0f);
    return in.ambientStrength * base + (in.diffuseStrength + specular) * lit * base;
}

TEST_F(Lighting, PhongFollowsLambertAndKeepsTheBackground) {
    const LitSphere sphere;
    const LightingInputs inputs = inputsFor(sphere);
    drawPhongLighting(*getShader("LightingPhong"), inputs, *getFrameBuffer("GBuffer"), "Lighting");
    const std::vector<float> image = lighting();
    savePng("phong_sphere", kSize, kSize, image);

    float brightest = 0.0f, darkest = 1.0f;
    float brightestNdotL = 0.0f, darkestNdotL = 0.0f;
    for (std::int32_t y = 0; y < kSize; ++y) {
        for (std::int32_t x = 0; x < kSize; ++x) {
            const std::size_t p = std::size_t(y * kSize + x) * 4;
            if (!sphere.cpu.hit(x, y)) {
                for (int c = 0; c < 4; ++c)
                    ASSERT_NEAR(image[p + c], kBackground[c], 1e-3) << x << "," << y;
                continue;
            }
            const Vector3f n = sphere.cpu.normalAt(x, y);
            const Vector3f expected =
                phong(inputs, n, Vector3f(0.8f, 0.6f, 0.4f), sphere.cpu.worldAt(x, y));
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(image[p + c], expected[c], 4e-3)
                    << "pixel " << x << "," << y << " channel " << c;
            ASSERT_FLOAT_EQ(image[p + 3], 1.0f);
            if (image[p] > brightest) {
                brightest = image[p];
                brightestNdotL = Math::dot(n, sphere.light);
            }
            if (image[p] < darkest) {
                darkest = image[p];
                darkestNdotL = Math::dot(n, sphere.light);
            }
        }
    }
    EXPECT_GT(brightestNdotL, 0.9f);
    EXPECT_LT(darkestNdotL, 0.0f);
    EXPECT_GT(brightest, darkest + 0.3f);
}

TEST_F(Lighting, ShadowAndOcclusionDarkenThePhongColour) {
    const LitSphere sphere;
    LightingInputs inputs = inputsFor(sphere);
    Texture half(kSize, kSize, GL_R32F, GL_NEAREST);
    upload(half.name(), kSize, kSize, std::vector<float>(kSize * kSize, 0.5f), GL_RED);
    inputs.occlusion = half.name();
    drawPhongLighting(*getShader("LightingPhong"), inputs, *getFrameBuffer("GBuffer"), "Lighting");
    const std::vector<float> occluded = lighting();
    inputs.occlusion = ones_->name();
    inputs.shadow = half.name();
    drawPhongLighting(*getShader("LightingPhong"), inputs, *getFrameBuffer("GBuffer"), "Lighting");
    const std::vector<float> shadowed = lighting();
    const std::int32_t x = kSize / 2, y = kSize / 2;
    ASSERT_TRUE(sphere.cpu.hit(x, y));
    const Vector3f n = sphere.cpu.normalAt(x, y);
    const Vector3f base(0.8f, 0.6f, 0.4f);
    const Vector3f full = phong(inputs, n, base, sphere.cpu.worldAt(x, y));
    const std::size_t p = std::size_t(y * kSize + x) * 4;
    EXPECT_NEAR(occluded[p], 0.5f * full.x, 4e-3);
    const float ndotl = Math::dot(n, sphere.light);
    const float expectedShadowed =
        inputs.ambientStrength * base.x +
        (full.x - inputs.ambientStrength * base.x) * std::min(0.5f, ndotl) / ndotl;
    EXPECT_NEAR(shadowed[p], expectedShadowed, 4e-3) << "n.L " << ndotl;
}

TEST_F(Lighting, PbrIsBrighterTowardsTheLightAndKeepsTheBackground) {
    const LitSphere sphere;
    const LightingInputs inputs = inputsFor(sphere);
    PbrInputs pbr;
    pbr.irradianceMap = getCubemap("IrradianceMap")->texture;
    pbr.prefilterMap = getCubemap("PrefilterMap")->texture;
    pbr.brdfLut = getTexture("BrdfLUT")->texture;
    pbr.roughness = 0.8f;
    pbr.metallic = 0.1f;
    pbr.useEnvironmentMap = false;
    pbr.background.sky = Vector3f(0.9f, 0.6f, 0.4f);
    drawPbrLighting(*getShader("LightingPBR"), inputs, pbr, *getFrameBuffer("GBuffer"), "Lighting");
    const std::vector<float> image = lighting();
    savePng("pbr_sphere", kSize, kSize, image);
    float towards = 0.0f, away = 1.0f;
    for (std::int32_t y = 0; y < kSize; ++y) {
        for (std::int32_t x = 0; x < kSize; ++x) {
            const std::size_t p = std::size_t(y * kSize + x) * 4;
            if (!sphere.cpu.hit(x, y)) {
                ASSERT_NEAR(image[p + 2], kBackground[2], 1e-3) << x << "," << y;
                continue;
            }
            ASSERT_TRUE(std::isfinite(image[p])) << x << "," << y;
            const float ndotl = Math::dot(sphere.cpu.normalAt(x, y), sphere.light);
            if (ndotl > 0.9f) towards = std::max(towards, image[p]);
            if (ndotl < 0.0f) away = std::min(away, image[p]);
        }
    }
    EXPECT_GT(towards, away + 0.2f);
}

TEST_F(Lighting, PassDrawsNothingForAnUnknownModel) {
    const LitSphere sphere;
    inputsFor(sphere);
    renderState().lightingModel = static_cast<TmLightingModel>(3);
    lightingPass();
    const std::vector<float> image = lighting();
    for (std::size_t p = 0; p < image.size(); p += 4)
        ASSERT_NEAR(image[p + 2], kBackground[2], 1e-3) << "pixel " << p / 4;
}

/// The matcap texel (RGB) at the centre of a layer of the array.
Vector3f matcapCentre(const OpenGLTextureArray& matcaps, std::uint32_t layer) {
    std::vector<float> texels(std::size_t(matcaps.width * matcaps.height * matcaps.layerCount) * 4);
    glBindTexture(GL_TEXTURE_2D_ARRAY, matcaps.texture);
    TestGL::glGetTexImage(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA, GL_FLOAT, texels.data());
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    const std::size_t p = (std::size_t(layer) * matcaps.width * matcaps.height +
                           std::size_t(matcaps.height / 2) * matcaps.width + matcaps.width / 2) *
                          4;
    return Vector3f(texels[p], texels[p + 1], texels[p + 2]);
}

TEST_F(Lighting, MatcapLooksUpTheLayerByTheViewNormal) {
    const LitSphere sphere;
    const LightingInputs inputs = inputsFor(sphere);
    const OpenGLTextureArray& matcaps = *getTextureArray("MatcapArray");
    const std::int32_t x = kSize / 2, y = kSize / 2;
    const Vector3f n = sphere.cpu.normalAt(x, y);
    const float lit = std::max(std::min(1.0f, Math::dot(n, sphere.light)), 0.0f);
    const std::size_t p = std::size_t(y * kSize + x) * 4;
    for (const int index : {1, 5, 40}) {
        MatcapInputs matcap;
        matcap.matcapArray = matcaps.texture;
        matcap.layer = matcapLayer(index, matcaps.layerCount);
        drawMatcapLighting(*getShader("LightingMatcap"), inputs, matcap, *getFrameBuffer("GBuffer"),
                           "Lighting");
        const std::vector<float> image = lighting();
        if (index == 5) savePng("matcap_sphere", kSize, kSize, image);
        const Vector3f texel =
            matcapCentre(matcaps, std::min<std::uint32_t>(std::uint32_t(matcap.layer), 31));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(image[p + std::size_t(c)], texel[c] * (0.25f * lit + 0.75f), 0.03f)
                << "matcapIndex " << index << " channel " << c;
    }
}

TEST_F(Lighting, MatcapBlendTakesTheItemsHue) {
    const LitSphere sphere;
    const LightingInputs inputs = inputsFor(sphere);
    MatcapInputs matcap;
    matcap.matcapArray = getTextureArray("MatcapArray")->texture;
    matcap.blendWithItemColor = true;
    drawMatcapLighting(*getShader("LightingMatcap"), inputs, matcap, *getFrameBuffer("GBuffer"),
                       "Lighting");
    const std::vector<float> image = lighting();
    savePng("matcap_blended", kSize, kSize, image);
    int checked = 0;
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x) {
            if (!sphere.cpu.hit(x, y)) continue;
            const std::size_t p = std::size_t(y * kSize + x) * 4;
            // The item colour (0.8, 0.6, 0.4) orders its channels red, green, blue.
            ASSERT_GE(image[p], image[p + 1]) << x << "," << y;
            ASSERT_GE(image[p + 1], image[p + 2]) << x << "," << y;
            ++checked;
        }
    EXPECT_GT(checked, 500);
}

TEST(LightingSettings, PbrFactorsStayInsideTheOpenUnitInterval) {
    const std::pair<double, float> cases[] = {
        {0.0, 0.0001f}, {-1.0, 0.0001f}, {1.0, 0.9999f}, {2.0, 0.9999f}, {0.5, 0.5f}};
    for (const auto& [value, expected] : cases)
        EXPECT_FLOAT_EQ(clampPbrFactor(value), expected) << "value " << value;
}

TEST(LightingSettings, MatcapIndexSelectsOneBasedLayers) {
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {5, 4}, {32, 31}, {40, 32}};
    for (const auto& [index, layer] : cases)
        EXPECT_EQ(matcapLayer(index, 32), layer) << "matcapIndex " << index;
}

}  // namespace
