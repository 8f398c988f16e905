#include "render/gl_test.h"

#include <iostream>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/logging/output_streams.h"
#include "render/opengl/opengl_renderer.h"

extern "C" const Tumbra::Embedded::File tumbra_fixture_render_files[];
extern "C" const std::size_t tumbra_fixture_render_file_count;

Tumbra::ResourceGroup fixtureGroup() {
    return Tumbra::ResourceGroup({tumbra_fixture_render_files, tumbra_fixture_render_file_count});
}

TmRenderStateComponent& renderState() {
    if (!TmGlobals->contains<TmRenderStateComponent>())
        TmGlobals->emplace<TmRenderStateComponent>();
    return TmGlobals->get<TmRenderStateComponent>();
}

StreamCapture::StreamCapture() {
    Tumbra::setLoggingErrorStream(&warnings_);
    Tumbra::setDebugStream(&debug_);
}

StreamCapture::~StreamCapture() {
    Tumbra::setLoggingErrorStream(&std::cerr);
    Tumbra::setDebugStream(nullptr);
}

void StreamCapture::clear() {
    warnings_.str({});
    debug_.str({});
}

void GLTest::SetUp() {
    HeadlessGL::Creation creation = HeadlessGL::Context::create(contextSettings());
    if (creation.noDevice)
        GTEST_SKIP() << "No EGL device for an OpenGL context: " << creation.error;
    ASSERT_TRUE(creation.context) << creation.error;
    context = std::move(creation.context);
    ASSERT_TRUE(Tumbra::Renderer3D::OpenGL::loadFunctions());
    ASSERT_TRUE(TestGL::load());
    renderState();
    streams = std::make_unique<StreamCapture>();
}

void GLTest::TearDown() {
    streams.reset();
    // What a test left in the renderer goes with the context it was made in.
    if (context) Tumbra::Renderer3D::OpenGL::releaseRenderer();
    context.reset();
}

std::vector<GLenum> GLTest::drainErrors() {
    std::vector<GLenum> errors;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        errors.push_back(error);
    return errors;
}

std::array<unsigned char, 4> GLTest::pixel(GLint x, GLint y) {
    std::array<unsigned char, 4> rgba{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

GLint GLTest::textureLevelParameter(GLenum target, GLuint texture, GLenum name, GLint level) {
    GLint value = 0;
    glBindTexture(target, texture);
    glGetTexLevelParameteriv(target == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_CUBE_MAP_POSITIVE_X
                                                           : target,
                             level, name, &value);
    glBindTexture(target, 0);
    return value;
}

GLint GLTest::bufferSize(GLuint buffer) {
    GLint size = 0;
    TestGL::glGetNamedBufferParameteriv(buffer, GL_BUFFER_SIZE, &size);
    return size;
}

GLint GLTest::attachmentParameter(GLenum point, GLenum name) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, point, name, &value);
    return value;
}

HostFramebuffer::HostFramebuffer(GLsizei width, GLsizei height, GLenum colorFormat,
                                 GLenum depthFormat, Storage storage)
    : storage_(storage) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    color_ = attach(GL_COLOR_ATTACHMENT0, colorFormat, width, height);
    const bool stencil = depthFormat == GL_DEPTH24_STENCIL8 || depthFormat == GL_DEPTH32F_STENCIL8;
    depth_ = attach(stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, depthFormat, width,
                    height);
}

GLuint HostFramebuffer::attach(GLenum point, GLenum format, GLsizei width, GLsizei height) {
    GLuint object = 0;
    if (storage_ == Storage::kRenderbuffers) {
        TestGL::glGenRenderbuffers(1, &object);
        glBindRenderbuffer(GL_RENDERBUFFER, object);
        TestGL::glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        TestGL::glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, object);
    } else {
        glGenTextures(1, &object);
        glBindTexture(GL_TEXTURE_2D, object);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, object, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return object;
}

HostFramebuffer::~HostFramebuffer() {
    glDeleteFramebuffers(1, &framebuffer_);
    for (GLuint* object : {&color_, &depth_}) {
        if (storage_ == Storage::kRenderbuffers)
            TestGL::glDeleteRenderbuffers(1, object);
        else
            glDeleteTextures(1, object);
    }
}
