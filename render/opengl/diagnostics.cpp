#include "render/opengl/diagnostics.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "core/logging/output_streams.h"
#include "render/opengl/gl_functions.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

struct Line {
    GLenum value;
    std::string_view text;
};

/// The line of a value, or an empty one.
template <std::size_t N>
std::string_view lineOf(const std::array<Line, N>& table, GLenum value) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const Line& line) { return line.value == value; });
    return found == table.end() ? std::string_view() : found->text;
}

constexpr std::array<Line, 6> kSources = {{
    {GL_DEBUG_SOURCE_API, " Source: API"},
    {GL_DEBUG_SOURCE_WINDOW_SYSTEM, " Source: Window System"},
    {GL_DEBUG_SOURCE_SHADER_COMPILER, " Source: Shader Compiler"},
    {GL_DEBUG_SOURCE_THIRD_PARTY, " Source: Third Party"},
    {GL_DEBUG_SOURCE_APPLICATION, " Source: Application"},
    {GL_DEBUG_SOURCE_OTHER, " Source: Other"},
}};

constexpr std::array<Line, 9> kTypes = {{
    {GL_DEBUG_TYPE_ERROR, " Type: Error"},
    {GL_DEBUG_TYPE_DEPRECATED_BEHAVIOR, " Type: Deprecated Behaviour"},
    {GL_DEBUG_TYPE_UNDEFINED_BEHAVIOR, " Type: Undefined Behaviour"},
    {GL_DEBUG_TYPE_PORTABILITY, " Type: Portability"},
    {GL_DEBUG_TYPE_PERFORMANCE, " Type: Performance"},
    {GL_DEBUG_TYPE_OTHER, " Type: Other"},
    {GL_DEBUG_TYPE_MARKER, " Type: Marker"},
    {GL_DEBUG_TYPE_PUSH_GROUP, " Type: Push Group"},
    {GL_DEBUG_TYPE_POP_GROUP, " Type: Pop Group"},
}};

constexpr std::array<Line, 4> kSeverities = {{
    {GL_DEBUG_SEVERITY_HIGH, " Severity: high"},
    {GL_DEBUG_SEVERITY_MEDIUM, " Severity: medium"},
    {GL_DEBUG_SEVERITY_LOW, " Severity: low"},
    {GL_DEBUG_SEVERITY_NOTIFICATION, " Severity: notification"},
}};

/// Ids of notifications too common to be worth a message (buffer placement
/// and similar driver remarks).
constexpr std::array<GLuint, 4> kIgnoredIds = {131169, 131185, 131204, 131218};

const char* text(const GLubyte* string) {
    return string ? reinterpret_cast<const char*>(string) : "";
}

}  // namespace

void checkForErrors(const std::string& label) {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        getLoggingErrorStream() << "GL Error: " << error << " " << label << '\n';
}

void _printOpenGLVersion() {
    *_TmDebug() << "OpenGL Version: " << text(glGetString(GL_VERSION)) << '\n'
                << "GLSL Version: " << text(glGetString(GL_SHADING_LANGUAGE_VERSION)) << '\n';
}

void _printSupportedExtensions() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    std::ostream& debug = *_TmDebug();
    debug << "Extensions:\n";
    for (GLint i = 0; i < count; ++i) debug << text(glGetStringi(GL_EXTENSIONS, GLuint(i))) << '\n';
}

void _checkExtensionSupport(const std::string& name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    bool supported = false;
    for (GLint i = 0; i < count && !supported; ++i)
        supported = name == text(glGetStringi(GL_EXTENSIONS, GLuint(i)));
    *_TmDebug() << name << (supported ? " supported" : " not supported") << '\n';
}

void _checkSupport() {
    _printOpenGLVersion();
    _printSupportedExtensions();
}

void APIENTRY _glDebugOutput(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei,
                             const GLchar* message, const void*) {
    if (std::find(kIgnoredIds.begin(), kIgnoredIds.end(), id) != kIgnoredIds.end()) return;
    *_TmDebug() << "\nOpenGL Debug Callback (" << id << "): " << (message ? message : "") << '\n'
                << lineOf(kSources, source) << '\n'
                << lineOf(kTypes, type) << '\n'
                << lineOf(kSeverities, severity) << "\n\n";
}

}  // namespace Tumbra::Renderer3D::OpenGL
