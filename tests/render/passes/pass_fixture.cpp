#include "render/passes/pass_fixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "core/context/registry.h"
#include "core/options/option_cache.h"
#include "render/backend/render_target.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/opengl.h"
#include "render/opengl/registries.h"

namespace PassTest {

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
namespace Math = Tumbra::Math;

PFNGLTEXSUBIMAGE2DPROC texSubImage2D() {
    static auto function = reinterpret_cast<PFNGLTEXSUBIMAGE2DPROC>(
        HeadlessGL::Context::getProcAddress("glTexSubImage2D"));
    return function;
}

}  // namespace

Texture::Texture(std::int32_t width, std::int32_t height, GLenum internalFormat, GLenum filter) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), width, height, 0, GL_RGBA, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

Texture::~Texture() {
    glDeleteTextures(1, &texture_);
}

void upload(GLuint texture, std::int32_t width, std::int32_t height, const std::vector<float>& data,
            GLenum format) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    texSubImage2D()(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_FLOAT, data.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

std::vector<float> readBack(GLuint texture, std::int32_t width, std::int32_t height,
                            GLenum format) {
    const std::size_t channels = format == GL_RED ? 1 : 4;
    std::vector<float> data(std::size_t(width) * std::size_t(height) * channels);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    TestGL::glGetTexImage(GL_TEXTURE_2D, 0, format, GL_FLOAT, data.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return data;
}

std::string savePng(const std::string& name, std::int32_t width, std::int32_t height,
                    const std::vector<float>& values, int channels) {
    const std::filesystem::path folder = std::filesystem::path(TUMBRA_TEST_BINARY_DIR) / "passes";
    std::filesystem::create_directories(folder);
    std::vector<unsigned char> bytes;
    for (std::int32_t row = height - 1; row >= 0; --row) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t pixel = std::size_t(row) * std::size_t(width) + std::size_t(x);
            for (int c = 0; c < 3; ++c) {
                const float v =
                    values[pixel * std::size_t(channels) + std::size_t(channels == 1 ? 0 : c)];
                bytes.push_back(
                    static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f));
            }
        }
    }
    const std::string path = (folder / (name + ".png")).string();
    stbi_write_png(path.c_str(), width, height, 3, bytes.data(), width * 3);
    return path;
}

void RendererTest::SetUp() {
    GLTest::SetUp();
    if (!TmGlobals->contains<TmOptionCache>()) TmGlobals->emplace<TmOptionCache>();
}

void RendererTest::TearDown() {
    if (started_) destroy();
    GLTest::TearDown();
}

void RendererTest::start(TmRenderStateComponent::DrawAPI api, std::int32_t width,
                         std::int32_t height) {
    renderState().api = api;
    renderState().viewportWidth = width;
    renderState().viewportHeight = height;
    Tumbra::Renderer3D::Backend::setRenderTargetSize(width, height);
    getHostState() = OpenGLHostState{};
    storeHostFramebufferHandle();
    storeHostInternalFormats(false);
    ASSERT_EQ(init(), 0) << streams->debug();
    started_ = true;
}

GBufferTextures RendererTest::fillGBuffer(const CpuGBuffer& cpu) {
    OpenGLFrameBuffer& gBuffer = *getFrameBuffer("GBuffer");
    GBufferTextures textures = gBufferTexturesOf(gBuffer, renderState());
    upload(textures.color, cpu.width, cpu.height, cpu.color);
    upload(textures.normal, cpu.width, cpu.height, cpu.normal);
    upload(textures.position, cpu.width, cpu.height, cpu.position);
    upload(textures.viewSpacePosition, cpu.width, cpu.height, cpu.viewSpacePosition);
    return textures;
}

}  // namespace PassTest
