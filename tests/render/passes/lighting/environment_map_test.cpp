#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/opengl/cubemap.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/image_decoder.h"
#include "render/opengl/registries.h"
#include "render/opengl/texture.h"
#include "render/passes/lighting/environment_map.h"
#include "render/passes/lighting/skybox.h"
#include "render/passes/pass_fixture.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
using namespace PassTest;
namespace Math = Tumbra::Math;
using DrawAPI = TmRenderStateComponent::DrawAPI;

constexpr std::int32_t kSize = 64;

/// The centre texel (RGBA) of a cube-map face at a level.
Math::Vector4f faceCentre(GLuint cube, GLenum face, GLint level) {
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube);
    GLint size = 0;
    glGetTexLevelParameteriv(face, level, GL_TEXTURE_WIDTH, &size);
    std::vector<float> texels(std::size_t(size * size) * 4);
    TestGL::glGetTexImage(face, level, GL_RGBA, GL_FLOAT, texels.data());
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    const std::size_t p = std::size_t((size / 2) * size + size / 2) * 4;
    return Math::Vector4f(texels[p], texels[p + 1], texels[p + 2], texels[p + 3]);
}

class Environment : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        if (IsSkipped()) return;
        start(DrawAPI::kOpenGL4, kSize, kSize);
        environment_.AllocateStorage(64, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_RGBA16F, true);
        irradiance_.AllocateStorage(8, GL_LINEAR, GL_LINEAR, GL_RGBA16F, false);
        prefilter_.AllocateStorage(16, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_RGBA16F, true);
        brdf_.Create(32, 32, GL_RGBA16F, GL_RG, GL_FLOAT, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE,
                     nullptr);
        image_.Create(128, 64, GL_RGB16F, GL_RGB, GL_FLOAT, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE,
                      builtInEnvironmentImage(128).data());
        EnvironmentTargets targets{getShader("HdrToCubemap"),
                                   getShader("HdrIrradiance"),
                                   getShader("HdrPrefilter"),
                                   getShader("Brdf"),
                                   &environment_,
                                   &irradiance_,
                                   &prefilter_,
                                   &brdf_};
        prepareEnvironment(targets, image_.texture);
    }

    void TearDown() override {
        if (context) {
            environment_.Reset();
            irradiance_.Reset();
            prefilter_.Reset();
            brdf_.Reset();
            image_.Reset();
        }
        RendererTest::TearDown();
    }

    OpenGLCubemap environment_, irradiance_, prefilter_;
    OpenGLTexture brdf_, image_;
};

TEST(EnvironmentCapture, ProjectionAndViewsOfTheSixFaces) {
    const Matrix4f p = captureProjection();
    EXPECT_FLOAT_EQ(p[0][0], 1.0f);
    EXPECT_FLOAT_EQ(p[1][1], 1.0f);
    EXPECT_NEAR(p[2][2], -1.0202f, 1e-4);
    EXPECT_FLOAT_EQ(p[2][3], -1.0f);
    EXPECT_NEAR(p[3][2], -0.20202f, 1e-5);
    EXPECT_FLOAT_EQ(p[3][3], 0.0f);
    // Each view looks down its face's axis: the axis maps to (0, 0, -1).
    const Vector3f axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const std::array<Matrix4f, 6> views = captureViews();
    for (int face = 0; face < 6; ++face) {
        const Vector3f looked = Vector3f(views[face] * Math::Vector4f(axes[face], 0.0f));
        EXPECT_NEAR(Math::distance(looked, Vector3f(0, 0, -1)), 0.0f, 1e-6) << "face " << face;
    }
    // +x looks with up (0, -1, 0): world -y is view up.
    EXPECT_NEAR(views[0][1][1], -1.0f, 1e-6);
    // lookAt from elsewhere: the eye maps to the origin, the target ahead.
    const Vector3f eye(1, 2, 3);
    const Matrix4f view = lookAt(eye, Vector3f(1, 2, -7), Vector3f(0, 1, 0));
    EXPECT_NEAR(Math::length(Vector3f(view * Math::Vector4f(eye, 1.0f))), 0.0f, 1e-5);
    EXPECT_NEAR(Math::distance(Vector3f(view * Math::Vector4f(1, 2, -7, 1)), Vector3f(0, 0, -10)),
                0.0f, 1e-5);
}

TEST_F(Environment, CubeMapsFollowTheSky) {
    const Math::Vector4f zenith =
        faceCentre(environment_.texture, GL_TEXTURE_CUBE_MAP_POSITIVE_Y, 0);
    const std::vector<float> image = builtInEnvironmentImage(128);
    // The top row of the image is the zenith.
    const std::size_t top = std::size_t(63 * 128 + 64) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(zenith[c], image[top + std::size_t(c)], 0.05f * image[top + std::size_t(c)])
            << "channel " << c;
    const Math::Vector4f up = faceCentre(irradiance_.texture, GL_TEXTURE_CUBE_MAP_POSITIVE_Y, 0);
    const Math::Vector4f down = faceCentre(irradiance_.texture, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, 0);
    EXPECT_GT(up.b, down.b * 1.5f) << "the sky lights upward faces more than the ground";
    const Math::Vector4f sharp = faceCentre(prefilter_.texture, GL_TEXTURE_CUBE_MAP_POSITIVE_Y, 0);
    EXPECT_NEAR(sharp.b, zenith.b, 0.1f * zenith.b) << "roughness 0 reflects the sky itself";
}

TEST_F(Environment, BrdfTableHoldsScaleAndBias) {
    const std::vector<float> table = readBack(brdf_.texture, 32, 32);
    auto at = [&](int u, int v) {
        const std::size_t p = std::size_t(v * 32 + u) * 4;
        return Math::Vector2f(table[p], table[p + 1]);
    };
    // Head-on and smooth: the whole reflectance is F0 (scale 1, bias 0).
    EXPECT_NEAR(at(31, 0).x, 1.0f, 0.05f);
    EXPECT_NEAR(at(31, 0).y, 0.0f, 0.02f);
    for (int v = 0; v < 32; ++v)
        for (int u = 0; u < 32; ++u) {
            ASSERT_TRUE(std::isfinite(at(u, v).x)) << u << "," << v;
            ASSERT_GE(at(u, v).x + at(u, v).y, 0.0f) << u << "," << v;
            ASSERT_LE(at(u, v).x + at(u, v).y, 1.05f) << u << "," << v;
        }
}

TEST_F(Environment, SkyShowsTheToneMappedEnvironment) {
    SkyInputs sky;
    sky.lightingModel = 1;
    sky.projection = glm::perspective(1.0f, 1.0f, 0.1f, 100.0f);
    sky.view = lookAt(Vector3f(0.0f), Vector3f(0, 1, 0), Vector3f(0, 0, -1));  // straight up
    sky.viewportWidth = sky.viewportHeight = kSize;
    sky.useEnvironmentMap = true;
    sky.environmentMap = environment_.texture;
    OpenGLFrameBuffer& gBuffer = *getFrameBuffer("GBuffer");
    drawSky(*getShader("SkyboxColor"), sky, gBuffer, "Lighting");
    const std::vector<float> image =
        readBack(gBuffer.GetColorAttachmentHandleByName("Lighting"), kSize, kSize);
    savePng("sky_environment", kSize, kSize, image);
    const Math::Vector4f zenith =
        faceCentre(environment_.texture, GL_TEXTURE_CUBE_MAP_POSITIVE_Y, 0);
    ASSERT_GT(zenith.b, 0.5f) << "the environment map holds the sky";
    const std::size_t p = std::size_t((kSize / 2) * kSize + kSize / 2) * 4;
    for (int c = 0; c < 3; ++c) {
        const float mapped = std::pow(zenith[c] / (zenith[c] + 1.0f), 1.0f / 2.2f);
        EXPECT_NEAR(image[p + std::size_t(c)], mapped, 0.01f) << "channel " << c;
    }
}

}  // namespace

namespace {

// The compiled-in environment maps are the built-in sky at their sizes, as
// the physically based model loads them (rows flipped to GL's order); RGBE
// keeps about eight bits of mantissa per texel.
TEST(EnvironmentImages, TheCompiledInMapsHoldTheBuiltInSkyAtTheirSizes) {
    const Tumbra::ResourceGroup group;
    struct Map {
        const char* name;
        int width;
    };
    for (const Map& map : {Map{kEnvironmentImageName, 512}, Map{"newport_loft_low.hdr", 64}}) {
        ASSERT_TRUE(group.hasFile(map.name)) << map.name;
        const std::string bytes = group.getString(map.name);
        ASSERT_TRUE(isHdrImage(bytes)) << map.name;
        const DecodedImage image = decodeImage(bytes, true, 3);
        ASSERT_EQ(image.width, map.width) << map.name;
        ASSERT_EQ(image.height, map.width / 2) << map.name;
        const std::vector<float> sky = builtInEnvironmentImage(map.width);
        const auto* texels = static_cast<const float*>(image.pixels.get());
        int wrong = 0;
        for (std::size_t i = 0; i < sky.size(); ++i)
            wrong += std::abs(texels[i] - sky[i]) > 0.01f * std::max(1.0f, sky[i]);
        EXPECT_EQ(wrong, 0) << map.name;
    }
}

}  // namespace
