#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/gl_test.h"
#include "render/opengl/diagnostics.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

class Diagnostics : public GLTest {};

TEST_F(Diagnostics, CheckForErrorsWritesEachPendingErrorWithTheLabel) {
    glEnable(0xffff);  // GL_INVALID_ENUM
    checkForErrors("after the pass");
    EXPECT_EQ(streams->warnings(), "GL Error: 1280 after the pass\n");
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    streams->clear();
    checkForErrors("clean");
    EXPECT_EQ(streams->warnings(), "");
}

TEST_F(Diagnostics, TheDebugCallbackNamesSourceTypeAndSeverity) {
    struct Case {
        GLenum source, type, severity;
        std::string lines;
    };
    const std::vector<Case> cases = {
        {GL_DEBUG_SOURCE_API, GL_DEBUG_TYPE_ERROR, GL_DEBUG_SEVERITY_HIGH,
         " Source: API\n Type: Error\n Severity: high\n"},
        {GL_DEBUG_SOURCE_WINDOW_SYSTEM, GL_DEBUG_TYPE_DEPRECATED_BEHAVIOR, GL_DEBUG_SEVERITY_MEDIUM,
         " Source: Window System\n Type: Deprecated Behaviour\n Severity: medium\n"},
        {GL_DEBUG_SOURCE_SHADER_COMPILER, GL_DEBUG_TYPE_UNDEFINED_BEHAVIOR, GL_DEBUG_SEVERITY_LOW,
         " Source: Shader Compiler\n Type: Undefined Behaviour\n Severity: low\n"},
        {GL_DEBUG_SOURCE_THIRD_PARTY, GL_DEBUG_TYPE_PORTABILITY, GL_DEBUG_SEVERITY_NOTIFICATION,
         " Source: Third Party\n Type: Portability\n Severity: notification\n"},
        {GL_DEBUG_SOURCE_APPLICATION, GL_DEBUG_TYPE_PERFORMANCE, 0,
         " Source: Application\n Type: Performance\n\n"},
        {GL_DEBUG_SOURCE_OTHER, GL_DEBUG_TYPE_OTHER, 0, " Source: Other\n Type: Other\n\n"},
        {0, GL_DEBUG_TYPE_MARKER, 0, "\n Type: Marker\n\n"},
        {0, GL_DEBUG_TYPE_PUSH_GROUP, 0, "\n Type: Push Group\n\n"},
        {0, GL_DEBUG_TYPE_POP_GROUP, 0, "\n Type: Pop Group\n\n"},
        {0, 0, 0, "\n\n\n"},
    };
    for (const Case& c : cases) {
        streams->clear();
        _glDebugOutput(c.source, c.type, 7, c.severity, 4, "text", nullptr);
        EXPECT_EQ(streams->debug(), "\nOpenGL Debug Callback (7): text\n" + c.lines + "\n")
            << c.lines;
    }
    streams->clear();
    for (GLuint id : {131169u, 131185u, 131204u, 131218u})
        _glDebugOutput(GL_DEBUG_SOURCE_API, GL_DEBUG_TYPE_OTHER, id, GL_DEBUG_SEVERITY_LOW, 4,
                       "text", nullptr);
    EXPECT_EQ(streams->debug(), "") << "ignored ids";
}

TEST_F(Diagnostics, VersionAndExtensionsAreNamed) {
    _printOpenGLVersion();
    EXPECT_EQ(streams->debug().rfind("OpenGL Version: 4.5 (Core Profile) Mesa", 0), 0u)
        << streams->debug();
    EXPECT_NE(streams->debug().find("\nGLSL Version: 4.50"), std::string::npos);
    streams->clear();
    _checkExtensionSupport("GL_ARB_compute_shader");
    _checkExtensionSupport("GL_ARB_compute");
    EXPECT_EQ(streams->debug(), "GL_ARB_compute_shader supported\nGL_ARB_compute not supported\n");
    streams->clear();
    _checkSupport();
    const std::string text = streams->debug();
    EXPECT_NE(text.find("\nExtensions:\n"), std::string::npos);
    EXPECT_NE(text.find("\nGL_ARB_compute_shader\n"), std::string::npos);
}

}  // namespace
