#pragma once

#include <GL/glcorearb.h>

#include <string>

#include "render/backend/primitive_mode.h"

// GL constants read as numbers and names, for the renderer's choices and its
// diagnostics. None of these calls GL.
namespace Tumbra::Renderer3D::OpenGL {

/// The GL primitive of a mode; anything but the three modes draws GL_LINES.
GLenum primitiveToInt(TmPrimitiveMode mode);

/// The number of channels of an internal format (depth with stencil counts
/// two); 0 for a format the renderer does not know.
int getChannelCountFromInternalFormat(GLenum format);

/// "GL_RGBA8" and so on, "UNDEFINED" for 0, else
/// "Unrecognized internal format (<value>)".
std::string internalFormatToString(GLenum format);

/// "GL_RENDERBUFFER", "GL_TEXTURE", "GL_FRAMEBUFFER_DEFAULT", else
/// "Unrecognized attachment type (<value>)".
std::string attachmentTypeToString(GLenum type);

/// "GL_LINEAR", "GL_SRGB", else "Unrecognized color encoding (<value>)".
std::string colorEncodingToString(GLenum encoding);

/// "GL_TEXTURE_2D" and the other texture targets, else
/// "Unrecognized target type (<value>)".
std::string targetTypeToString(GLenum target);

}  // namespace Tumbra::Renderer3D::OpenGL
