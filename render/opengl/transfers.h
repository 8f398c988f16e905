#pragma once

#include <GL/glcorearb.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Copies between the host's framebuffer and the renderer's, and the read-back
// of the final image. The viewport (vpX, vpY, vpW, vpH, pixels, origin at the
// window's top left) and the window height come from the render state. A
// missing framebuffer or attachment is reported on the warning stream and
// nothing is copied.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLFrameBuffer;

/// Host to renderer, colour: the rectangle (0, 0, vpW, vpH) of the host's
/// colour (GL_BACK for framebuffer 0) into the named attachment of `dst`.
void blitHostFrameBuffer(OpenGLFrameBuffer* dst, const std::string& attachmentName, GLbitfield mask,
                         GLenum filter, GLuint hostFramebuffer);
/// Host to renderer, depth, over (0, 0, vpW, vpH).
void blitHostFrameBufferDepth(OpenGLFrameBuffer* dst, GLbitfield mask, GLenum filter,
                              GLuint hostFramebuffer);
/// Renderer to host, colour, nearest: (0, 0, vpW, vpH) to the viewport's
/// place in the host's framebuffer (`hostDestination`); a window height below
/// vpY + vpH (0 when the host never gave one) counts as vpY + vpH.
void blitToHostFrameBuffer(OpenGLFrameBuffer* src, const std::string& attachmentName,
                           GLuint hostFramebuffer);
/// Renderer to renderer, one colour attachment into another.
void blitFrameBuffer(OpenGLFrameBuffer* src, OpenGLFrameBuffer* dst, const std::string& srcName,
                     const std::string& dstName, GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1,
                     GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask,
                     GLenum filter);
/// Renderer to renderer, depth, nearest, over (0, 0, vpW, vpH).
void blitFrameBufferDepth(OpenGLFrameBuffer* src, OpenGLFrameBuffer* dst);

/// The rectangle (x0, y0, x1, y1) in GL's bottom-left window coordinates of
/// a viewport at (x, y) of width x height pixels, measured from the top left
/// of a window `windowHeight` pixels high.
std::array<GLint, 4> hostDestination(GLint x, GLint y, GLint width, GLint height,
                                     GLint windowHeight);

/// The rectangle (0, 0, width, height) of framebuffer 0 as RGB bytes, rows
/// from the top of the image down (width x height x 3 bytes).
std::vector<unsigned char> saveFramebufferToChar(std::int32_t width, std::int32_t height);

/// Swaps row i with row height - 1 - i of an image of `rowBytes` bytes a row.
void flipRows(std::vector<unsigned char>& pixels, std::size_t rowBytes, std::int32_t height);

}  // namespace Tumbra::Renderer3D::OpenGL
