#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "render/gl_test.h"
#include "render/opengl/shader.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;
namespace fs = std::filesystem;

std::vector<GLuint> gMadePrograms;
std::vector<GLuint> gMadeShaders;
PFNGLCREATEPROGRAMPROC gRealCreateProgram = nullptr;
PFNGLCREATESHADERPROC gRealCreateShader = nullptr;

GLuint APIENTRY recordingCreateProgram() {
    gMadePrograms.push_back(gRealCreateProgram());
    return gMadePrograms.back();
}

GLuint APIENTRY recordingCreateShader(GLenum stage) {
    gMadeShaders.push_back(gRealCreateShader(stage));
    return gMadeShaders.back();
}

int gLocationLookups = 0;
PFNGLGETUNIFORMLOCATIONPROC gRealGetUniformLocation = nullptr;

GLint APIENTRY countingGetUniformLocation(GLuint program, const GLchar* name) {
    ++gLocationLookups;
    return gRealGetUniformLocation(program, name);
}

class ShaderProgram : public GLTest {
protected:
    /// Loads a program of fixture sources, recording the GL objects it makes.
    std::uint16_t load(OpenGLShader& shader) {
        gRealCreateProgram = glCreateProgram;
        gRealCreateShader = glCreateShader;
        ReplaceFunction<PFNGLCREATEPROGRAMPROC> programs(glCreateProgram, recordingCreateProgram);
        ReplaceFunction<PFNGLCREATESHADERPROC> shaders(glCreateShader, recordingCreateShader);
        return shader.Load(fixtureGroup());
    }

    /// True when none of the recorded GL objects is left.
    static bool nothingLeftBehind() {
        for (GLuint program : gMadePrograms)
            if (glIsProgram(program)) return false;
        for (GLuint shader : gMadeShaders)
            if (TestGL::glIsShader(shader)) return false;
        return true;
    }

    void TearDown() override {
        gMadePrograms.clear();
        gMadeShaders.clear();
        GLTest::TearDown();
    }
};

TEST_F(ShaderProgram, LoadsCompiledInSourcesAndKeepsOnlyTheProgram) {
    OpenGLShader shader("shared", {"position.vert", "bom.frag"});
    ASSERT_EQ(load(shader), 0) << streams->debug();
    EXPECT_NE(shader.program, 0u);
    GLint linked = 0;
    glGetProgramiv(shader.program, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    ASSERT_EQ(gMadeShaders.size(), 2u);
    for (GLuint made : gMadeShaders) {
        GLint deleted = GL_FALSE;
        glGetShaderiv(made, GL_DELETE_STATUS, &deleted);
        EXPECT_EQ(deleted, GL_TRUE) << "flagged once linked, gone with the program";
    }
    EXPECT_EQ(streams->debug(), "");
    shader.Reset();
    EXPECT_EQ(shader.program, 0u);
    EXPECT_TRUE(nothingLeftBehind());
}

TEST_F(ShaderProgram, FillsInTheSizeDefinesFromTheContextsLimit) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &limit);
    ASSERT_EQ(limit, 65536) << "the fixture expects llvmpipe's limit";
    OpenGLShader shader("shared", {"size_defines.vert"});
    EXPECT_EQ(load(shader), 0) << streams->debug();
}

struct FailureCase {
    std::string name;
    std::vector<std::string> sources;
    std::string messageStart;  ///< what the debug stream starts with
    std::string messageEnd;    ///< what it ends with
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class ShaderProgramFailure : public ShaderProgram,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ShaderProgramFailure, LeavesNoProgramAndNoGLObjects) {
    OpenGLShader shader("shared", GetParam().sources);
    EXPECT_EQ(load(shader), 1);
    EXPECT_EQ(shader.program, 0u);
    EXPECT_TRUE(nothingLeftBehind());
    const std::string debug = streams->debug();
    EXPECT_EQ(debug.substr(0, GetParam().messageStart.size()), GetParam().messageStart) << debug;
    ASSERT_GE(debug.size(), GetParam().messageEnd.size()) << debug;
    EXPECT_EQ(debug.substr(debug.size() - GetParam().messageEnd.size()), GetParam().messageEnd)
        << debug;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShaderProgramFailure,
    ::testing::Values(FailureCase{"MissingSource",
                                  {"position.vert", "missing.frag"},
                                  "Failed to load shader. Resource not found: missing.frag\n",
                                  "missing.frag\n"},
                      FailureCase{"InvalidExtension",
                                  {"position.vert", "geometry.geom"},
                                  "'geometry.geom' shader extension is invalid\n",
                                  "shader extension is invalid\n"},
                      FailureCase{"CompileError",
                                  {"position.vert", "syntax_error.frag"},
                                  "OpenGL 4 compilation error: SHADER\n",
                                  "\nFailed to compile syntax_error.frag\n"},
                      FailureCase{"LinkError",
                                  {"position.vert", "second_main.vert"},
                                  "OpenGL 4 linking error: PROGRAM\n",
                                  "\nFailed to link position.vert second_main.vert  \n"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShaderProgram, CachesUniformLocationsAlsoOfNamesItLacks) {
    OpenGLShader shader("shared", {"position.vert", "uniforms.frag"});
    ASSERT_EQ(load(shader), 0) << streams->debug();
    shader.Bind();
    gRealGetUniformLocation = glGetUniformLocation;
    ReplaceFunction<PFNGLGETUNIFORMLOCATIONPROC> counting(glGetUniformLocation,
                                                          countingGetUniformLocation);
    shader.SetFloat("u_missing", 1.0f);
    shader.SetFloat("u_missing", 2.0f);
    shader.SetFloat("u_float", 0.5f);
    shader.SetFloat("u_float", 1.5f);
    EXPECT_EQ(gLocationLookups, 2);
    EXPECT_EQ(shader.uniformLocations.at("u_missing"), -1);
    EXPECT_GE(shader.uniformLocations.at("u_float"), 0);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
    EXPECT_EQ(streams->debug(), "");
}

TEST_F(ShaderProgram, SettersUploadThroughTheCachedLocations) {
    using namespace Tumbra::Math;
    OpenGLShader shader("shared", {"position.vert", "uniforms.frag"});
    ASSERT_EQ(load(shader), 0) << streams->debug();
    shader.Bind();
    shader.SetFloat("u_float", 0.5f);
    shader.SetInt("u_int", -3);
    shader.SetBool("u_bool", true);
    shader.SetVec2("u_vec2", Vector2d(1.25, -2.5));
    shader.SetVec3("u_vec3", Vector3f(1.0f, 2.0f, 3.0f));
    shader.SetMat3("u_mat3", Matrix3f(2.0f));
    Matrix4d m(1.0);
    m[3][0] = 7.0;  // column 3, row 0
    shader.SetMat4("u_mat4", m);
    shader.SetVec2Array("u_vec2s", {Vector2f(0, 1), Vector2f(2, 3), Vector2f(4, 5)});
    shader.SetVec2iArray("u_ivec2s", {Vector2i(6, 7), Vector2i(8, 9)});
    shader.BindTextureArray("u_array", 0, 3);

    const auto uniform = [&](const char* name) {
        std::array<float, 16> value{};
        TestGL::glGetUniformfv(shader.program, shader.location(name), value.data());
        return value;
    };
    const auto integer = [&](const char* name) {
        std::array<GLint, 2> value{};
        TestGL::glGetUniformiv(shader.program, shader.location(name), value.data());
        return value;
    };
    EXPECT_FLOAT_EQ(uniform("u_float")[0], 0.5f);
    EXPECT_EQ(integer("u_int")[0], -3);
    EXPECT_EQ(integer("u_bool")[0], 1);
    EXPECT_FLOAT_EQ(uniform("u_vec2")[1], -2.5f);
    EXPECT_FLOAT_EQ(uniform("u_vec3")[2], 3.0f);
    EXPECT_FLOAT_EQ(uniform("u_mat3")[4], 2.0f);
    EXPECT_FLOAT_EQ(uniform("u_mat4")[12], 7.0f);
    EXPECT_FLOAT_EQ(uniform("u_vec2s[2]")[1], 5.0f);
    EXPECT_EQ(integer("u_ivec2s[1]")[0], 8);
    EXPECT_EQ(integer("u_array")[0], 3);
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE3);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

/// A reload folder laid out as the compiled-in sources: <folder>/opengl/<group>/<name>.
class ShaderReload : public ShaderProgram {
protected:
    void SetUp() override {
        ShaderProgram::SetUp();
        if (IsSkipped()) return;
        folder = fs::temp_directory_path() /
                 ("tumbra_reload_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "opengl" / "shared");
        write("position.vert", fixtureGroup().getString("position.vert"));
        write("color.frag", fixtureGroup().getString("color.frag"));
    }

    void TearDown() override {
        fs::remove_all(folder);
        ShaderProgram::TearDown();
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / "opengl" / "shared" / name) << text;
    }

    void setTime(const std::string& name, fs::file_time_type time) {
        fs::last_write_time(folder / "opengl" / "shared" / name, time);
    }

    /// The folder as the variable holds it, ending in a slash.
    std::string path() const { return folder.string() + "/"; }

    fs::path folder;
};

TEST_F(ShaderReload, RebuildsAtFirstThenOnlyWhenAFileTimeChanges) {
    OpenGLShader shader("shared", {"position.vert", "color.frag"});
    ASSERT_EQ(load(shader), 0) << streams->debug();
    shader.Bind();
    shader.SetFloat("u_color", 1.0f);
    const GLuint loaded = shader.program;

    EXPECT_EQ(shader.Hotload(path()), 0);
    const GLuint first = shader.program;
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, loaded);
    GLint deleted = GL_FALSE;
    glGetProgramiv(loaded, GL_DELETE_STATUS, &deleted);
    EXPECT_EQ(deleted, GL_TRUE) << "the old program is deleted (it stays while current)";
    EXPECT_TRUE(shader.uniformLocations.empty());
    EXPECT_EQ(streams->debug(), "hotloaded shader { shared/position.vert shared/color.frag }\n");

    streams->clear();
    EXPECT_EQ(shader.Hotload(path()), 0);
    EXPECT_EQ(shader.program, first);
    EXPECT_EQ(streams->debug(), "");

    // Older counts as changed too.
    setTime("color.frag", fs::last_write_time(folder / "opengl" / "shared" / "color.frag") -
                              std::chrono::hours(24));
    EXPECT_EQ(shader.Hotload(path()), 0);
    EXPECT_NE(streams->debug(), "");
    EXPECT_TRUE(glIsProgram(shader.program));
}

TEST_F(ShaderReload, AFailedRebuildKeepsTheProgramInUseAndTriesAgain) {
    OpenGLShader shader("shared", {"position.vert", "color.frag"});
    ASSERT_EQ(shader.Hotload(path()), 0) << streams->debug();
    const GLuint working = shader.program;

    write("color.frag", fixtureGroup().getString("syntax_error.frag"));
    setTime("color.frag", fs::file_time_type::clock::now() + std::chrono::seconds(5));
    streams->clear();
    EXPECT_EQ(shader.Hotload(path()), 1);
    EXPECT_EQ(shader.program, working);
    EXPECT_TRUE(glIsProgram(working));
    EXPECT_EQ(streams->debug().rfind("OpenGL 4 compilation error: SHADER\n", 0), 0u)
        << streams->debug();
    shader.Bind();
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLuint(current), working);

    // The times were not taken: the next frame tries again, and a fixed
    // file rebuilds.
    EXPECT_EQ(shader.Hotload(path()), 1);
    write("color.frag", fixtureGroup().getString("color.frag"));
    EXPECT_EQ(shader.Hotload(path()), 0);
    EXPECT_NE(shader.program, 0u);
}

TEST_F(ShaderReload, AMissingFileKeepsTheProgramAndSaysWhy) {
    OpenGLShader shader("shared", {"position.vert", "gone.frag"});
    EXPECT_EQ(shader.Hotload(path()), 1);
    EXPECT_EQ(shader.program, 0u);
    EXPECT_NE(streams->debug().find("gone.frag"), std::string::npos) << streams->debug();
    OpenGLShader none("shared", {});
    EXPECT_EQ(none.Hotload(path()), 0);
}

}  // namespace
