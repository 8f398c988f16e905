#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/context/render_state.h"
#include "core/resources/resource_group.h"
#include "gl_context/headless_context.h"
#include "render/opengl/gl_functions.h"
#include "render/test_gl_functions.h"

using namespace Tumbra::Renderer3D::OpenGL::Functions;

/// The files of tests/render/fixtures/resources (shaders and images).
Tumbra::ResourceGroup fixtureGroup();

/// The render state of the registry context, made when missing.
TmRenderStateComponent& renderState();

/// Captures the warning and debug streams of the library for one test and
/// puts the defaults back afterwards.
class StreamCapture {
public:
    StreamCapture();
    ~StreamCapture();
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    std::string warnings() const { return warnings_.str(); }
    std::string debug() const { return debug_.str(); }
    void clear();

private:
    std::ostringstream warnings_;
    std::ostringstream debug_;
};

/// A test on a real headless OpenGL 4.5 core context (EGL surfaceless on
/// Mesa's llvmpipe, with a pbuffer as framebuffer 0), current for the test,
/// with the renderer's function table loaded and the render state in the
/// registry context. Skips, saying why, only when EGL has no device.
class GLTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The pbuffer and default framebuffer the context is made with.
    virtual HeadlessGL::Settings contextSettings() const { return {}; }

    /// Every GL error pending now, in order, cleared.
    static std::vector<GLenum> drainErrors();
    /// The RGBA8 pixel at (x, y) of the framebuffer bound for reading.
    static std::array<unsigned char, 4> pixel(GLint x, GLint y);
    /// A level parameter of a texture (GL_TEXTURE_WIDTH, ...).
    static GLint textureLevelParameter(GLenum target, GLuint texture, GLenum name, GLint level = 0);
    /// The size in bytes of a buffer object.
    static GLint bufferSize(GLuint buffer);
    /// A parameter of a colour or depth attachment of the framebuffer bound
    /// to GL_FRAMEBUFFER.
    static GLint attachmentParameter(GLenum point, GLenum name);

    std::unique_ptr<HeadlessGL::Context> context;
    std::unique_ptr<StreamCapture> streams;
};

/// Swaps an entry of the renderer's function table for a stand-in and puts
/// the original back when it goes out of scope.
template <typename F>
class ReplaceFunction {
public:
    ReplaceFunction(F& entry, F standIn) : entry_(entry), original_(entry) { entry = standIn; }
    ~ReplaceFunction() { entry_ = original_; }
    ReplaceFunction(const ReplaceFunction&) = delete;
    ReplaceFunction& operator=(const ReplaceFunction&) = delete;

private:
    F& entry_;
    F original_;
};

/// A framebuffer object standing in for a host's own: one colour and one
/// depth attachment, renderbuffers or textures.
class HostFramebuffer {
public:
    enum class Storage { kRenderbuffers, kTextures };

    HostFramebuffer(GLsizei width, GLsizei height, GLenum colorFormat, GLenum depthFormat,
                    Storage storage);
    ~HostFramebuffer();
    HostFramebuffer(const HostFramebuffer&) = delete;
    HostFramebuffer& operator=(const HostFramebuffer&) = delete;

    GLuint handle() const { return framebuffer_; }
    GLuint color() const { return color_; }
    GLuint depth() const { return depth_; }

private:
    GLuint attach(GLenum point, GLenum format, GLsizei width, GLsizei height);

    Storage storage_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};
