#pragma once

#include <GL/glcorearb.h>

#include <array>
#include <cstdint>

namespace Tumbra::Renderer3D::OpenGL {

/// What belongs to the host application: its draw framebuffer, the GL state
/// the renderer changes (saved before drawing, put back afterwards) and the
/// internal formats of its framebuffer's attachments, which the renderer's
/// own framebuffers copy so that blits between them are legal. The running
/// renderer holds it (opengl_renderer.h). Host thread only, with its context
/// current.
struct OpenGLHostState {
    std::array<float, 4> clearColor{};  ///< RGBA
    bool depthWriteMask = false;
    bool cullFaceEnabled = false;
    bool depthTestEnabled = false;
    std::int32_t stencilWriteMask = 0;
    bool blendEnabled = false;
    GLenum depthFunction = 0;
    GLuint vertexArrayBinding = 0;
    GLuint hostFramebuffer = 0;  ///< 0 = the default framebuffer
    GLenum blendEquation = 0;    ///< of the colour channels
    GLuint currentProgram = 0;
    GLuint arrayBufferBinding = 0;
    GLenum blendDestination = 0;
    GLenum blendSource = 0;
    GLenum colorEncoding = 0;        ///< of the host colour attachment
    GLenum colorAttachmentType = 0;  ///< GL_RENDERBUFFER, GL_TEXTURE or GL_FRAMEBUFFER_DEFAULT
    GLenum depthAttachmentType = 0;
    GLuint colorAttachmentObject = 0;  ///< renderbuffer or texture name
    GLuint depthAttachmentObject = 0;
    GLenum hostColorInternalFormat = 0;    ///< 0 when unknown
    GLenum hostDepthInternalFormat = 0;    ///< 0 when unknown
    std::int32_t maxUniformBlockSize = 0;  ///< bytes
    GLuint drawFramebufferBinding = 0;     ///< bound when the state was saved
    GLuint readFramebufferBinding = 0;
    std::array<GLint, 4> viewport{};  ///< x, y, width, height when the state was saved

    /// False, after a warning, when the function table holds no
    /// glCompileShader (no GL library or no context when it was loaded).
    static bool OpenGLExists();
    /// Stores the current GL_DRAW_FRAMEBUFFER_BINDING as the host framebuffer.
    void StoreHostFramebufferHandle();
    /// Binds the host framebuffer to GL_FRAMEBUFFER.
    void BindFrameBuffer() const;
    /// Saves the state the renderer changes: depth and stencil write masks,
    /// depth function, colour blend equation, vertex array, program, array
    /// buffer, clear colour, whether blending, face culling and the depth
    /// test are on, the blend factors, the framebuffers bound for drawing
    /// and reading and the viewport. Also for a host that draws into
    /// framebuffer 0: its state is as much its own.
    void BackupState();
    /// Puts the saved state back: the host framebuffer bound, then the saved
    /// draw and read bindings (the same within a frame); a saved program that
    /// no longer exists leaves the current one as it is.
    void RestoreState() const;
    /// Reads the formats of the host framebuffer's colour and depth
    /// attachments and GL_MAX_UNIFORM_BLOCK_SIZE (16384 when GL reports none);
    /// writes what it found to the debug stream when `print` is true.
    void StoreHostInternalFormats(bool print);
};

/// The depth format of a default framebuffer with these depth and stencil bits.
GLenum depthFormatFromBits(GLint depthBits, GLint stencilBits);

/// The depth and stencil bits of a depth format (0 for other formats).
std::array<GLint, 2> depthAndStencilBitsOf(GLenum depthFormat);

/// The target a texture was made for (GL_TEXTURE_2D, GL_TEXTURE_2D_MULTISAMPLE
/// or GL_TEXTURE_RECTANGLE), found by binding it; 0, with a message, for none.
GLenum getTextureTargetType(GLuint texture);

/// The internal format of the depth attachment of the framebuffer bound for
/// drawing, which is bound to GL_FRAMEBUFFER; 0 for framebuffer 0 or an
/// attachment that is neither a renderbuffer nor a 2D texture. The argument
/// is not used.
GLenum getInternalDepthFormat(int unused);

}  // namespace Tumbra::Renderer3D::OpenGL
