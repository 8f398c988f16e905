#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/gl_test.h"
#include "render/opengl/frame_buffer.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

int gDrawBuffersCalls = 0;
PFNGLDRAWBUFFERSPROC gRealDrawBuffers = nullptr;

void APIENTRY countingDrawBuffers(GLsizei n, const GLenum* buffers) {
    ++gDrawBuffersCalls;
    gRealDrawBuffers(n, buffers);
}

GLenum gFakeStatus = GL_FRAMEBUFFER_COMPLETE;

GLenum APIENTRY fakeStatus(GLenum) {
    return gFakeStatus;
}

class FrameBuffer : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        frameBuffer.Create("GBuffer", 8, 4);
        for (const char* name : {"Color", "Normal", "Lighting"})
            frameBuffer.CreateAttachment(name, GL_RGBA16F, GL_NEAREST);
    }

    void TearDown() override {
        if (context) frameBuffer.Reset();
        GLTest::TearDown();
    }

    /// The texture GL has at a colour point of the framebuffer (0 = none).
    GLuint attachedAt(GLenum point) {
        frameBuffer.Bind();
        return GLuint(attachmentParameter(point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME));
    }

    GLuint texture(const std::string& name) {
        return frameBuffer.GetColorAttachmentByName(name)->texture;
    }

    OpenGLFrameBuffer frameBuffer;
};

TEST_F(FrameBuffer, MakesImmutableSingleLevelTexturesThatAreNotAttached) {
    ASSERT_EQ(frameBuffer.colorAttachments.size(), 3u);
    for (const OpenGLColorAttachment& attachment : frameBuffer.colorAttachments) {
        EXPECT_EQ(attachment.attachmentPoint, kNotAttached) << attachment.name;
        EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, attachment.texture, GL_TEXTURE_WIDTH), 8);
        EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, attachment.texture, GL_TEXTURE_HEIGHT), 4);
        EXPECT_EQ(
            textureLevelParameter(GL_TEXTURE_2D, attachment.texture, GL_TEXTURE_INTERNAL_FORMAT),
            GL_RGBA16F);
    }
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0), 0u);
    EXPECT_EQ(frameBuffer.name, "GBuffer");
}

TEST_F(FrameBuffer, ConfigureAttachesAndDrawsIntoEveryAttachmentInOrder) {
    frameBuffer.CreateDepthAttachment(GL_DEPTH24_STENCIL8);
    frameBuffer.Configure();
    for (GLuint i = 0; i < 3; ++i) {
        EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0 + i), frameBuffer.colorAttachments[i].texture);
        EXPECT_EQ(frameBuffer.colorAttachments[i].attachmentPoint, GL_COLOR_ATTACHMENT0 + i);
        GLint drawBuffer = 0;
        glGetIntegerv(GL_DRAW_BUFFER0 + i, &drawBuffer);
        EXPECT_EQ(GLenum(drawBuffer), GL_COLOR_ATTACHMENT0 + i);
    }
    EXPECT_EQ(GLuint(attachmentParameter(GL_DEPTH_STENCIL_ATTACHMENT,
                                         GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)),
              frameBuffer.depthAttachment);
    EXPECT_TRUE(frameBuffer.IsComplete());
    EXPECT_EQ(streams->warnings(), "");
}

TEST_F(FrameBuffer, DepthOnlyConfiguresWithoutDrawOrReadBufferAndIsComplete) {
    OpenGLFrameBuffer hostCopy;
    hostCopy.Create("HostCopy", 8, 4);
    hostCopy.CreateDepthAttachment(GL_DEPTH_COMPONENT32F);
    hostCopy.Configure();
    GLint drawBuffer = -1, readBuffer = -1;
    glGetIntegerv(GL_DRAW_BUFFER0, &drawBuffer);
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    EXPECT_EQ(drawBuffer, GL_NONE);
    EXPECT_EQ(readBuffer, GL_NONE);
    hostCopy.Bind();
    EXPECT_TRUE(hostCopy.IsComplete());
    EXPECT_EQ(
        GLuint(attachmentParameter(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)),
        hostCopy.depthAttachment);
    EXPECT_EQ(streams->warnings(), "");
    hostCopy.Reset();
}

TEST_F(FrameBuffer, DrawBuffersStopsAtAMissingNameWithoutSelectingAnything) {
    gRealDrawBuffers = glDrawBuffers;
    ReplaceFunction<PFNGLDRAWBUFFERSPROC> counting(glDrawBuffers, countingDrawBuffers);
    frameBuffer.DrawBuffers({"Color", "Missing", "Normal"});
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0), texture("Color"));
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT1), 0u);
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT2), 0u);
    EXPECT_EQ(frameBuffer.GetColorAttachmentByName("Normal")->attachmentPoint, kNotAttached);
    EXPECT_EQ(gDrawBuffersCalls, 0);
    EXPECT_EQ(streams->warnings(),
              "FrameBuffer::DrawBuffers() failed. Attachment 'Missing' not found!\n");

    frameBuffer.DrawBuffers({"Normal", "Lighting"});
    EXPECT_EQ(gDrawBuffersCalls, 1);
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0), texture("Normal"));
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT1), texture("Lighting"));
    EXPECT_EQ(frameBuffer.GetColorAttachmentByName("Color")->attachmentPoint, kNotAttached);
}

TEST_F(FrameBuffer, DrawBufferOfAMissingNameLeavesNoColourAttached) {
    frameBuffer.DrawBuffers({"Color", "Normal"});
    frameBuffer.DrawBuffer("Missing");
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0), 0u);
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT1), 0u);
    EXPECT_EQ(streams->warnings(),
              "FrameBuffer::DrawBuffer() failed. Attachment 'Missing' not found!\n");
    frameBuffer.DrawBuffer("Lighting");
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0), texture("Lighting"));
}

TEST_F(FrameBuffer, ClearAttachmentLeavesOnlyThatAttachmentSelectedAndColourWritesOn) {
    frameBuffer.DrawBuffers({"Color", "Normal"});
    glColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_FALSE);
    frameBuffer.ClearAttachment("Lighting", 0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0), texture("Lighting"));
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT1), 0u);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
    std::vector<float> texels(8 * 4 * 4);
    glBindTexture(GL_TEXTURE_2D, texture("Lighting"));
    TestGL::glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, texels.data());
    EXPECT_FLOAT_EQ(texels[0], 0.25f);
    EXPECT_FLOAT_EQ(texels[texels.size() - 2], 0.75f);

    frameBuffer.ClearAttachment("Missing", 1, 1, 1, 1);
    EXPECT_EQ(streams->debug(),
              "OpenGLFrameBuffer::ClearAttachment() failed. Invalid attachment name 'Missing'\n");
}

TEST_F(FrameBuffer, QueriesOfAMissingNameSayWhichFrameBuffer) {
    EXPECT_EQ(frameBuffer.GetColorAttachmentInternalFormat("Normal"), GLenum(GL_RGBA16F));
    EXPECT_EQ(frameBuffer.GetColorAttachmentHandleByName("Normal"), texture("Normal"));
    EXPECT_EQ(frameBuffer.GetColorAttachmentInternalFormat("Depth"), kNotAttached);
    EXPECT_EQ(frameBuffer.GetColorAttachmentHandleByName("Depth"), 0u);
    EXPECT_EQ(frameBuffer.GetColorAttachmentByName("Depth"), nullptr);
    EXPECT_FALSE(frameBuffer.ColorAttachmentExists("Depth"));
    EXPECT_EQ(streams->debug(),
              "GetColorAttachmentInternalFormat() with name 'Depth' failed. Name does not exist "
              "in FrameBuffer 'GBuffer'\n"
              "GetColorAttachmentHandleByName() with name 'Depth' failed. Name does not exist in "
              "FrameBuffer 'GBuffer'\n");
}

TEST_F(FrameBuffer, CheckForErrorsNamesEveryIncompleteStatus) {
    const std::vector<std::pair<GLenum, std::string>> cases = {
        {GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT, "Incomplete attachment."},
        {GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT, "Missing attachment."},
        {GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER, "Incomplete draw buffer."},
        {GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER, "Incomplete read buffer."},
        {GL_FRAMEBUFFER_UNSUPPORTED, "Unsupported framebuffer configuration."},
        {GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE, "Incomplete multisample configuration."},
        {GL_FRAMEBUFFER_INCOMPLETE_LAYER_TARGETS, "Incomplete layer targets."},
        {0x1234, "Unknown error (code: 4660)."},
        {GL_FRAMEBUFFER_COMPLETE, ""},
    };
    ReplaceFunction<PFNGLCHECKFRAMEBUFFERSTATUSPROC> faked(glCheckFramebufferStatus, fakeStatus);
    for (const auto& [status, text] : cases) {
        streams->clear();
        gFakeStatus = status;
        frameBuffer.CheckForErrors();
        EXPECT_EQ(streams->warnings(),
                  text.empty() ? "" : "Framebuffer 'GBuffer' error: " + text + "\n")
            << status;
    }
}

TEST_F(FrameBuffer, ResizeRecreatesEveryTextureAndKeepsTheDepthFormat) {
    frameBuffer.CreateDepthAttachment(GL_DEPTH32F_STENCIL8);
    frameBuffer.Configure();
    frameBuffer.ResizeAttachments(16, 9);
    frameBuffer.ResizeAttachments(16, 9);
    EXPECT_EQ(streams->debug(), "Resizing framebuffer: 'GBuffer' to 16x9\n"
                                "Resizing framebuffer: 'GBuffer' to 16x9\n");
    ASSERT_EQ(frameBuffer.colorAttachments.size(), 3u);
    EXPECT_EQ(frameBuffer.colorAttachments[2].name, "Lighting");
    for (const OpenGLColorAttachment& attachment : frameBuffer.colorAttachments) {
        EXPECT_EQ(attachment.attachmentPoint, kNotAttached);
        EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, attachment.texture, GL_TEXTURE_WIDTH), 16);
    }
    EXPECT_EQ(frameBuffer.depthInternalFormat, GLenum(GL_DEPTH32F_STENCIL8));
    EXPECT_EQ(textureLevelParameter(GL_TEXTURE_2D, frameBuffer.depthAttachment,
                                    GL_TEXTURE_INTERNAL_FORMAT),
              GL_DEPTH32F_STENCIL8);
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0), 0u);
    EXPECT_EQ(GLuint(attachmentParameter(GL_DEPTH_STENCIL_ATTACHMENT,
                                         GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)),
              frameBuffer.depthAttachment);
}

TEST_F(FrameBuffer, PrintsItsLabelSizeAndAttachments) {
    frameBuffer.CreateDepthAttachment(GL_DEPTH24_STENCIL8);
    frameBuffer.PrintInfo();
    frameBuffer.PrintColorAttachmentNames();
    EXPECT_EQ(streams->debug(), "\nFramebuffer Info\n Name: GBuffer\n Width: 8\n Height: 4\n"
                                " Color attachment 0: 'Color' GL_RGBA16F\n"
                                " Color attachment 1: 'Normal' GL_RGBA16F\n"
                                " Color attachment 2: 'Lighting' GL_RGBA16F\n"
                                " Depth attachment GL_DEPTH24_STENCIL8\n"
                                "0: 'Color'\n1: 'Normal'\n2: 'Lighting'\n");
}

TEST_F(FrameBuffer, ResetDeletesTheObjectsAndCreateStartsAfresh) {
    const GLuint handle = frameBuffer.handle;
    const GLuint color = texture("Color");
    frameBuffer.Reset();
    EXPECT_EQ(frameBuffer.handle, 0u);
    EXPECT_TRUE(frameBuffer.colorAttachments.empty());
    EXPECT_FALSE(TestGL::glIsFramebuffer(handle));
    EXPECT_FALSE(TestGL::glIsTexture(color));
    frameBuffer.Create("Again", 2, 2);
    EXPECT_NE(frameBuffer.handle, 0u);
    EXPECT_EQ(frameBuffer.name, "Again");
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

}  // namespace
