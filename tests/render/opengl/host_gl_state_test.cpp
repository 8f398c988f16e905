#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "render/gl_test.h"
#include "render/opengl/gl_names.h"
#include "render/opengl/host_gl_state.h"
#include "render/opengl/opengl.h"
#include "render/opengl/shader.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

/// Everything `BackupState` saves, read from GL.
struct SavedState {
    std::array<GLfloat, 4> clearColor{};
    GLboolean depthWriteMask = GL_FALSE;
    GLint stencilWriteMask = 0;
    GLint depthFunction = 0;
    GLint blendEquation = 0;
    GLint vertexArray = 0;
    GLint program = 0;
    GLint arrayBuffer = 0;
    bool blend = false;
    bool cullFace = false;
    bool depthTest = false;
    GLint blendDestination = 0;
    GLint blendSource = 0;

    static SavedState read() {
        SavedState state;
        glGetFloatv(GL_COLOR_CLEAR_VALUE, state.clearColor.data());
        glGetBooleanv(GL_DEPTH_WRITEMASK, &state.depthWriteMask);
        state.stencilWriteMask = integer(GL_STENCIL_WRITEMASK);
        state.depthFunction = integer(GL_DEPTH_FUNC);
        state.blendEquation = integer(GL_BLEND_EQUATION_RGB);
        state.vertexArray = integer(GL_VERTEX_ARRAY_BINDING);
        state.program = integer(GL_CURRENT_PROGRAM);
        state.arrayBuffer = integer(GL_ARRAY_BUFFER_BINDING);
        state.blend = glIsEnabled(GL_BLEND);
        state.cullFace = glIsEnabled(GL_CULL_FACE);
        state.depthTest = glIsEnabled(GL_DEPTH_TEST);
        state.blendDestination = integer(GL_BLEND_DST);
        state.blendSource = integer(GL_BLEND_SRC);
        return state;
    }

    friend bool operator==(const SavedState&, const SavedState&) = default;
};

void enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Puts GL into a state of its own: every saved value differs between
/// `odd` true and false, and from GL's defaults.
void setState(bool odd, GLuint vertexArray, GLuint program, GLuint arrayBuffer) {
    glClearColor(odd ? 0.25f : 0.5f, 0.125f, odd ? 0.75f : 0.0f, odd ? 0.5f : 1.0f);
    glDepthMask(odd ? GL_FALSE : GL_TRUE);
    glStencilMask(odd ? 0x0f : 0xf0);
    glDepthFunc(odd ? GL_GREATER : GL_EQUAL);
    glBlendEquation(odd ? GL_FUNC_REVERSE_SUBTRACT : GL_MAX);
    glBindVertexArray(vertexArray);
    glUseProgram(program);
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
    enable(GL_BLEND, odd);
    enable(GL_CULL_FACE, odd);
    enable(GL_DEPTH_TEST, !odd);
    glBlendFunc(odd ? GL_SRC_ALPHA : GL_DST_COLOR, odd ? GL_ONE_MINUS_DST_COLOR : GL_ZERO);
}

class HostState : public GLTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        getHostState() = OpenGLHostState{};
        for (OpenGLShader* shader : {&odd, &other}) {
            *shader = OpenGLShader("shared", {"position.vert", "color.frag"});
            ASSERT_EQ(shader->Load(fixtureGroup()), 0) << streams->debug();
        }
        glGenVertexArrays(2, vertexArrays);
        glGenBuffers(2, buffers);
    }

    void TearDown() override {
        if (context) {
            odd.Reset();
            other.Reset();
            glDeleteVertexArrays(2, vertexArrays);
            glDeleteBuffers(2, buffers);
        }
        GLTest::TearDown();
    }

    OpenGLShader odd, other;
    GLuint vertexArrays[2] = {};
    GLuint buffers[2] = {};
};

// Backup, disturb, restore: exactly what the backup saves comes back, also
// for a host that draws into framebuffer 0.
TEST_P(HostState, RestoreBringsBackWhatBackupSaved) {
    const bool ownFramebuffer = GetParam();
    HostFramebuffer host(16, 16, GL_RGBA8, GL_DEPTH24_STENCIL8,
                         HostFramebuffer::Storage::kRenderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, ownFramebuffer ? host.handle() : 0);
    getHostState().StoreHostFramebufferHandle();
    EXPECT_EQ(getHostState().hostFramebuffer, ownFramebuffer ? host.handle() : 0u);

    setState(true, vertexArrays[0], odd.program, buffers[0]);
    const SavedState before = SavedState::read();
    getHostState().BackupState();

    setState(false, vertexArrays[1], other.program, buffers[1]);
    GLuint renderer = 0;
    glGenFramebuffers(1, &renderer);
    glBindFramebuffer(GL_FRAMEBUFFER, renderer);
    ASSERT_NE(SavedState::read(), before);

    getHostState().RestoreState();
    const SavedState after = SavedState::read();
    EXPECT_EQ(after.clearColor, before.clearColor);
    EXPECT_EQ(after.depthWriteMask, before.depthWriteMask);
    EXPECT_EQ(after.stencilWriteMask, before.stencilWriteMask);
    EXPECT_EQ(after.depthFunction, before.depthFunction);
    EXPECT_EQ(after.blendEquation, before.blendEquation);
    EXPECT_EQ(after.vertexArray, before.vertexArray);
    EXPECT_EQ(after.program, before.program);
    EXPECT_EQ(after.arrayBuffer, before.arrayBuffer);
    EXPECT_EQ(after.blend, before.blend);
    EXPECT_EQ(after.cullFace, before.cullFace);
    EXPECT_EQ(after.depthTest, before.depthTest);
    EXPECT_EQ(after.blendDestination, before.blendDestination);
    EXPECT_EQ(after.blendSource, before.blendSource);
    EXPECT_EQ(GLuint(integer(GL_DRAW_FRAMEBUFFER_BINDING)), getHostState().hostFramebuffer);
    EXPECT_EQ(GLuint(integer(GL_READ_FRAMEBUFFER_BINDING)), getHostState().hostFramebuffer);
    glDeleteFramebuffers(1, &renderer);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

INSTANTIATE_TEST_SUITE_P(Framebuffers, HostState, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "OwnFramebuffer" : "DefaultFramebuffer";
                         });

TEST_P(HostState, ASavedProgramDeletedMeanwhileLeavesTheCurrentOne) {
    glUseProgram(odd.program);
    getHostState().BackupState();
    glUseProgram(other.program);
    odd.Reset();
    getHostState().RestoreState();
    EXPECT_EQ(GLuint(integer(GL_CURRENT_PROGRAM)), other.program);

    glUseProgram(0);
    getHostState().BackupState();
    glUseProgram(other.program);
    getHostState().RestoreState();
    EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
}

struct FormatCase {
    GLenum color;
    GLenum depth;
    HostFramebuffer::Storage storage;
    GLenum type;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << internalFormatToString(c.color) << " and " << internalFormatToString(c.depth);
}

class HostFormats : public GLTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(HostFormats, AreReadFromTheHostsOwnAttachments) {
    const FormatCase& c = GetParam();
    HostFramebuffer host(8, 8, c.color, c.depth, c.storage);
    getHostState() = OpenGLHostState{};
    getHostState().StoreHostFramebufferHandle();
    getHostState().StoreHostInternalFormats(false);
    EXPECT_EQ(getHostState().hostColorInternalFormat, c.color);
    EXPECT_EQ(getHostState().hostDepthInternalFormat, c.depth);
    EXPECT_EQ(getHostState().colorAttachmentType, c.type);
    EXPECT_EQ(getHostState().depthAttachmentType, c.type);
    EXPECT_EQ(getHostState().colorAttachmentObject, host.color());
    EXPECT_EQ(getHostState().depthAttachmentObject, host.depth());
    EXPECT_EQ(getHostState().colorEncoding,
              c.color == GL_SRGB8_ALPHA8 ? GLenum(GL_SRGB) : GL_LINEAR);
    EXPECT_EQ(getHostState().maxUniformBlockSize, 65536);
    EXPECT_EQ(streams->debug(), "");
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

INSTANTIATE_TEST_SUITE_P(
    Attachments, HostFormats,
    ::testing::Values(FormatCase{GL_RGBA8, GL_DEPTH24_STENCIL8,
                                 HostFramebuffer::Storage::kRenderbuffers, GL_RENDERBUFFER},
                      FormatCase{GL_SRGB8_ALPHA8, GL_DEPTH_COMPONENT32F,
                                 HostFramebuffer::Storage::kTextures, GL_TEXTURE},
                      FormatCase{GL_RGBA16F, GL_DEPTH32F_STENCIL8,
                                 HostFramebuffer::Storage::kTextures, GL_TEXTURE},
                      FormatCase{GL_RGBA8, GL_DEPTH_COMPONENT16,
                                 HostFramebuffer::Storage::kRenderbuffers, GL_RENDERBUFFER}),
    [](const auto& info) {
        std::string name = internalFormatToString(info.param.color) + "_" +
                           internalFormatToString(info.param.depth);
        std::erase(name, '_');
        return name;
    });

TEST_F(GLTest, HostFormatsPrintWhatWasFound) {
    HostFramebuffer host(8, 8, GL_SRGB8_ALPHA8, GL_DEPTH24_STENCIL8,
                         HostFramebuffer::Storage::kTextures);
    getHostState() = OpenGLHostState{};
    getHostState().StoreHostFramebufferHandle();
    getHostState().StoreHostInternalFormats(true);
    EXPECT_EQ(streams->debug(), "\nHOST FRAMEBUFFER SETTINGS\n"
                                " attachment type:          GL_TEXTURE\n"
                                " attachment target type:   GL_TEXTURE_2D\n"
                                " color encoding type:      GL_SRGB\n"
                                " channel sizes:            R8 G8 B8 A8\n"
                                " internal color format:    GL_SRGB8_ALPHA8\n"
                                " attachment depth object:  GL_TEXTURE\n"
                                " attachment target type:   GL_TEXTURE_2D\n"
                                " depth bits:               24\n"
                                " stencil bits:             8\n"
                                " internal depth format:    GL_DEPTH24_STENCIL8\n\n");
}

GLint gReportedBlockSize = 0;
PFNGLGETINTEGERVPROC gRealGetIntegerv = nullptr;

void APIENTRY fakeBlockSize(GLenum name, GLint* value) {
    gRealGetIntegerv(name, value);
    if (name == GL_MAX_UNIFORM_BLOCK_SIZE) *value = gReportedBlockSize;
}

TEST_F(GLTest, AnImplausibleUniformBlockSizeFallsBackTo16K) {
    gRealGetIntegerv = glGetIntegerv;
    ReplaceFunction<PFNGLGETINTEGERVPROC> faked(glGetIntegerv, fakeBlockSize);
    getHostState() = OpenGLHostState{};
    getHostState().StoreHostInternalFormats(false);
    EXPECT_EQ(getHostState().maxUniformBlockSize, 16384);
    EXPECT_EQ(streams->debug(), "GL_MAX_UNIFORM_BLOCK_SIZE reported as <= 0, defaulting to 16k\n");
}

struct DefaultCase {
    int depthBits;
    int stencilBits;
    GLenum depthFormat;
};

void PrintTo(const DefaultCase& c, std::ostream* out) {
    *out << c.depthBits << " depth and " << c.stencilBits << " stencil bits";
}

/// The default framebuffer (the pbuffer) made with the case's depth and
/// stencil bits.
class DefaultFramebufferFormats : public GLTest, public ::testing::WithParamInterface<DefaultCase> {
protected:
    HeadlessGL::Settings contextSettings() const override {
        HeadlessGL::Settings settings;
        settings.depthBits = GetParam().depthBits;
        settings.stencilBits = GetParam().stencilBits;
        return settings;
    }
};

TEST_P(DefaultFramebufferFormats, FollowFromTheBitsAndTheEncoding) {
    getHostState() = OpenGLHostState{};
    getHostState().StoreHostInternalFormats(false);
    EXPECT_EQ(getHostState().colorAttachmentType, GLenum(GL_FRAMEBUFFER_DEFAULT));
    EXPECT_EQ(getHostState().depthAttachmentType, GLenum(GL_FRAMEBUFFER_DEFAULT));
    EXPECT_EQ(getHostState().hostDepthInternalFormat, GetParam().depthFormat);
    EXPECT_EQ(getHostState().hostColorInternalFormat,
              getHostState().colorEncoding == GL_SRGB ? GLenum(GL_SRGB8_ALPHA8) : GL_RGBA8);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

INSTANTIATE_TEST_SUITE_P(Bits, DefaultFramebufferFormats,
                         ::testing::Values(DefaultCase{24, 8, GL_DEPTH24_STENCIL8},
                                           DefaultCase{32, 0, GL_DEPTH_COMPONENT32F},
                                           DefaultCase{16, 0, GL_DEPTH_COMPONENT16},
                                           DefaultCase{24, 0, GL_DEPTH_COMPONENT24}),
                         [](const auto& info) {
                             return "Depth" + std::to_string(info.param.depthBits) + "Stencil" +
                                    std::to_string(info.param.stencilBits);
                         });

TEST(DepthFormats, FollowFromBitsAndBack) {
    EXPECT_EQ(depthFormatFromBits(32, 8), GLenum(GL_DEPTH32F_STENCIL8));
    EXPECT_EQ(depthFormatFromBits(24, 1), GLenum(GL_DEPTH24_STENCIL8));
    EXPECT_EQ(depthFormatFromBits(31, 0), GLenum(GL_DEPTH_COMPONENT24));
    EXPECT_EQ(depthFormatFromBits(8, 0), GLenum(GL_DEPTH_COMPONENT16));
    EXPECT_EQ(depthAndStencilBitsOf(GL_DEPTH32F_STENCIL8), (std::array<GLint, 2>{32, 8}));
    EXPECT_EQ(depthAndStencilBitsOf(GL_DEPTH_COMPONENT16), (std::array<GLint, 2>{16, 0}));
    EXPECT_EQ(depthAndStencilBitsOf(GL_RGBA8), (std::array<GLint, 2>{0, 0}));
}

TEST_F(GLTest, TextureTargetsAreFoundByBinding) {
    GLuint textures[4] = {};
    glGenTextures(4, textures);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, textures[1]);
    glBindTexture(GL_TEXTURE_RECTANGLE, textures[2]);
    glBindTexture(GL_TEXTURE_CUBE_MAP, textures[3]);
    glEnable(0xffff);  // a pending error is cleared first
    EXPECT_EQ(getTextureTargetType(textures[0]), GLenum(GL_TEXTURE_2D));
    EXPECT_EQ(getTextureTargetType(textures[1]), GLenum(GL_TEXTURE_2D_MULTISAMPLE));
    EXPECT_EQ(getTextureTargetType(textures[2]), GLenum(GL_TEXTURE_RECTANGLE));
    EXPECT_EQ(streams->debug(), "");
    EXPECT_EQ(getTextureTargetType(textures[3]), 0u);
    EXPECT_EQ(streams->debug(), "Unable to determine depth texture target type\n");
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{}) << "the probe consumes its errors";
    glDeleteTextures(4, textures);
}

TEST_F(GLTest, TheDepthFormatOfTheDrawFramebufferIsReadFromItsAttachment) {
    EXPECT_EQ(getInternalDepthFormat(0), 0u);
    HostFramebuffer renderbuffers(4, 4, GL_RGBA8, GL_DEPTH_COMPONENT24,
                                  HostFramebuffer::Storage::kRenderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, renderbuffers.handle());
    EXPECT_EQ(getInternalDepthFormat(0), GLenum(GL_DEPTH_COMPONENT24));
    EXPECT_EQ(GLuint(integer(GL_READ_FRAMEBUFFER_BINDING)), renderbuffers.handle());
    HostFramebuffer textures(4, 4, GL_RGBA8, GL_DEPTH_COMPONENT32F,
                             HostFramebuffer::Storage::kTextures);
    EXPECT_EQ(getInternalDepthFormat(0), GLenum(GL_DEPTH_COMPONENT32F));
}

}  // namespace
