#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"
#include "core/resources/embedded_files.h"
#include "render/backend/outline_offsets.h"
#include "render/backend/raytracing/blue_noise.h"
#include "render/backend/render_target.h"
#include "render/gl_test.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_names.h"
#include "render/opengl/opengl.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/registries.h"

namespace {

using namespace Tumbra::Renderer3D;
using namespace Tumbra::Renderer3D::OpenGL;
using DrawAPI = TmRenderStateComponent::DrawAPI;

/// A colour attachment as GL has it: name, internal format, filter, attached.
struct Attachment {
    std::string name;
    GLenum format;
    GLenum filter;
    bool attached;
    friend bool operator==(const Attachment&, const Attachment&) = default;
};

std::ostream& operator<<(std::ostream& out, const Attachment& a) {
    return out << a.name << " " << internalFormatToString(a.format) << " filter " << a.filter
               << (a.attached ? " attached" : " detached");
}

/// A framebuffer as GL has it.
struct Made {
    std::string name;
    std::vector<Attachment> attachments;
    GLenum depth;  ///< 0 for none
    friend bool operator==(const Made&, const Made&) = default;
};

std::ostream& operator<<(std::ostream& out, const Made& m) {
    out << m.name << " [";
    for (const Attachment& a : m.attachments) out << a << "; ";
    return out << "] depth " << internalFormatToString(m.depth);
}

class StartUp : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        getHostState() = OpenGLHostState{};
        Backend::setRenderTargetSize(1, 1);
    }

    void TearDown() override {
        if (context) destroy();
        GLTest::TearDown();
    }

    /// Records the host's framebuffer (bound now) and starts with the API.
    int start(DrawAPI api) {
        renderState().api = api;
        storeHostFramebufferHandle();
        storeHostInternalFormats(false);
        return init();
    }

    Made made(const std::string& name) {
        OpenGLFrameBuffer* frameBuffer = renderer().frameBuffers.find(name);
        if (!frameBuffer) return {name + " missing", {}, 0};
        Made result{frameBuffer->name, {}, 0};
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer->handle);
        for (const OpenGLColorAttachment& a : frameBuffer->colorAttachments) {
            GLint filter = 0;
            glBindTexture(GL_TEXTURE_2D, a.texture);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
            result.attachments.push_back({a.name,
                                          GLenum(textureLevelParameter(GL_TEXTURE_2D, a.texture,
                                                                       GL_TEXTURE_INTERNAL_FORMAT)),
                                          GLenum(filter), a.attachmentPoint != kNotAttached});
        }
        if (frameBuffer->depthAttachment != 0)
            result.depth = GLenum(textureLevelParameter(GL_TEXTURE_2D, frameBuffer->depthAttachment,
                                                        GL_TEXTURE_INTERNAL_FORMAT));
        return result;
    }

    std::vector<std::string> programsMissingAProgram() {
        std::vector<std::string> missing;
        renderer().shaders.forEach([&](const std::string& name, const OpenGLShader& shader) {
            if (shader.program == 0) missing.push_back(name);
        });
        return missing;
    }
};

/// The shared framebuffers with the depth format d (0 for framebuffer 0's
/// rules), the host's colour format c, and Ghosting's depth g.
std::vector<Made> sharedFrameBuffers(GLenum c, GLenum d, GLenum g) {
    return {
        {"Blur", {{"ColorA", GL_RGBA8, GL_LINEAR, true}, {"ColorB", GL_RGBA8, GL_LINEAR, true}}, 0},
        {"FinalImage", {{"PostProcessed", c, GL_NEAREST, true}}, 0},
        {"GBuffer",
         {{"Color", GL_RGBA16F, GL_NEAREST, true},
          {"Normal", GL_RGBA16F, GL_NEAREST, true},
          {"Position", GL_RGBA16F, GL_NEAREST, true},
          {"ViewSpacePosition", GL_RGBA32F, GL_NEAREST, true},
          {"KinematicMask", GL_R8, GL_NEAREST, true},
          {"Lighting", GL_RGBA16F, GL_NEAREST, true}},
         d},
        {"DepthPeeling",
         {{"Color", GL_RGBA8, GL_NEAREST, true},
          {"ViewspaceDepth", GL_R32F, GL_NEAREST, true},
          {"ViewspaceDepthPrevious", GL_R32F, GL_NEAREST, true},
          {"Composite", GL_RGBA8, GL_NEAREST, true}},
         d},
        {"Ghosting", {{"Color", GL_RGBA8, GL_NEAREST, true}}, g},
        {"HostCopy", {}, d},
        {"Intermediate", {{"R32F", GL_R32F, GL_NEAREST, true}}, 0},
        {"Outline", {{"Mask", GL_R8, GL_NEAREST, false}}, 0},
        {"TileData",
         {{"ShadowTileMean", GL_R32F, GL_LINEAR, true},
          {"SSAOTileMean", GL_R32F, GL_LINEAR, true},
          {"GeometryMask", GL_R8, GL_LINEAR, true}},
         0},
    };
}

const std::vector<std::string> kSharedFrameBufferNames = {"Blur",         "FinalImage", "GBuffer",
                                                          "DepthPeeling", "Ghosting",   "HostCopy",
                                                          "Intermediate", "Outline",    "TileData"};

std::vector<std::string> withShared(std::vector<std::string> names) {
    names.insert(names.end(), kSharedFrameBufferNames.begin(), kSharedFrameBufferNames.end());
    return names;
}

const std::vector<std::string> kSharedPrograms = {"BlurBlit",
                                                  "BlurSimple",
                                                  "Brdf",
                                                  "CascadedDepth",
                                                  "DepthPeelingLayerComposite",
                                                  "DepthPeelingFinalComposite",
                                                  "GeometryShaded",
                                                  "Ghosting",
                                                  "GhostingComposite",
                                                  "HdrIrradiance",
                                                  "HdrPrefilter",
                                                  "HdrToCubemap",
                                                  "ImmediateLines",
                                                  "LightingPBR",
                                                  "LightingMatcap",
                                                  "LightingPhong",
                                                  "Limits",
                                                  "Outline",
                                                  "PostProcessing",
                                                  "ShadowCSM",
                                                  "SkyboxColor",
                                                  "SkyboxComposite",
                                                  "SolidColorFullscreenQuad"};

std::vector<std::string> withSharedPrograms(std::vector<std::string> names) {
    names.insert(names.end(), kSharedPrograms.begin(), kSharedPrograms.end());
    return names;
}

TEST_F(StartUp, OpenGL4MakesItsPairTheSharedTargetsTheSixStorageBuffersAndTheTextures) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ASSERT_EQ(start(DrawAPI::kOpenGL4), 0) << streams->debug();
    EXPECT_TRUE(isInitialised());
    const GLenum host = getHostState().hostColorInternalFormat;
    ASSERT_TRUE(host == GL_SRGB8_ALPHA8 || host == GL_RGBA8) << internalFormatToString(host);

    EXPECT_EQ(renderer().frameBuffers.names(), withShared({"Shadow", "SSAO"}));
    EXPECT_EQ(made("Shadow"), (Made{"Shadow",
                                    {{"Shadow", GL_R32F, GL_NEAREST, true},
                                     {"DenoiseIntermediate", GL_R32F, GL_NEAREST, true}},
                                    0}));
    EXPECT_EQ(made("SSAO"), (Made{"SSAO",
                                  {{"SSAO", GL_R32F, GL_NEAREST, true},
                                   {"DenoiseHorizontal", GL_R32F, GL_NEAREST, true},
                                   {"DenoiseVertical", GL_R32F, GL_NEAREST, true}},
                                  0}));
    // Framebuffer 0: the renderer's own depth format, and no depth for Ghosting.
    for (const Made& expected : sharedFrameBuffers(host, GL_DEPTH24_STENCIL8, 0))
        EXPECT_EQ(made(expected.name), expected);
    const OpenGLFrameBuffer& gBuffer = *getFrameBuffer("GBuffer");
    EXPECT_EQ(gBuffer.width, 1);
    EXPECT_EQ(gBuffer.height, 1);

    EXPECT_EQ(renderer().storageBuffers.names(),
              (std::vector<std::string>{"InstanceData", "RaytracingMeshesBvh",
                                        "RaytracingPrimtiveInstances", "RaytracingTriangleData",
                                        "RaytracingSceneBvh", "RayCountBuffer"}));
    renderer().storageBuffers.forEach([](const std::string& name, const OpenGLSSBO& buffer) {
        EXPECT_EQ(buffer.buffer, 0u) << name;
        EXPECT_EQ(buffer.capacity, 0) << name;
    });

    EXPECT_EQ(renderer().shaders.names(),
              withSharedPrograms({"DebugColor", "GeometryWireframe", "GeometryTileCulling",
                                  "ImmediateFilled", "ImmediateFilledDepthPeelingColor",
                                  "ShadowDenoiser", "ShadowRayTrace", "ShadowComputeSampleCount",
                                  "ShadowTileCulling", "SSAO", "SSAODenoise", "SSAOTileCulling"}));
    EXPECT_EQ(programsMissingAProgram(), std::vector<std::string>{});
    EXPECT_EQ(
        getShader("ImmediateFilledDepthPeelingColor")->sources,
        (std::vector<std::string>{"gl4_immediate_filled.vert", "gl4_depth_peeling_color.frag"}));
    EXPECT_EQ(getShader("LightingPBR")->group, "shared");
    EXPECT_EQ(getShader("SSAO")->group, "opengl4");

    EXPECT_NE(renderer().fixedVertexArrays.fullscreenTriangleVAO, 0u);
    EXPECT_NE(renderer().fixedVertexArrays.immediateVAO, 0u);
    EXPECT_NE(renderer().fixedVertexArrays.instanceVBO, 0u);
    EXPECT_EQ(streams->warnings(), "") << "every configured framebuffer is complete";
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

TEST_F(StartUp, MakesTheTexturesAndCubeMapsWithTheirFormats) {
    ASSERT_EQ(start(DrawAPI::kOpenGL4), 0) << streams->debug();
    const OpenGLTextureArray& matcaps = *getTextureArray("MatcapArray");
    EXPECT_EQ(matcaps.layerCount, 32u);
    EXPECT_EQ(matcaps.width, 256u);

    const OpenGLTexture& offsets = *getTexture("OutlineOffsets");
    EXPECT_EQ(offsets.internalFormat, GLenum(GL_RG8I));
    EXPECT_EQ(offsets.width, 128);
    std::vector<std::int8_t> packed(128 * 128 * 2);
    glBindTexture(GL_TEXTURE_2D, offsets.texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    TestGL::glGetTexImage(GL_TEXTURE_2D, 0, GL_RG_INTEGER, GL_BYTE, packed.data());
    EXPECT_EQ(packed, Backend::getPackedOutlineOffsetData());

    // Each blue-noise value v becomes the byte v x 255 + 0.5, clamped and truncated.
    const OpenGLTexture& blueNoise = *getTexture("BlueNoise");
    EXPECT_EQ(blueNoise.internalFormat, GLenum(GL_RG8));
    std::vector<std::uint8_t> bytes(64 * 64 * 2);
    glBindTexture(GL_TEXTURE_2D, blueNoise.texture);
    TestGL::glGetTexImage(GL_TEXTURE_2D, 0, GL_RG, GL_UNSIGNED_BYTE, bytes.data());
    const std::vector<float> values = Raytracing::Get64x64BlueNoise();
    ASSERT_EQ(values.size(), bytes.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(bytes[i], std::uint8_t(values[i] * 255.0f + 0.5f)) << "texel " << i / 2;
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_REPEAT);

    const OpenGLTexture& blueNoise256 = *getTexture("BlueNoise256");
    EXPECT_EQ(blueNoise256.width, 256);
    EXPECT_EQ(blueNoise256.height, 256);
    EXPECT_EQ(blueNoise256.internalFormat, GLenum(GL_R8));
    EXPECT_EQ(getTexture("BrdfLUT")->internalFormat, GLenum(GL_RGBA16F));
    EXPECT_EQ(getTexture("BrdfLUT")->width, 512);

    struct CubeCase {
        const char* name;
        GLint size, levels;
    };
    for (const CubeCase& c : {CubeCase{"EnvironmentMap", 512, 10}, CubeCase{"PrefilterMap", 128, 8},
                              CubeCase{"IrradianceMap", 32, 1}}) {
        const OpenGLCubemap& cube = *getCubemap(c.name);
        GLint levels = 0;
        glBindTexture(GL_TEXTURE_CUBE_MAP, cube.texture);
        glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_IMMUTABLE_LEVELS, &levels);
        EXPECT_EQ(levels, c.levels) << c.name;
        EXPECT_EQ(textureLevelParameter(GL_TEXTURE_CUBE_MAP, cube.texture, GL_TEXTURE_WIDTH),
                  c.size)
            << c.name;
        EXPECT_EQ(
            textureLevelParameter(GL_TEXTURE_CUBE_MAP, cube.texture, GL_TEXTURE_INTERNAL_FORMAT),
            GL_RGBA16F)
            << c.name;
    }
    EXPECT_EQ(streams->debug(), "");
}

TEST_F(StartUp, WebGL2MakesOneAttachmentTargetsAndNoStorageBuffers) {
    ASSERT_EQ(start(DrawAPI::kWebGL2), 0) << streams->debug();
    EXPECT_EQ(renderer().frameBuffers.names(), withShared({"Shadow", "SSAO"}));
    EXPECT_EQ(made("Shadow"), (Made{"Shadow", {{"Shadow", GL_R32F, GL_NEAREST, false}}, 0}))
        << "not configured";
    EXPECT_EQ(made("SSAO"), (Made{"SSAO", {{"SSAO", GL_R32F, GL_NEAREST, true}}, 0}));
    EXPECT_EQ(renderer().storageBuffers.size(), 0u);
    EXPECT_EQ(renderer().shaders.names(),
              withSharedPrograms(
                  {"DebugColor", "GeometryWireframe", "ImmediateFilled", "SSAO", "SSAOBlur"}));
    EXPECT_EQ(getShader("SSAO")->group, "webgl2");
    EXPECT_EQ(programsMissingAProgram(), std::vector<std::string>{});
}

TEST_F(StartUp, AnotherAPIMakesOnlyTheSharedTargetsAndPrograms) {
    ASSERT_EQ(start(DrawAPI::kNone), 0) << streams->debug();
    EXPECT_EQ(renderer().frameBuffers.names(), kSharedFrameBufferNames);
    EXPECT_EQ(renderer().shaders.names(), kSharedPrograms);
    EXPECT_EQ(renderer().storageBuffers.size(), 0u);
}

// A host with its own framebuffer: its depth format everywhere, Ghosting
// included, and its colour format for the final image.
TEST_F(StartUp, TheHostsOwnFramebufferLendsItsFormats) {
    HostFramebuffer host(32, 32, GL_RGBA16F, GL_DEPTH32F_STENCIL8,
                         HostFramebuffer::Storage::kTextures);
    ASSERT_EQ(start(DrawAPI::kOpenGL4), 0) << streams->debug();
    EXPECT_EQ(getHostState().hostFramebuffer, host.handle());
    for (const Made& expected :
         sharedFrameBuffers(GL_RGBA16F, GL_DEPTH32F_STENCIL8, GL_DEPTH32F_STENCIL8))
        EXPECT_EQ(made(expected.name), expected);
}

TEST_F(StartUp, SizesTargetsByTheRenderTargetAndTheTileCounts) {
    Backend::setRenderTargetSize(100, 70);
    ASSERT_EQ(start(DrawAPI::kOpenGL4), 0) << streams->debug();
    EXPECT_EQ(getFrameBuffer("GBuffer")->width, 100);
    EXPECT_EQ(getFrameBuffer("SSAO")->height, 70);
    EXPECT_EQ(getFrameBuffer("TileData")->width, 4);
    EXPECT_EQ(getFrameBuffer("TileData")->height, 3);
    EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D,
                                    getFrameBuffer("TileData")->colorAttachments[0].texture,
                                    GL_TEXTURE_WIDTH),
              4);
}

TEST_F(StartUp, ErrorsTheHostLeftAreWrittenAndCleared) {
    glBindVertexArray(99999);  // GL_INVALID_OPERATION
    ASSERT_EQ(start(DrawAPI::kNone), 0);
    EXPECT_EQ(streams->debug(), "\nHost application GL Error: 1282\n");
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

TEST_F(StartUp, AProgramThatDoesNotBuildFailsStartUpAfterTryingAll) {
    // The library's files without one fragment source.
    static std::vector<Tumbra::Embedded::File> files;
    for (const Tumbra::Embedded::File& file : Tumbra::Embedded::files())
        if (file.nameView() != "gl_brdf.frag") files.push_back(file);
    const bool hadGroup = TmGlobals->erase<Tumbra::ResourceGroup>();
    TmGlobals->emplace<Tumbra::ResourceGroup>(files);

    EXPECT_EQ(start(DrawAPI::kOpenGL4), 1);
    EXPECT_FALSE(isInitialised());
    EXPECT_EQ(programsMissingAProgram(), std::vector<std::string>{"Brdf"});
    EXPECT_EQ(streams->debug(), "Failed to load shader. Resource not found: gl_brdf.frag\n");
    EXPECT_EQ(renderer().storageBuffers.size(), 0u);
    EXPECT_EQ(getTexture("BlueNoise"), nullptr);
    EXPECT_EQ(streams->warnings(), "Failed to get texture: BlueNoise\n");
    EXPECT_EQ(renderer().fixedVertexArrays.immediateVAO, 0u);

    TmGlobals->erase<Tumbra::ResourceGroup>();
    if (hadGroup) TmGlobals->emplace<Tumbra::ResourceGroup>();
}

TEST_F(StartUp, DestroyReleasesEverythingAndStartUpCanRunAgain) {
    ASSERT_EQ(start(DrawAPI::kOpenGL4), 0) << streams->debug();
    const GLuint gBuffer = getFrameBuffer("GBuffer")->handle;
    const GLuint program = getShader("LightingPBR")->program;
    const GLuint environment = getCubemap("EnvironmentMap")->texture;
    glEnable(GL_DEBUG_OUTPUT);
    updateSSBO("InstanceData", 16, "0123456789abcdef");
    uploadLines(std::vector<LineVertex>(2));
    createShadowMaps(16, 1);
    const GLuint storage = getSSBO("InstanceData")->buffer;
    const GLuint lines = renderer().fixedVertexArrays.linesVBO;
    const GLuint shadowMap = getShadowMap("ShadowMap0")->framebuffer;

    EXPECT_EQ(destroy(), 0);
    EXPECT_FALSE(isInitialised());
    EXPECT_FALSE(glIsEnabled(GL_DEBUG_OUTPUT));
    EXPECT_FALSE(TestGL::glIsFramebuffer(gBuffer));
    EXPECT_FALSE(glIsProgram(program));
    EXPECT_FALSE(TestGL::glIsTexture(environment));
    EXPECT_FALSE(TestGL::glIsBuffer(storage));
    EXPECT_FALSE(TestGL::glIsBuffer(lines));
    EXPECT_FALSE(TestGL::glIsFramebuffer(shadowMap));
    // The entries went with the renderer: the next one starts empty.
    EXPECT_EQ(renderer().frameBuffers.size(), 0u);
    EXPECT_EQ(renderer().storageBuffers.size(), 0u);
    EXPECT_EQ(renderer().shadowMaps.size(), 0u);
    const FixedVertexArrays& fixed = renderer().fixedVertexArrays;
    for (GLuint handle : {fixed.immediateVAO, fixed.instanceVBO, fixed.linesVAO, fixed.linesVBO,
                          fixed.gridVAO, fixed.gridVBO, fixed.fullscreenTriangleVAO})
        EXPECT_EQ(handle, 0u);

    ASSERT_EQ(start(DrawAPI::kOpenGL4), 0) << streams->debug();
    EXPECT_TRUE(TestGL::glIsFramebuffer(getFrameBuffer("GBuffer")->handle));
    EXPECT_NE(getShader("LightingPBR")->program, 0u);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

TEST(StartUpBytes, UnitFloatsRoundToBytesWithinTheirRange) {
    EXPECT_EQ(unitFloatsToBytes({-0.5f, 0.0f, 0.001f, 0.5f, 0.998f, 1.0f, 2.0f}),
              (std::vector<std::uint8_t>{0, 0, 0, 128, 254, 255, 255}));
}

TEST(OutlineOffsets, AreRingsOfEachThicknessWithoutTheOrigin) {
    EXPECT_EQ(Backend::getOutlineOffsetsCount(1), 8);
    EXPECT_EQ(Backend::getOutlineOffsetsCount(0), 8);
    EXPECT_EQ(Backend::getOutlineOffsetsCount(25), Backend::getOutlineOffsetsCount(20));
    const std::vector<std::int8_t>& packed = Backend::getPackedOutlineOffsetData();
    ASSERT_EQ(packed.size(), 128u * 128u * 2u);
    for (int t = 1; t <= 20; ++t) {
        const int count = Backend::getOutlineOffsetsCount(t);
        ASSERT_LE(count, 128) << t;
        for (int row = 0; row < 128; ++row) {
            const std::size_t texel = std::size_t(row * 128 + (t - 1)) * 2;
            const int x = packed[texel], y = packed[texel + 1];
            if (row >= count) {
                EXPECT_EQ(x * x + y * y, 0) << "t " << t << " row " << row;
                continue;
            }
            EXPECT_NE(x * x + y * y, 0) << "t " << t << " row " << row;
            EXPECT_EQ(std::lround(std::hypot(x, y)), t) << "t " << t << " row " << row;
        }
    }
}

TEST(BlueNoise, RanksEveryTexelOnceAndSpreadsThem) {
    const std::vector<float> tile = Raytracing::makeBlueNoise(32, 9);
    std::vector<float> sorted = tile;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i], float(i) / 1024.0f);
    // The darkest tenth is spread out: no two of its texels are neighbours.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (tile[std::size_t(y * 32 + x)] >= 0.1f) continue;
            const float right = tile[std::size_t(y * 32 + (x + 1) % 32)];
            const float below = tile[std::size_t(((y + 1) % 32) * 32 + x)];
            EXPECT_FALSE(right < 0.1f || below < 0.1f) << x << ", " << y;
        }
    EXPECT_EQ(Raytracing::makeBlueNoise(32, 9), tile);
    EXPECT_EQ(Raytracing::Get64x64BlueNoise().size(), 8192u);
}

// No GL context at all: start-up refuses and creates nothing.
TEST(StartUpWithoutContext, SaysSoAndFails) {
    std::ostringstream log;
    StreamCapture streams;
    Tumbra::setLoggingOutStream(&log);
    EXPECT_EQ(init(), 1);
    EXPECT_EQ(streams.warnings(), "OpenGL library not loaded!\n");
    EXPECT_NE(log.str().find("[warning] No OpenGL context found\n"), std::string::npos)
        << log.str();
    EXPECT_EQ(renderer().frameBuffers.size(), 0u);
    EXPECT_EQ(renderer().shaders.size(), 0u);
    EXPECT_FALSE(isInitialised());
    EXPECT_EQ(Tumbra::Logging::destroy(), TmStatus::kSuccess);
    Tumbra::setLoggingOutStream(&std::cout);
}

}  // namespace
