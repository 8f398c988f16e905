#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "render/gl_test.h"
#include "render/opengl/shader.h"
#include "render/opengl/shader_text.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

struct Source {
    std::string name;
    GLenum stage;
};

/// Every compiled-in GLSL source, by the stage its extension gives.
std::vector<Source> compiledInSources() {
    std::vector<Source> sources;
    for (const std::string& name : Tumbra::ResourceGroup().list()) {
        const std::string extension = name.substr(name.rfind('.') + 1);
        if (extension == "vert") sources.push_back({name, GL_VERTEX_SHADER});
        if (extension == "frag") sources.push_back({name, GL_FRAGMENT_SHADER});
        if (extension == "comp") sources.push_back({name, GL_COMPUTE_SHADER});
    }
    return sources;
}

/// The version each family declares: 410 for the shared and WebGL 2 sources
/// and the OpenGL 4 debug colour, 430 for OpenGL 4 compute, 450 for the rest
/// of OpenGL 4.
int versionFor(const Source& source) {
    if (source.name.rfind("gl4_", 0) != 0 || source.name.rfind("gl4_debug_color", 0) == 0)
        return 410;
    return source.stage == GL_COMPUTE_SHADER ? 430 : 450;
}

int declaredVersion(const std::string& text) {
    static const std::regex kVersion(R"(^#version (\d+)( core)?\n)");
    std::smatch match;
    if (!std::regex_search(text, match, kVersion)) return 0;
    return std::stoi(match[1]);
}

/// The compile log of the text, empty when it compiled.
std::string compileLog(const std::string& text, GLenum stage) {
    const GLuint shader = glCreateShader(stage);
    const char* code = text.c_str();
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::string log;
    if (!compiled) {
        log.resize(4096);
        GLsizei length = 0;
        glGetShaderInfoLog(shader, GLsizei(log.size()), &length, log.data());
        log.resize(std::size_t(length));
        if (log.empty()) log = "failed without a log";
    }
    glDeleteShader(shader);
    return log;
}

using CompiledInShaders = GLTest;

TEST_F(CompiledInShaders, EachCompilesAtTheVersionItsFamilyDeclares) {
    const std::vector<Source> sources = compiledInSources();
    ASSERT_GE(sources.size(), 67u);
    for (const Source& source : sources) {
        std::string text = Tumbra::ResourceGroup().getString(source.name);
        StripUTF8BOM(text);
        ReplaceDefines(text);
        EXPECT_EQ(declaredVersion(text), versionFor(source)) << source.name;
        EXPECT_EQ(compileLog(text, source.stage), "") << source.name;
    }
    EXPECT_TRUE(drainErrors().empty());
}

TEST(CompiledInShaderNames, HoldTheSourcesNoProgramNames) {
    const Tumbra::ResourceGroup group;
    for (const char* name :
         {"gl4_blur_simple.comp", "gl4_compute_test.comp", "gl4_shadow_composite.comp",
          "webgl2_fullscreen_triangle.vert", "webgl2_solid_color.vert", "webgl2_solid_color.frag"})
        EXPECT_TRUE(group.hasFile(name)) << name;
}

}  // namespace
