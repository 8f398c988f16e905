#include "render/opengl/transfers.h"

#include <algorithm>
#include <ostream>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/logging/output_streams.h"
#include "render/backend/render_target.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/gl_functions.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

const TmRenderStateComponent& renderState() {
    return TmGlobals->get<TmRenderStateComponent>();
}

/// Blits (0, 0, vpW, vpH) onto itself between the bound read and draw framebuffers.
void blitViewport(GLbitfield mask, GLenum filter) {
    const auto& state = renderState();
    glBlitFramebuffer(0, 0, state.viewportWidth, state.viewportHeight, 0, 0, state.viewportWidth,
                      state.viewportHeight, mask, filter);
}

bool reportMissing(const OpenGLFrameBuffer* frameBuffer, const char* what) {
    if (frameBuffer) return false;
    getLoggingErrorStream() << what << '\n';
    return true;
}

bool reportMissingAttachment(const OpenGLFrameBuffer& frameBuffer, const std::string& attachment,
                             const char* caller, const char* kind) {
    if (frameBuffer.ColorAttachmentExists(attachment)) return false;
    getLoggingErrorStream() << caller << " failed, attachment name '" << attachment
                            << "' was not found in " << kind << " '" << frameBuffer.name << "'\n";
    return true;
}

}  // namespace

void blitHostFrameBuffer(OpenGLFrameBuffer* dst, const std::string& attachmentName, GLbitfield mask,
                         GLenum filter, GLuint hostFramebuffer) {
    if (reportMissing(dst, "blitHostFrameBuffer() failed, dstFrameBuffer was invalid") ||
        reportMissingAttachment(*dst, attachmentName, "blitHostFrameBuffer()", "FBO"))
        return;
    dst->DrawBuffer(attachmentName);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, hostFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst->handle);
    glReadBuffer(hostFramebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    blitViewport(mask, filter);
    dst->Bind();
}

void blitHostFrameBufferDepth(OpenGLFrameBuffer* dst, GLbitfield mask, GLenum filter,
                              GLuint hostFramebuffer) {
    if (reportMissing(dst, "blitHostFrameBufferDepth() failed, dstFrameBuffer was invalid")) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, hostFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst->handle);
    glReadBuffer(GL_NONE);
    blitViewport(mask, filter);
    dst->Bind();
}

std::array<GLint, 4> hostDestination(GLint x, GLint y, GLint width, GLint height,
                                     GLint windowHeight) {
    return {x, windowHeight - y - height, x + width, windowHeight - y};
}

void blitToHostFrameBuffer(OpenGLFrameBuffer* src, const std::string& attachmentName,
                           GLuint hostFramebuffer) {
    if (reportMissing(src, "blitToHostFrameBuffer() failed, srcFrameBuffer was invalid") ||
        reportMissingAttachment(*src, attachmentName, "blitToHostFrameBuffer()",
                                "OpenGLFrameBuffer"))
        return;
    src->DrawBuffer(attachmentName);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src->handle);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, hostFramebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    const auto& state = renderState();
    // A window height the host never gave (0) is taken as the viewport's reach,
    // as the render target is, so that the image lands inside the window.
    const GLint windowHeight =
        std::max(state.windowHeight, state.viewportPositionY + state.viewportHeight);
    const std::array<GLint, 4> to =
        hostDestination(state.viewportPositionX, state.viewportPositionY, state.viewportWidth,
                        state.viewportHeight, windowHeight);
    glBlitFramebuffer(0, 0, state.viewportWidth, state.viewportHeight, to[0], to[1], to[2], to[3],
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, hostFramebuffer);
}

void blitFrameBuffer(OpenGLFrameBuffer* src, OpenGLFrameBuffer* dst, const std::string& srcName,
                     const std::string& dstName, GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1,
                     GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask,
                     GLenum filter) {
    if (reportMissing(src, "blitFrameBuffer() failed, srcFrameBuffer was invalid") ||
        reportMissing(dst, "blitFrameBuffer() failed, dstFrameBuffer was invalid") ||
        reportMissingAttachment(*src, srcName, "blitFrameBuffer()", "FBO") ||
        reportMissingAttachment(*dst, dstName, "blitFrameBuffer()", "FBO"))
        return;
    // Both selections are dropped first, so that neither detaches the other
    // when source and destination are one framebuffer.
    src->InvalidAttachmentIndices();
    dst->InvalidAttachmentIndices();
    OpenGLColorAttachment* from = src->GetColorAttachmentByName(srcName);
    OpenGLColorAttachment* to = dst->GetColorAttachmentByName(dstName);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src->handle);
    from->attachmentPoint = GL_COLOR_ATTACHMENT1;
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, from->texture,
                           0);
    glReadBuffer(GL_COLOR_ATTACHMENT1);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst->handle);
    to->attachmentPoint = GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, to->texture,
                           0);
    const GLenum drawBuffer = GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &drawBuffer);
    if (*Backend::getAPI() == TmRenderStateComponent::DrawAPI::kOpenGL4)
        glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT);
    glBlitFramebuffer(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter);
    dst->Bind();
}

void blitFrameBufferDepth(OpenGLFrameBuffer* src, OpenGLFrameBuffer* dst) {
    if (reportMissing(src, "blitFrameBufferDepth() failed, srcFrameBuffer was invalid") ||
        reportMissing(dst, "blitFrameBufferDepth() failed, dstFrameBuffer was invalid"))
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src->handle);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst->handle);
    glReadBuffer(GL_NONE);
    glDrawBuffer(GL_NONE);
    blitViewport(GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void flipRows(std::vector<unsigned char>& pixels, std::size_t rowBytes, std::int32_t height) {
    for (std::int32_t row = 0; row < height / 2; ++row)
        std::swap_ranges(pixels.begin() + std::ptrdiff_t(row * rowBytes),
                         pixels.begin() + std::ptrdiff_t((row + 1) * rowBytes),
                         pixels.begin() + std::ptrdiff_t((height - 1 - row) * rowBytes));
}

std::vector<unsigned char> saveFramebufferToChar(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t rowBytes = std::size_t(width) * 3;
    std::vector<unsigned char> pixels(rowBytes * std::size_t(height), 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    flipRows(pixels, rowBytes, height);
    return pixels;
}

}  // namespace Tumbra::Renderer3D::OpenGL
