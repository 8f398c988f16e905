#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/gl_test.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/registries.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

class Registries : public GLTest {};

TEST_F(Registries, GetsOfMissingNamesSayWhatWasAskedAndGiveNull) {
    EXPECT_EQ(getFrameBuffer("F"), nullptr);
    EXPECT_EQ(getShader("S"), nullptr);
    EXPECT_EQ(getShadowMap("M"), nullptr);
    EXPECT_EQ(getTexture("T"), nullptr);
    EXPECT_EQ(getTextureArray("A"), nullptr);
    EXPECT_EQ(getCubemap("C"), nullptr);
    EXPECT_EQ(getUBO("U"), nullptr);
    EXPECT_EQ(getSSBO("B"), nullptr);
    updateSSBO("B", 4, "data");
    bindSSBO("B", 0);
    EXPECT_EQ(streams->warnings(),
              "Failed to get framebuffer: F\nFailed to get shader: S\nFailed to get shadow map: M\n"
              "Failed to get texture: T\nFailed to get texture array: A\n"
              "Failed to get cubemap: C\nFailed to get UBO: U\nFailed to get SSBO: B\n"
              "Failed to get SSBO: B\nFailed to get SSBO: B\n");
}

TEST_F(Registries, CreateStoresAnEmptyRecordUnderTheName) {
    OpenGLFrameBuffer& made = createFrameBuffer("Made");
    EXPECT_EQ(made.name, "undefined");
    EXPECT_EQ(made.handle, 0u);
    made.Create("Made", 2, 2);
    EXPECT_EQ(getFrameBuffer("Made"), &made);
    EXPECT_EQ(&createFrameBuffer("Made"), &made) << "the same entry, emptied";
    EXPECT_EQ(made.handle, 0u);

    createUBO("Uniforms", 64);
    ASSERT_NE(getUBO("Uniforms"), nullptr);
    EXPECT_EQ(bufferSize(getUBO("Uniforms")->buffer), 64);
    createTexture("Plain");
    createCubemap("Sky", 16, GL_LINEAR, GL_LINEAR, GL_RGBA16F, false);
    EXPECT_NE(getCubemap("Sky")->texture, 0u);
    EXPECT_EQ(getTexture("Plain")->texture, 0u);
    EXPECT_EQ(streams->warnings(), "");
}

TEST_F(Registries, ShadowMapsFollowTheCascadeCountAndAreRemadeEachTime) {
    createShadowMaps(64, 3);
    for (const char* name : {"ShadowMap0", "ShadowMap1", "ShadowMap2"}) {
        const OpenGLShadowMap* map = getShadowMap(name);
        ASSERT_NE(map, nullptr) << name;
        EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, map->depthTexture, GL_TEXTURE_WIDTH), 64);
    }
    EXPECT_EQ(renderer().shadowMaps.names(),
              (std::vector<std::string>{"ShadowMap0", "ShadowMap1", "ShadowMap2"}));
    createShadowMaps(32, 2);
    EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, getShadowMap("ShadowMap1")->depthTexture,
                                    GL_TEXTURE_WIDTH),
              32);
    EXPECT_EQ(getShadowMap("ShadowMap2")->framebuffer, 0u) << "released, not remade";
    createShadowMaps(16);
    EXPECT_NE(getShadowMap("ShadowMap4"), nullptr) << "five cascades";
    createShadowMaps(16, 0);
    EXPECT_EQ(getShadowMap("ShadowMap0")->framebuffer, 0u);
    EXPECT_EQ(streams->warnings(), "");
}

TEST_F(Registries, StorageBuffersUpdateOnlyWithBytes) {
    OpenGLSSBO& buffer = createSSBO("Instances");
    EXPECT_EQ(buffer.buffer, 0u);
    updateSSBO("Instances", 0, nullptr);
    EXPECT_EQ(buffer.buffer, 0u) << "neither made nor changed";
    const std::vector<unsigned char> data(96, 1);
    updateSSBO("Instances", 96, data.data());
    EXPECT_EQ(bufferSize(buffer.buffer), 96);
    bindSSBO("Instances", 2);
    GLint bound = 0;
    TestGL::glGetIntegeri_v(GL_SHADER_STORAGE_BUFFER_BINDING, 2, &bound);
    EXPECT_EQ(GLuint(bound), buffer.buffer);
}

TEST_F(Registries, LoadShadersTriesEveryProgramInCreationOrder) {
    createShader("shared", "Good", {"gl_fullscreen_triangle.vert", "gl_solid_color.frag"});
    createShader("shared", "Broken", {"gl_fullscreen_triangle.vert", "no_such.frag"});
    createShader("shared", "AlsoGood", {"gl_fullscreen_triangle.vert", "gl_solid_color.frag"});
    EXPECT_EQ(renderer().shaders.names(), (std::vector<std::string>{"Good", "Broken", "AlsoGood"}));
    EXPECT_EQ(loadShaders(), 1);
    EXPECT_NE(getShader("Good")->program, 0u);
    EXPECT_EQ(getShader("Broken")->program, 0u);
    EXPECT_NE(getShader("AlsoGood")->program, 0u);
    EXPECT_EQ(getShader("Good")->group, "shared");
}

}  // namespace
