#pragma once

#include <GL/glcorearb.h>

#include <string>

// GL error checks and the diagnostics of the OpenGL layer. Everything but
// `checkForErrors` writes to the debug stream.
namespace Tumbra::Renderer3D::OpenGL {

/// Reads glGetError until it returns 0, writing "GL Error: <code> <label>"
/// for each error to the warning stream.
void checkForErrors(const std::string& label);

/// "OpenGL Version: " and "GLSL Version: " with the context's strings.
void _printOpenGLVersion();
/// "Extensions:", then each extension on its own line.
void _printSupportedExtensions();
/// The name with " supported" or " not supported".
void _checkExtensionSupport(const std::string& name);
/// `_printOpenGLVersion`, then `_printSupportedExtensions`.
void _checkSupport();

/// A GL debug-message callback: the message with its source, type and
/// severity, except for the ids 131169, 131185, 131204 and 131218.
void APIENTRY _glDebugOutput(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length,
                             const GLchar* message, const void* userParam);

}  // namespace Tumbra::Renderer3D::OpenGL
