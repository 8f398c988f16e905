#include "render/opengl/frame_buffer.h"

#include <algorithm>
#include <ostream>

#include "core/logging/output_streams.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gl_names.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

bool hasStencil(GLenum depthFormat) {
    return depthFormat == GL_DEPTH24_STENCIL8 || depthFormat == GL_DEPTH32F_STENCIL8;
}

}  // namespace

std::string frameBufferStatusText(GLenum status) {
    switch (status) {
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
        return "Incomplete attachment.";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
        return "Missing attachment.";
    case GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER:
        return "Incomplete draw buffer.";
    case GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER:
        return "Incomplete read buffer.";
    case GL_FRAMEBUFFER_UNSUPPORTED:
        return "Unsupported framebuffer configuration.";
    case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE:
        return "Incomplete multisample configuration.";
    case GL_FRAMEBUFFER_INCOMPLETE_LAYER_TARGETS:
        return "Incomplete layer targets.";
    default:
        return "Unknown error (code: " + std::to_string(status) + ").";
    }
}

void OpenGLFrameBuffer::deleteObjects() {
    if (handle == 0) return;
    for (OpenGLColorAttachment& attachment : colorAttachments)
        glDeleteTextures(1, &attachment.texture);
    colorAttachments.clear();
    if (depthAttachment != 0) glDeleteTextures(1, &depthAttachment);
    depthAttachment = 0;
    glDeleteFramebuffers(1, &handle);
    handle = 0;
}

void OpenGLFrameBuffer::Create(const std::string& label, std::int32_t w, std::int32_t h) {
    deleteObjects();
    glGenFramebuffers(1, &handle);
    name = label;
    width = w;
    height = h;
}

void OpenGLFrameBuffer::allocateTexture(GLuint& texture, GLenum internalFormat,
                                        GLenum filter) const {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, internalFormat, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void OpenGLFrameBuffer::CreateAttachment(const std::string& attachmentName, GLenum internalFormat,
                                         GLenum filter) {
    OpenGLColorAttachment& attachment = colorAttachments.emplace_back();
    attachment.name = attachmentName;
    attachment.internalFormat = internalFormat;
    attachment.filter = filter;
    Bind();
    allocateTexture(attachment.texture, internalFormat, filter);
}

void OpenGLFrameBuffer::CreateDepthAttachment(GLenum internalFormat) {
    Bind();
    allocateTexture(depthAttachment, internalFormat, GL_NEAREST);
    const GLenum point =
        hasStencil(internalFormat) ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, depthAttachment, 0);
    depthInternalFormat = internalFormat;
}

GLenum OpenGLFrameBuffer::attach(OpenGLColorAttachment& attachment, std::uint32_t i,
                                 GLenum target) {
    attachment.attachmentPoint = GL_COLOR_ATTACHMENT0 + i;
    glFramebufferTexture2D(target, attachment.attachmentPoint, GL_TEXTURE_2D, attachment.texture,
                           0);
    return attachment.attachmentPoint;
}

void OpenGLFrameBuffer::Configure() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, handle);
    std::vector<GLenum> points;
    for (std::uint32_t i = 0; i < colorAttachments.size(); ++i)
        points.push_back(attach(colorAttachments[i], i, GL_DRAW_FRAMEBUFFER));
    if (points.empty()) points.push_back(GL_NONE);
    glDrawBuffers(GLsizei(points.size()), points.data());
    glReadBuffer(points.front());
    CheckForErrors();
}

void OpenGLFrameBuffer::Reset() {
    deleteObjects();
}

void OpenGLFrameBuffer::ResizeAttachments(std::int32_t w, std::int32_t h) {
    *_TmDebug() << "Resizing framebuffer: '" << name << "' to " << w << "x" << h << '\n';
    const std::vector<OpenGLColorAttachment> previous = colorAttachments;
    const bool hadDepth = depthAttachment != 0;
    const GLenum depthFormat = depthInternalFormat;
    deleteObjects();
    glGenFramebuffers(1, &handle);
    width = w;
    height = h;
    for (const OpenGLColorAttachment& attachment : previous)
        CreateAttachment(attachment.name, attachment.internalFormat, attachment.filter);
    if (hadDepth) CreateDepthAttachment(depthFormat);
}

void OpenGLFrameBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
}

void OpenGLFrameBuffer::InvalidAttachmentIndices() {
    Bind();
    for (OpenGLColorAttachment& attachment : colorAttachments) {
        if (attachment.attachmentPoint == kNotAttached) continue;
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment.attachmentPoint, GL_TEXTURE_2D, 0, 0);
        attachment.attachmentPoint = kNotAttached;
    }
}

void OpenGLFrameBuffer::DrawBuffer(const std::string& attachmentName) {
    InvalidAttachmentIndices();
    Bind();
    OpenGLColorAttachment* attachment = GetColorAttachmentByName(attachmentName);
    if (!attachment) {
        getLoggingErrorStream() << "FrameBuffer::DrawBuffer() failed. Attachment '"
                                << attachmentName << "' not found!\n";
        return;
    }
    const GLenum point = attach(*attachment, 0, GL_FRAMEBUFFER);
    glDrawBuffers(1, &point);
}

void OpenGLFrameBuffer::DrawBuffers(const std::vector<std::string>& attachmentNames) {
    InvalidAttachmentIndices();
    Bind();
    std::vector<GLenum> points;
    for (std::uint32_t i = 0; i < attachmentNames.size(); ++i) {
        OpenGLColorAttachment* attachment = GetColorAttachmentByName(attachmentNames[i]);
        if (!attachment) {
            getLoggingErrorStream() << "FrameBuffer::DrawBuffers() failed. Attachment '"
                                    << attachmentNames[i] << "' not found!\n";
            return;
        }
        points.push_back(attach(*attachment, i, GL_FRAMEBUFFER));
    }
    glDrawBuffers(GLsizei(points.size()), points.data());
}

void OpenGLFrameBuffer::ClearAttachment(const std::string& attachmentName, float r, float g,
                                        float b, float a) {
    OpenGLColorAttachment* attachment = GetColorAttachmentByName(attachmentName);
    if (!attachment) {
        *_TmDebug() << "OpenGLFrameBuffer::ClearAttachment() failed. Invalid attachment name '"
                    << attachmentName << "'\n";
        return;
    }
    InvalidAttachmentIndices();
    const GLenum point = attach(*attachment, 0, GL_FRAMEBUFFER);
    glDrawBuffers(1, &point);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const GLfloat color[] = {r, g, b, a};
    glClearBufferfv(GL_COLOR, 0, color);
}

void OpenGLFrameBuffer::ClearDepth() const {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

const OpenGLColorAttachment*
OpenGLFrameBuffer::GetColorAttachmentByName(const std::string& attachmentName) const {
    const auto found = std::find_if(
        colorAttachments.begin(), colorAttachments.end(),
        [&](const OpenGLColorAttachment& attachment) { return attachment.name == attachmentName; });
    return found == colorAttachments.end() ? nullptr : &*found;
}

OpenGLColorAttachment*
OpenGLFrameBuffer::GetColorAttachmentByName(const std::string& attachmentName) {
    return const_cast<OpenGLColorAttachment*>(
        static_cast<const OpenGLFrameBuffer*>(this)->GetColorAttachmentByName(attachmentName));
}

bool OpenGLFrameBuffer::ColorAttachmentExists(const std::string& attachmentName) const {
    return GetColorAttachmentByName(attachmentName) != nullptr;
}

GLuint OpenGLFrameBuffer::GetColorAttachmentHandleByName(const std::string& attachmentName) const {
    if (const OpenGLColorAttachment* attachment = GetColorAttachmentByName(attachmentName))
        return attachment->texture;
    *_TmDebug() << "GetColorAttachmentHandleByName() with name '" << attachmentName
                << "' failed. Name does not exist in FrameBuffer '" << name << "'\n";
    return 0;
}

GLenum
OpenGLFrameBuffer::GetColorAttachmentInternalFormat(const std::string& attachmentName) const {
    if (const OpenGLColorAttachment* attachment = GetColorAttachmentByName(attachmentName))
        return attachment->internalFormat;
    *_TmDebug() << "GetColorAttachmentInternalFormat() with name '" << attachmentName
                << "' failed. Name does not exist in FrameBuffer '" << name << "'\n";
    return kNotAttached;
}

bool OpenGLFrameBuffer::IsComplete() const {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void OpenGLFrameBuffer::CheckForErrors() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, handle);
    const GLenum status = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return;
    getLoggingErrorStream() << "Framebuffer '" << name
                            << "' error: " << frameBufferStatusText(status) << '\n';
}

void OpenGLFrameBuffer::PrintInfo() const {
    std::ostream& out = *_TmDebug();
    out << "\nFramebuffer Info\n"
        << " Name: " << name << "\n Width: " << width << "\n Height: " << height << '\n';
    for (std::size_t i = 0; i < colorAttachments.size(); ++i)
        out << " Color attachment " << i << ": '" << colorAttachments[i].name << "' "
            << internalFormatToString(colorAttachments[i].internalFormat) << '\n';
    if (depthAttachment != 0)
        out << " Depth attachment " << internalFormatToString(depthInternalFormat) << '\n';
}

void OpenGLFrameBuffer::PrintColorAttachmentNames() const {
    for (std::size_t i = 0; i < colorAttachments.size(); ++i)
        *_TmDebug() << i << ": '" << colorAttachments[i].name << "'\n";
}

}  // namespace Tumbra::Renderer3D::OpenGL
