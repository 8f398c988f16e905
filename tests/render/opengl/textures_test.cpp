#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "render/gl_test.h"
#include "render/opengl/cubemap.h"
#include "render/opengl/gpu_buffer.h"
#include "render/opengl/interface_texture.h"
#include "render/opengl/shader.h"
#include "render/opengl/shadow_map.h"
#include "render/opengl/texture.h"
#include "render/opengl/texture_array.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

class Textures : public GLTest {};

TEST_F(Textures, ImagesKeepTheirChannelsAsBytesOrHalfFloats) {
    struct Case {
        std::string file;
        GLenum internalFormat;
        int width, height, channels;
    };
    const std::vector<Case> cases = {{"grey_4x2.png", GL_R8, 4, 2, 1},
                                     {"rgba_32_green.png", GL_RGBA8, 32, 32, 4},
                                     {"rgb_2x2.hdr", GL_RGB16F, 2, 2, 3}};
    for (const Case& c : cases) {
        OpenGLTexture texture;
        texture.CreateFromResource(c.file, fixtureGroup());
        EXPECT_EQ(texture.internalFormat, c.internalFormat) << c.file;
        EXPECT_EQ(texture.channelCount, c.channels) << c.file;
        EXPECT_EQ(texture.width, c.width) << c.file;
        EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, texture.texture, GL_TEXTURE_INTERNAL_FORMAT),
                  GLint(c.internalFormat))
            << c.file;
        EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, texture.texture, GL_TEXTURE_HEIGHT),
                  c.height)
            << c.file;
        texture.Reset();
        EXPECT_EQ(texture.texture, 0u);
        EXPECT_EQ(texture.width, 0);
    }
    EXPECT_EQ(streams->debug(), "");
}

TEST_F(Textures, ImagesAreFlippedSoTheFilesFirstRowIsTheTop) {
    OpenGLTexture texture;
    texture.CreateFromResource("grey_4x2.png", fixtureGroup());
    GLint bound = 0, alignment = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(GLuint(bound), texture.texture) << "the texture stays bound";
    EXPECT_EQ(alignment, 1);
    std::vector<unsigned char> texels(8);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    TestGL::glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
    // Row 0 of the texture is the bottom: the file's last (black) row.
    EXPECT_EQ(texels, (std::vector<unsigned char>{0, 0, 0, 0, 255, 255, 255, 255}));
    texture.Reset();
}

TEST_F(Textures, UndecodableImagesLeaveNoTextureAndSayWhich) {
    for (const char* file : {"broken.png", "broken.hdr", "no_such_image.png"}) {
        OpenGLTexture texture;
        texture.CreateFromResource(file, fixtureGroup());
        EXPECT_EQ(texture.texture, 0u) << file;
    }
    EXPECT_EQ(streams->debug(), "Failed to load LDR image: broken.png\n"
                                "Failed to load HDR image: broken.hdr\n"
                                "Failed to load LDR image: no_such_image.png\n");
}

TEST_F(Textures, CreateUploadsLevelZeroWithTheGivenParameters) {
    const std::vector<unsigned char> texels = {10, 20, 30, 40, 50, 60, 70, 80};
    OpenGLTexture texture;
    texture.Create(2, 2, GL_RG8, GL_RG, GL_UNSIGNED_BYTE, GL_NEAREST, GL_LINEAR, GL_REPEAT,
                   texels.data());
    EXPECT_EQ(texture.channelCount, 2);
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    glBindTexture(GL_TEXTURE_2D, texture.texture);
    GLint magnification = 0, wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magnification);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap);
    EXPECT_EQ(magnification, GL_LINEAR);
    EXPECT_EQ(wrap, GL_REPEAT);
    std::vector<unsigned char> read(8);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    TestGL::glGetTexImage(GL_TEXTURE_2D, 0, GL_RG, GL_UNSIGNED_BYTE, read.data());
    EXPECT_EQ(read, texels);
    texture.Reset();
}

TEST_F(Textures, ArraysSkipImagesOfAnotherSize) {
    OpenGLTextureArray array;
    array.CreateFromResources(
        {"rgba_64_red.png", "rgba_32_green.png", "broken.png", "rgba_64_blue.png"}, GL_LINEAR,
        GL_LINEAR, GL_CLAMP_TO_EDGE, fixtureGroup());
    EXPECT_EQ(array.layerCount, 2u);
    EXPECT_EQ(array.width, 64u);
    EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D_ARRAY, array.texture, GL_TEXTURE_DEPTH), 2);
    EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D_ARRAY, array.texture, GL_TEXTURE_INTERNAL_FORMAT),
              GL_RGBA8);
    EXPECT_EQ(streams->debug(),
              "OpenGLTextureArray failed to load rgba_32_green.png because it does not match "
              "size of the dimensions of the first image\n"
              "Failed to load OpenGLTextureArray image: broken.png\n");
    std::vector<unsigned char> texels(64 * 64 * 4 * 2);
    glBindTexture(GL_TEXTURE_2D_ARRAY, array.texture);
    TestGL::glGetTexImage(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels[0], 255) << "layer 0 red";
    EXPECT_EQ(texels[64 * 64 * 4 + 2], 255) << "layer 1 blue";
    array.Reset();
    EXPECT_EQ(array.layerCount, 0u);
    array.CreateFromResources({}, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, fixtureGroup());
    EXPECT_EQ(array.texture, 0u);
}

TEST_F(Textures, CubeMapsAllocateAFullMipmapChainOrOneLevel) {
    struct Case {
        std::uint32_t size;
        bool mipmaps;
        GLint levels;
    };
    for (const Case& c : {Case{512, true, 10}, Case{128, true, 8}, Case{32, false, 1}}) {
        OpenGLCubemap cubemap;
        cubemap.AllocateStorage(c.size, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_RGBA16F, c.mipmaps);
        glBindTexture(GL_TEXTURE_CUBE_MAP, cubemap.texture);
        GLint levels = 0, maxLevel = 0, wrapR = 0;
        glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_IMMUTABLE_LEVELS, &levels);
        glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, &maxLevel);
        glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, &wrapR);
        EXPECT_EQ(levels, c.levels) << c.size;
        EXPECT_EQ(maxLevel, c.levels - 1) << c.size;
        EXPECT_EQ(wrapR, GL_CLAMP_TO_EDGE);
        EXPECT_EQ(textureLevelParameter(GL_TEXTURE_CUBE_MAP, cubemap.texture, GL_TEXTURE_WIDTH),
                  GLint(c.size));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_CUBE_MAP_SEAMLESS));
        cubemap.Reset();
    }
    EXPECT_EQ(mipmapLevelCount(1), 1u);

    OpenGLCubemap filtered;
    filtered.GenerateMipmaps();  // nothing to do without a texture
    filtered.AllocateStorage(16, GL_NEAREST, GL_NEAREST, GL_RGBA16F, true);
    filtered.GenerateMipmaps();
    glBindTexture(GL_TEXTURE_CUBE_MAP, filtered.texture);
    GLint minification = 0, magnification = 0;
    glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, &minification);
    glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, &magnification);
    EXPECT_EQ(minification, GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(magnification, GL_LINEAR);
    filtered.Reset();
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

TEST_F(Textures, ShadowMapsAreCompleteSixteenBitDepthTargets) {
    OpenGLShadowMap shadowMap;
    shadowMap.Create(256);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(
        textureLevelParameter(GL_TEXTURE_2D, shadowMap.depthTexture, GL_TEXTURE_INTERNAL_FORMAT),
        GL_DEPTH_COMPONENT16);
    EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, shadowMap.depthTexture, GL_TEXTURE_WIDTH), 256);
    shadowMap.Bind();
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    GLint drawBuffer = -1;
    glGetIntegerv(GL_DRAW_BUFFER0, &drawBuffer);
    EXPECT_EQ(drawBuffer, GL_NONE);
    shadowMap.Create(128);  // replaces the objects
    EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, shadowMap.depthTexture, GL_TEXTURE_WIDTH), 128);
    shadowMap.Reset();
    EXPECT_EQ(shadowMap.framebuffer, 0u);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

std::vector<unsigned char> bufferBytes(GLuint buffer, std::size_t count) {
    std::vector<unsigned char> bytes(count);
    TestGL::glGetNamedBufferSubData(buffer, 0, GLsizeiptr(count), bytes.data());
    return bytes;
}

TEST_F(Textures, StorageBuffersGrowOnlyAndUploadWhatTheyAreGiven) {
    OpenGLSSBO buffer;
    buffer.Update(0, nullptr);
    ASSERT_NE(buffer.buffer, 0u) << "made on first use";
    EXPECT_TRUE(TestGL::glIsBuffer(buffer.buffer));
    EXPECT_EQ(bufferSize(buffer.buffer), 0);

    std::vector<unsigned char> large(4000, 7), small(1000, 9);
    buffer.Update(4000, large.data());
    buffer.Update(1000, small.data());
    EXPECT_EQ(buffer.capacity, 4000);
    EXPECT_EQ(bufferSize(buffer.buffer), 4000);
    EXPECT_EQ(bufferBytes(buffer.buffer, 1000), small);

    buffer.Bind(3);
    GLint bound = 0;
    TestGL::glGetIntegeri_v(GL_SHADER_STORAGE_BUFFER_BINDING, 3, &bound);
    EXPECT_EQ(GLuint(bound), buffer.buffer);
    buffer.Reset();
    EXPECT_EQ(buffer.buffer, 0u);
    EXPECT_EQ(buffer.capacity, 0);
}

TEST_F(Textures, UniformBuffersRefuseMoreThanABlockHolds) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &limit);
    OpenGLUBO buffer;
    buffer.Create(16);
    const float values[4] = {1, 2, 3, 4};
    buffer.Update(values);
    std::vector<unsigned char> big(std::size_t(limit) + 4, 0xff);
    buffer.UpdateSubData(big.data(), std::int64_t(big.size()));
    EXPECT_EQ(streams->debug(),
              "UBO::UpdateSubData() failed because " + std::to_string(big.size()) +
                  " exceeds max GL_MAX_UNIFORM_BLOCK_SIZE of " + std::to_string(limit) + "\n");
    float read[4] = {};
    TestGL::glGetNamedBufferSubData(buffer.buffer, 0, sizeof(read), read);
    EXPECT_EQ(std::memcmp(read, values, sizeof(read)), 0) << "left as it was";

    OpenGLShader shader("shared", {"position.vert", "uniform_block.frag"});
    ASSERT_EQ(shader.Load(fixtureGroup()), 0) << streams->debug();
    buffer.Bind(shader, "Values");
    const GLuint index = glGetUniformBlockIndex(shader.program, "Values");
    GLint binding = -1, bound = 0;
    TestGL::glGetActiveUniformBlockiv(shader.program, index, GL_UNIFORM_BLOCK_BINDING, &binding);
    TestGL::glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, index, &bound);
    EXPECT_EQ(GLuint(binding), index);
    EXPECT_EQ(GLuint(bound), buffer.buffer);
    buffer.BindExplict(5);
    TestGL::glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 5, &bound);
    EXPECT_EQ(GLuint(bound), buffer.buffer);
    shader.Reset();
    buffer.Reset();
}

TEST_F(Textures, InterfaceTexturesKeepTheBindingBefore) {
    GLuint before = 0;
    glGenTextures(1, &before);
    glBindTexture(GL_TEXTURE_2D, before);
    const std::vector<unsigned char> pixels = {255, 0, 0,   255, 0, 255, 0, 255,
                                               0,   0, 255, 255, 9, 9,   9, 9};
    GLuint made = 0;
    EXPECT_TRUE(ImGui_ImplOpenGL3_LoadTextureFromMemory(pixels.data(), 2, 2, &made));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), before);
    EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, made, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA8);
    std::vector<unsigned char> read(16);
    glBindTexture(GL_TEXTURE_2D, made);
    TestGL::glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    EXPECT_EQ(read, pixels);
    EXPECT_TRUE(ImGui_ImplOpenGL3_DeleteTexture(made));
    EXPECT_FALSE(TestGL::glIsTexture(made));
    glDeleteTextures(1, &before);
}

}  // namespace
