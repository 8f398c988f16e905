#include "render/opengl/host_gl_state.h"

#include <ostream>
#include <string>

#include "core/logging/output_streams.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gl_names.h"
#include "render/opengl/shader_text.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLint attachmentParameter(GLenum point, GLenum name) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, point, name, &value);
    return value;
}

void enable(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

/// The internal format of level 0 of a texture bound to `target`.
GLenum textureInternalFormat(GLenum target, GLuint texture) {
    glBindTexture(target, texture);
    GLint format = 0;
    glGetTexLevelParameteriv(target, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    glBindTexture(target, 0);
    return GLenum(format);
}

GLenum renderbufferInternalFormat(GLuint renderbuffer) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    GLint format = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return GLenum(format);
}

/// The internal format of an attachment's renderbuffer or 2D texture; 0 for
/// any other kind of object.
GLenum attachedInternalFormat(GLenum type, GLuint object) {
    if (type == GL_RENDERBUFFER) return renderbufferInternalFormat(object);
    if (type == GL_TEXTURE) return textureInternalFormat(GL_TEXTURE_2D, object);
    return 0;
}

/// What `StoreHostInternalFormats` reads besides the stored formats, for its
/// printout.
struct FormatReport {
    GLenum colorTarget = 0;
    std::array<GLint, 4> channelSizes{};  ///< bits of R, G, B, A
    GLint depthBits = 0;
    GLint stencilBits = 0;
};

std::array<GLint, 4> attachmentChannelSizes(GLenum point) {
    return {attachmentParameter(point, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE),
            attachmentParameter(point, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE),
            attachmentParameter(point, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE),
            attachmentParameter(point, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE)};
}

std::array<GLint, 4> textureChannelSizes(GLenum target, GLuint texture) {
    std::array<GLint, 4> sizes{};
    const GLenum names[] = {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE,
                            GL_TEXTURE_ALPHA_SIZE};
    glBindTexture(target, texture);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        glGetTexLevelParameteriv(target, 0, names[i], &sizes[i]);
    glBindTexture(target, 0);
    return sizes;
}

GLenum colorFormat(OpenGLHostState& state, GLenum point, FormatReport& report) {
    switch (state.colorAttachmentType) {
    case GL_RENDERBUFFER: {
        report.channelSizes = attachmentChannelSizes(point);
        if (report.channelSizes == std::array<GLint, 4>{}) report.channelSizes = {8, 8, 8, 8};
        return renderbufferInternalFormat(state.colorAttachmentObject);
    }
    case GL_TEXTURE: {
        report.colorTarget = getTextureTargetType(state.colorAttachmentObject);
        if (report.colorTarget == 0) return 0;
        report.channelSizes = textureChannelSizes(report.colorTarget, state.colorAttachmentObject);
        return textureInternalFormat(report.colorTarget, state.colorAttachmentObject);
    }
    case GL_FRAMEBUFFER_DEFAULT:
        report.channelSizes = attachmentChannelSizes(point);
        return state.colorEncoding == GL_SRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    default:
        return 0;
    }
}

GLenum depthFormat(OpenGLHostState& state, GLenum point, FormatReport& report) {
    const GLenum type = state.depthAttachmentType;
    if (type != GL_RENDERBUFFER && type != GL_TEXTURE && type != GL_FRAMEBUFFER_DEFAULT) return 0;
    report.depthBits = attachmentParameter(point, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    report.stencilBits = attachmentParameter(point, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    if (type == GL_FRAMEBUFFER_DEFAULT)
        return depthFormatFromBits(report.depthBits, report.stencilBits);
    const GLenum format = attachedInternalFormat(type, state.depthAttachmentObject);
    if (report.depthBits == 0) {
        const std::array<GLint, 2> bits = depthAndStencilBitsOf(format);
        report.depthBits = bits[0];
        report.stencilBits = bits[1];
    }
    return format;
}

void printFormats(const OpenGLHostState& state, const FormatReport& report) {
    const std::string depthTarget =
        state.depthAttachmentType == GL_TEXTURE ? targetTypeToString(GL_TEXTURE_2D) : "N/A";
    const auto& sizes = report.channelSizes;
    *_TmDebug() << "\nHOST FRAMEBUFFER SETTINGS\n"
                << " attachment type:          "
                << attachmentTypeToString(state.colorAttachmentType)
                << "\n attachment target type:   "
                << (report.colorTarget ? targetTypeToString(report.colorTarget) : "N/A")
                << "\n color encoding type:      " << colorEncodingToString(state.colorEncoding)
                << "\n channel sizes:            R" << sizes[0] << " G" << sizes[1] << " B"
                << sizes[2] << " A" << sizes[3] << "\n internal color format:    "
                << internalFormatToString(state.hostColorInternalFormat)
                << "\n attachment depth object:  "
                << attachmentTypeToString(state.depthAttachmentType)
                << "\n attachment target type:   " << depthTarget
                << "\n depth bits:               " << report.depthBits
                << "\n stencil bits:             " << report.stencilBits
                << "\n internal depth format:    "
                << internalFormatToString(state.hostDepthInternalFormat) << "\n\n";
}

}  // namespace

bool OpenGLHostState::OpenGLExists() {
    if (glCompileShader != nullptr) return true;
    getLoggingErrorStream() << "OpenGL library not loaded!\n";
    return false;
}

void OpenGLHostState::StoreHostFramebufferHandle() {
    hostFramebuffer = GLuint(integer(GL_DRAW_FRAMEBUFFER_BINDING));
}

void OpenGLHostState::BindFrameBuffer() const {
    glBindFramebuffer(GL_FRAMEBUFFER, hostFramebuffer);
}

void OpenGLHostState::BackupState() {
    GLboolean depthMask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    depthWriteMask = depthMask == GL_TRUE;
    stencilWriteMask = integer(GL_STENCIL_WRITEMASK);
    depthFunction = GLenum(integer(GL_DEPTH_FUNC));
    blendEquation = GLenum(integer(GL_BLEND_EQUATION_RGB));
    vertexArrayBinding = GLuint(integer(GL_VERTEX_ARRAY_BINDING));
    currentProgram = GLuint(integer(GL_CURRENT_PROGRAM));
    arrayBufferBinding = GLuint(integer(GL_ARRAY_BUFFER_BINDING));
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor.data());
    blendEnabled = glIsEnabled(GL_BLEND) == GL_TRUE;
    cullFaceEnabled = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    depthTestEnabled = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    blendDestination = GLenum(integer(GL_BLEND_DST));
    blendSource = GLenum(integer(GL_BLEND_SRC));
    drawFramebufferBinding = GLuint(integer(GL_DRAW_FRAMEBUFFER_BINDING));
    readFramebufferBinding = GLuint(integer(GL_READ_FRAMEBUFFER_BINDING));
    glGetIntegerv(GL_VIEWPORT, viewport.data());
}

void OpenGLHostState::RestoreState() const {
    if (currentProgram == 0)
        glUseProgram(0);
    else if (glIsProgram(currentProgram) == GL_TRUE)
        glUseProgram(currentProgram);
    enable(GL_BLEND, blendEnabled);
    enable(GL_CULL_FACE, cullFaceEnabled);
    enable(GL_DEPTH_TEST, depthTestEnabled);
    glStencilMask(GLuint(stencilWriteMask));
    glBlendEquation(blendEquation);
    glBindVertexArray(vertexArrayBinding);
    glBindBuffer(GL_ARRAY_BUFFER, arrayBufferBinding);
    BindFrameBuffer();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebufferBinding);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebufferBinding);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glDepthFunc(depthFunction);
    glDepthMask(depthWriteMask ? GL_TRUE : GL_FALSE);
    glBlendFunc(blendSource, blendDestination);
}

void OpenGLHostState::StoreHostInternalFormats(bool print) {
    BindFrameBuffer();
    const bool own = hostFramebuffer != 0;
    const GLenum colorPoint = own ? GL_COLOR_ATTACHMENT0 : GL_BACK_LEFT;
    const GLenum depthPoint = own ? GL_DEPTH_ATTACHMENT : GL_DEPTH;
    colorEncoding =
        GLenum(attachmentParameter(colorPoint, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING));
    colorAttachmentType =
        GLenum(attachmentParameter(colorPoint, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE));
    depthAttachmentType =
        GLenum(attachmentParameter(depthPoint, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE));
    // Only attached objects have names; asking the default framebuffer is an error.
    const auto objectName = [&](GLenum point, GLenum type) {
        return type == GL_RENDERBUFFER || type == GL_TEXTURE
                   ? GLuint(attachmentParameter(point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME))
                   : 0u;
    };
    colorAttachmentObject = objectName(colorPoint, colorAttachmentType);
    depthAttachmentObject = objectName(depthPoint, depthAttachmentType);

    FormatReport report;
    hostColorInternalFormat = colorFormat(*this, colorPoint, report);
    hostDepthInternalFormat = depthFormat(*this, depthPoint, report);
    if (print) printFormats(*this, report);

    maxUniformBlockSize = integer(GL_MAX_UNIFORM_BLOCK_SIZE);
    if (maxUniformBlockSize <= 0) {
        *_TmDebug() << "GL_MAX_UNIFORM_BLOCK_SIZE reported as <= 0, defaulting to 16k\n";
        maxUniformBlockSize = kMinUniformBlockSize;
    }
}

GLenum depthFormatFromBits(GLint depthBits, GLint stencilBits) {
    if (stencilBits >= 1) return depthBits >= 32 ? GL_DEPTH32F_STENCIL8 : GL_DEPTH24_STENCIL8;
    if (depthBits >= 32) return GL_DEPTH_COMPONENT32F;
    if (depthBits >= 24) return GL_DEPTH_COMPONENT24;
    return GL_DEPTH_COMPONENT16;
}

std::array<GLint, 2> depthAndStencilBitsOf(GLenum depthFormat) {
    switch (depthFormat) {
    case GL_DEPTH_COMPONENT16:
        return {16, 0};
    case GL_DEPTH_COMPONENT24:
        return {24, 0};
    case GL_DEPTH24_STENCIL8:
        return {24, 8};
    case GL_DEPTH_COMPONENT32F:
        return {32, 0};
    case GL_DEPTH32F_STENCIL8:
        return {32, 8};
    default:
        return {0, 0};
    }
}

GLenum getTextureTargetType(GLuint texture) {
    while (glGetError() != GL_NO_ERROR) {}
    for (const GLenum target : {GL_TEXTURE_2D, GL_TEXTURE_2D_MULTISAMPLE, GL_TEXTURE_RECTANGLE}) {
        glBindTexture(target, texture);
        if (glGetError() == GL_NO_ERROR) {
            glBindTexture(target, 0);
            return target;
        }
    }
    *_TmDebug() << "Unable to determine depth texture target type\n";
    return 0;
}

GLenum getInternalDepthFormat(int) {
    const GLuint bound = GLuint(integer(GL_DRAW_FRAMEBUFFER_BINDING));
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    if (bound == 0) return 0;
    const GLenum type =
        GLenum(attachmentParameter(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE));
    if (type != GL_RENDERBUFFER && type != GL_TEXTURE) return 0;
    return attachedInternalFormat(
        type,
        GLuint(attachmentParameter(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)));
}

}  // namespace Tumbra::Renderer3D::OpenGL
