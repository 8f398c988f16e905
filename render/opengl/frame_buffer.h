#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Tumbra::Renderer3D::OpenGL {

/// The attachment point of a colour attachment that is not attached
/// (GL_INVALID_VALUE).
inline constexpr GLenum kNotAttached = 0x501;

/// One named colour attachment: a 2D texture of immutable storage.
struct OpenGLColorAttachment {
    std::string name = "undefined";
    GLuint texture = 0;
    GLenum internalFormat = 0;
    GLenum filter = 0;                      ///< minification and magnification
    GLenum attachmentPoint = kNotAttached;  ///< GL_COLOR_ATTACHMENTi, or kNotAttached
};

/// An off-screen render target: one framebuffer object with named colour
/// attachments, attached to colour points only on demand (every selection
/// first detaches the previous one), and at most one depth attachment, which
/// stays attached. A plain record: copies share GL names; the registry owns
/// the renderer's framebuffers. Host thread only, with the context current.
struct OpenGLFrameBuffer {
    std::string name = "undefined";                       ///< the label, used in messages only
    GLuint handle = 0;                                    ///< 0 = none
    std::int32_t width = 0;                               ///< pixels
    std::int32_t height = 0;                              ///< pixels
    std::vector<OpenGLColorAttachment> colorAttachments;  ///< in creation order
    GLuint depthAttachment = 0;                           ///< depth texture, 0 = none
    GLenum depthInternalFormat = 0;

    /// Releases what the record holds, then makes a new framebuffer object
    /// of that label and size (pixels).
    void Create(const std::string& label, std::int32_t width, std::int32_t height);
    /// Adds a colour texture of the framebuffer's size; it is not attached.
    void CreateAttachment(const std::string& attachmentName, GLenum internalFormat, GLenum filter);
    /// Adds the depth texture, attached at the depth-stencil point for the
    /// two formats with stencil, else at the depth point.
    void CreateDepthAttachment(GLenum internalFormat);
    /// Attaches every colour attachment in order, draws into all of them
    /// (GL_NONE without any) and checks completeness.
    void Configure();
    /// Deletes the GL objects when there are any; the label stays.
    void Reset();
    /// Recreates every texture at the new size (pixels), depth format kept;
    /// no colour attachment is attached afterwards.
    void ResizeAttachments(std::int32_t width, std::int32_t height);

    /// Binds the framebuffer object to GL_FRAMEBUFFER.
    void Bind() const;
    /// Makes the named attachment the only draw buffer, at GL_COLOR_ATTACHMENT0.
    void DrawBuffer(const std::string& attachmentName);
    /// Makes the named attachments the draw buffers, the i-th at
    /// GL_COLOR_ATTACHMENT0 + i; stops at the first missing name.
    void DrawBuffers(const std::vector<std::string>& attachmentNames);
    /// Binds the framebuffer and detaches every attached colour texture.
    void InvalidAttachmentIndices();

    /// Clears one attachment to a colour (0 to 1), leaving it the only draw
    /// buffer and the colour mask fully enabled.
    void ClearAttachment(const std::string& attachmentName, float r, float g, float b, float a);
    /// Clears the depth of whatever framebuffer is bound, depth writes enabled.
    void ClearDepth() const;

    GLuint GetHandle() const { return handle; }
    std::int32_t GetWidth() const { return width; }
    std::int32_t GetHeight() const { return height; }
    GLuint GetDepthAttachmentHandle() const { return depthAttachment; }
    /// The texture of the named attachment; 0, with a message, when missing.
    GLuint GetColorAttachmentHandleByName(const std::string& attachmentName) const;
    /// Its internal format; kNotAttached, with a message, when missing.
    GLenum GetColorAttachmentInternalFormat(const std::string& attachmentName) const;
    /// The named attachment, or null.
    OpenGLColorAttachment* GetColorAttachmentByName(const std::string& attachmentName);
    const OpenGLColorAttachment* GetColorAttachmentByName(const std::string& attachmentName) const;
    bool ColorAttachmentExists(const std::string& attachmentName) const;
    /// Whether the framebuffer bound to GL_FRAMEBUFFER is complete (does not bind).
    bool IsComplete() const;

    /// Binds to GL_DRAW_FRAMEBUFFER and writes its status when incomplete.
    void CheckForErrors() const;
    /// Label, size and attachments with their formats, to the debug stream.
    void PrintInfo() const;
    /// Index and name of each colour attachment, to the debug stream.
    void PrintColorAttachmentNames() const;

private:
    void deleteObjects();
    /// Attaches a colour texture at GL_COLOR_ATTACHMENT0 + i and records it.
    GLenum attach(OpenGLColorAttachment& attachment, std::uint32_t i, GLenum target);
    void allocateTexture(GLuint& texture, GLenum internalFormat, GLenum filter) const;
};

/// The text after "' error: " for an incomplete framebuffer status.
std::string frameBufferStatusText(GLenum status);

}  // namespace Tumbra::Renderer3D::OpenGL
