#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "render/gl_test.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/transfers.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
using Pixel = std::array<unsigned char, 4>;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{0, 0, 0, 0};

/// Clears a rectangle of the bound draw framebuffer.
void fill(GLint x, GLint y, GLsizei width, GLsizei height, const Pixel& color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, color[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

class Transfers : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        renderer.Create("Lighting", 100, 50);
        renderer.CreateAttachment("Color", GL_RGBA8, GL_NEAREST);
        renderer.CreateAttachment("Other", GL_RGBA8, GL_NEAREST);
        renderer.CreateDepthAttachment(GL_DEPTH24_STENCIL8);
        renderState().viewportPositionX = 10;
        renderState().viewportPositionY = 20;
        renderState().viewportWidth = 100;
        renderState().viewportHeight = 50;
        renderState().windowHeight = 600;
    }

    void TearDown() override {
        if (context) renderer.Reset();
        GLTest::TearDown();
    }

    /// A pixel of one attachment of the renderer's framebuffer.
    Pixel attachmentPixel(const std::string& name, GLint x, GLint y) {
        renderer.DrawBuffer(name);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer.handle);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        return pixel(x, y);
    }

    /// The depth of the renderer's framebuffer at (x, y).
    float depthAt(GLint x, GLint y) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer.handle);
        float depth = -1.0f;
        glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        return depth;
    }

    OpenGLFrameBuffer renderer;
};

TEST_F(Transfers, ReadBackFlipsTheRowsSoTheFirstIsTheTop) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    fill(0, 0, 2, 1, kRed);  // the bottom row
    fill(0, 1, 2, 1, kGreen);
    fill(0, 2, 2, 1, kBlue);  // the top row of a 2 x 3 image
    const std::vector<unsigned char> bytes = saveFramebufferToChar(2, 3);
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0, 0, 255, 0, 0, 255, 0, 255, 0, 0, 255, 0, 255, 0,
                                                 0, 255, 0, 0}));
    EXPECT_TRUE(saveFramebufferToChar(0, 3).empty());

    std::vector<unsigned char> rows = {1, 2, 3, 4, 5, 6, 7, 8};
    flipRows(rows, 2, 4);
    EXPECT_EQ(rows, (std::vector<unsigned char>{7, 8, 5, 6, 3, 4, 1, 2}));
}

TEST_F(Transfers, TheRendererImageLandsAtTheViewportInTheHostWindow) {
    // The viewport at (10, 20) from the top left, 100 x 50, in a window 600 high.
    EXPECT_EQ(hostDestination(10, 20, 100, 50, 600), (std::array<GLint, 4>{10, 530, 110, 580}));
    HostFramebuffer host(200, 600, GL_RGBA8, GL_DEPTH24_STENCIL8,
                         HostFramebuffer::Storage::kRenderbuffers);
    fill(0, 0, 200, 600, kClear);
    renderer.DrawBuffer("Color");
    fill(0, 0, 100, 50, kRed);
    blitToHostFrameBuffer(&renderer, "Color", host.handle());
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), host.handle());
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    EXPECT_EQ(pixel(10, 530), kRed);
    EXPECT_EQ(pixel(109, 579), kRed);
    EXPECT_EQ(pixel(9, 530), kClear);
    EXPECT_EQ(pixel(10, 529), kClear);
    EXPECT_EQ(pixel(110, 579), kClear);
    EXPECT_EQ(pixel(109, 580), kClear);
    EXPECT_EQ(streams->warnings(), "");
}

TEST_F(Transfers, TheHostImageAndDepthComeIntoTheRenderer) {
    // Framebuffer 0 is read from its back buffer.
    renderer.DrawBuffer("Other");
    fill(0, 0, 100, 50, kClear);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    fill(0, 0, 64, 64, kGreen);
    glClearDepth(0.25);
    glClear(GL_DEPTH_BUFFER_BIT);
    blitHostFrameBuffer(&renderer, "Other", GL_COLOR_BUFFER_BIT, GL_NEAREST, 0);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), renderer.handle);
    EXPECT_EQ(attachmentPixel("Other", 5, 5), kGreen);
    EXPECT_EQ(attachmentPixel("Other", 63, 49), kGreen);
    EXPECT_EQ(attachmentPixel("Other", 70, 5), kClear) << "outside the host's 64 x 64";

    blitHostFrameBufferDepth(&renderer, GL_DEPTH_BUFFER_BIT, GL_NEAREST, 0);
    EXPECT_NEAR(depthAt(3, 3), 0.25f, 1e-6f);
    EXPECT_EQ(streams->warnings(), "");
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

TEST_F(Transfers, AttachmentsAndDepthCopyBetweenRendererFramebuffers) {
    OpenGLFrameBuffer target;
    target.Create("Target", 100, 50);
    target.CreateAttachment("Copy", GL_RGBA8, GL_NEAREST);
    target.CreateDepthAttachment(GL_DEPTH24_STENCIL8);
    target.DrawBuffer("Copy");
    fill(0, 0, 100, 50, kClear);
    renderer.DrawBuffer("Other");
    fill(0, 0, 100, 50, kBlue);
    blitFrameBuffer(&renderer, &target, "Other", "Copy", 0, 0, 50, 50, 50, 0, 100, 50,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
    EXPECT_EQ(renderer.GetColorAttachmentByName("Other")->attachmentPoint,
              GLenum(GL_COLOR_ATTACHMENT1));
    EXPECT_EQ(target.GetColorAttachmentByName("Copy")->attachmentPoint,
              GLenum(GL_COLOR_ATTACHMENT0));
    target.DrawBuffer("Copy");
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.handle);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    EXPECT_EQ(pixel(75, 25), kBlue);
    EXPECT_EQ(pixel(25, 25), kClear);

    renderer.Bind();
    glClearDepth(0.5);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    blitFrameBufferDepth(&renderer, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.handle);
    float depth = -1.0f;
    glReadPixels(99, 49, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_NEAR(depth, 0.5f, 1e-6f);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
    target.Reset();
}

TEST_F(Transfers, MissingFramebuffersAndAttachmentsAreReportedAndNothingIsCopied) {
    OpenGLFrameBuffer* none = nullptr;
    blitHostFrameBuffer(none, "Color", GL_COLOR_BUFFER_BIT, GL_NEAREST, 0);
    blitHostFrameBuffer(&renderer, "Nope", GL_COLOR_BUFFER_BIT, GL_NEAREST, 0);
    blitHostFrameBufferDepth(none, GL_DEPTH_BUFFER_BIT, GL_NEAREST, 0);
    blitToHostFrameBuffer(none, "Color", 0);
    blitToHostFrameBuffer(&renderer, "Nope", 0);
    blitFrameBuffer(none, &renderer, "Color", "Color", 0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
    blitFrameBuffer(&renderer, none, "Color", "Color", 0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
    blitFrameBuffer(&renderer, &renderer, "Nope", "Color", 0, 0, 1, 1, 0, 0, 1, 1,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
    blitFrameBuffer(&renderer, &renderer, "Color", "Gone", 0, 0, 1, 1, 0, 0, 1, 1,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
    blitFrameBufferDepth(none, &renderer);
    EXPECT_EQ(streams->warnings(),
              "blitHostFrameBuffer() failed, dstFrameBuffer was invalid\n"
              "blitHostFrameBuffer() failed, attachment name 'Nope' was not found in FBO "
              "'Lighting'\n"
              "blitHostFrameBufferDepth() failed, dstFrameBuffer was invalid\n"
              "blitToHostFrameBuffer() failed, srcFrameBuffer was invalid\n"
              "blitToHostFrameBuffer() failed, attachment name 'Nope' was not found in "
              "OpenGLFrameBuffer 'Lighting'\n"
              "blitFrameBuffer() failed, srcFrameBuffer was invalid\n"
              "blitFrameBuffer() failed, dstFrameBuffer was invalid\n"
              "blitFrameBuffer() failed, attachment name 'Nope' was not found in FBO 'Lighting'\n"
              "blitFrameBuffer() failed, attachment name 'Gone' was not found in FBO 'Lighting'\n"
              "blitFrameBufferDepth() failed, srcFrameBuffer was invalid\n");
    for (const OpenGLColorAttachment& attachment : renderer.colorAttachments)
        EXPECT_EQ(attachment.attachmentPoint, kNotAttached) << attachment.name;
}

}  // namespace
