#include "render/opengl/shader.h"

#include <functional>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>

#include "core/logging/output_streams.h"
#include "core/resources/resource_group.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/resource_access.h"
#include "render/opengl/shader_text.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

std::optional<GLenum> stageOf(const std::string& name) {
    static const std::unordered_map<std::string, GLenum> kStages = {
        {".vert", GL_VERTEX_SHADER}, {".frag", GL_FRAGMENT_SHADER}, {".comp", GL_COMPUTE_SHADER}};
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    const auto found = kStages.find(name.substr(dot));
    if (found == kStages.end()) return std::nullopt;
    return found->second;
}

enum class Failure { kNone, kMissing, kExtension, kCompile, kLink };

/// A new program, or 0 with what failed and at which source.
struct Build {
    GLuint program = 0;
    Failure failure = Failure::kNone;
    std::string source;
};

/// The text of a source by name, or nothing when there is no such source.
using SourceReader = std::function<std::optional<std::string>(const std::string&)>;

/// Compiles every source, attaches and links; on any failure deletes what it
/// made. The extension and the GL info logs go to the debug stream here.
Build buildProgram(const std::vector<std::string>& sources, const SourceReader& read) {
    const GLuint program = glCreateProgram();
    std::vector<GLuint> shaders;
    const auto fail = [&](Failure failure, const std::string& source) {
        for (GLuint shader : shaders) glDeleteShader(shader);
        glDeleteProgram(program);
        return Build{0, failure, source};
    };
    for (const std::string& name : sources) {
        std::optional<std::string> text = read(name);
        if (!text) return fail(Failure::kMissing, name);
        StripUTF8BOM(*text);
        ReplaceDefines(*text);
        const std::optional<GLenum> stage = stageOf(name);
        if (!stage) {
            *_TmDebug() << "'" << name << "' shader extension is invalid\n";
            return fail(Failure::kExtension, name);
        }
        const GLuint shader = glCreateShader(*stage);
        shaders.push_back(shader);
        const char* code = text->c_str();
        glShaderSource(shader, 1, &code, nullptr);
        glCompileShader(shader);
        if (CheckErrors(shader, "SHADER")) return fail(Failure::kCompile, name);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    if (CheckErrors(program, "PROGRAM")) return fail(Failure::kLink, {});
    for (GLuint shader : shaders) glDeleteShader(shader);
    return Build{program, Failure::kNone, {}};
}

/// The modification times of the files, or nothing when one cannot be read.
std::optional<std::vector<std::filesystem::file_time_type>>
modificationTimes(const std::string& base, const std::vector<std::string>& names) {
    std::vector<std::filesystem::file_time_type> times;
    for (const std::string& name : names) {
        std::error_code error;
        times.push_back(std::filesystem::last_write_time(base + name, error));
        if (error) {
            *_TmDebug() << "Failed to hotload shader. Cannot read the modification time of "
                        << base + name << ": " << error.message() << '\n';
            return std::nullopt;
        }
    }
    return times;
}

}  // namespace

bool CheckErrors(GLuint object, std::string_view kind) {
    const bool isProgram = kind == "PROGRAM";
    GLint success = 0;
    if (isProgram)
        glGetProgramiv(object, GL_LINK_STATUS, &success);
    else
        glGetShaderiv(object, GL_COMPILE_STATUS, &success);
    if (success) return false;
    constexpr GLsizei kLogSize = 1024;
    GLchar log[kLogSize] = {};
    if (isProgram)
        glGetProgramInfoLog(object, kLogSize, nullptr, log);
    else
        glGetShaderInfoLog(object, kLogSize, nullptr, log);
    *_TmDebug() << (isProgram ? "OpenGL 4 linking error: " : "OpenGL 4 compilation error: ") << kind
                << '\n'
                << log << '\n';
    return true;
}

void ReplaceDefines(std::string& source) {
    GLint size = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &size);
    ReplaceDefines(source, size);
}

OpenGLShader::OpenGLShader(std::string group, std::vector<std::string> sources)
    : group(std::move(group)), sources(std::move(sources)),
      sourceTimes(this->sources.size(), std::filesystem::file_time_type::min()) {}

std::uint16_t OpenGLShader::Load() {
    return Load(resourceGroup());
}

std::uint16_t OpenGLShader::Load(const ResourceGroup& resources) {
    const Build build =
        buildProgram(sources, [&](const std::string& name) -> std::optional<std::string> {
            const Embedded::File* file = resources.find(name);
            if (!file) return std::nullopt;
            return std::string(file->bytes());
        });
    program = build.program;
    std::ostream& debug = *_TmDebug();
    switch (build.failure) {
    case Failure::kNone:
        return 0;
    case Failure::kMissing:
        debug << "Failed to load shader. Resource not found: " << build.source << '\n';
        break;
    case Failure::kExtension:
        break;
    case Failure::kCompile:
        debug << "Failed to compile " << build.source << '\n';
        break;
    case Failure::kLink:
        debug << "Failed to link ";
        for (const std::string& source : sources) debug << source << ' ';
        debug << " \n";
        break;
    }
    return 1;
}

std::uint16_t OpenGLShader::Hotload(std::string_view folder) {
    if (sources.empty()) return 0;
    const std::string base = std::string(folder) + "opengl/" + group + "/";
    const auto times = modificationTimes(base, sources);
    if (!times) return 1;
    if (*times == sourceTimes) return 0;
    const Build build = buildProgram(
        sources, [&](const std::string& name) { return ReadTextFromFile(base + name); });
    if (build.program == 0) return 1;
    Reset();
    program = build.program;
    uniformLocations.clear();
    sourceTimes = modificationTimes(base, sources).value_or(*times);
    std::ostream& debug = *_TmDebug();
    debug << "hotloaded shader { ";
    for (const std::string& source : sources) debug << group << "/" << source << " ";
    debug << "}\n";
    return 0;
}

void OpenGLShader::Bind() const {
    glUseProgram(program);
}

void OpenGLShader::Reset() {
    if (program != 0) glDeleteProgram(program);
    program = 0;
}

GLint OpenGLShader::location(const char* name) {
    const auto [entry, inserted] = uniformLocations.try_emplace(name, -1);
    if (inserted) entry->second = glGetUniformLocation(program, name);
    return entry->second;
}

void OpenGLShader::SetFloat(const char* name, float value) {
    glUniform1f(location(name), value);
}

void OpenGLShader::SetInt(const char* name, int value) {
    glUniform1i(location(name), value);
}

void OpenGLShader::SetBool(const char* name, bool value) {
    glUniform1i(location(name), value ? 1 : 0);
}

void OpenGLShader::SetVec2(const char* name, float x, float y) {
    const GLfloat value[] = {x, y};
    glUniform2fv(location(name), 1, value);
}

void OpenGLShader::SetVec2(const char* name, const Math::Vector2f& value) {
    SetVec2(name, value.x, value.y);
}

void OpenGLShader::SetVec2(const char* name, const Math::Vector2d& value) {
    SetVec2(name, float(value.x), float(value.y));
}

void OpenGLShader::SetVec3(const char* name, float x, float y, float z) {
    const GLfloat value[] = {x, y, z};
    glUniform3fv(location(name), 1, value);
}

void OpenGLShader::SetVec3(const char* name, const Math::Vector3f& value) {
    SetVec3(name, value.x, value.y, value.z);
}

void OpenGLShader::SetVec3(const char* name, const Math::Vector3d& value) {
    SetVec3(name, float(value.x), float(value.y), float(value.z));
}

void OpenGLShader::SetMat3(const char* name, const Math::Matrix3f& value) {
    glUniformMatrix3fv(location(name), 1, GL_FALSE, &value[0][0]);
}

void OpenGLShader::SetMat4(const char* name, const Math::Matrix4f& value) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, &value[0][0]);
}

void OpenGLShader::SetMat4(const char* name, const Math::Matrix4d& value) {
    SetMat4(name, Math::Matrix4f(value));
}

void OpenGLShader::SetVec2Array(const char* name, const std::vector<Math::Vector2f>& values) {
    glUniform2fv(location(name), GLsizei(values.size()),
                 reinterpret_cast<const GLfloat*>(values.data()));
}

void OpenGLShader::SetVec2iArray(const char* name, const std::vector<Math::Vector2i>& values) {
    glUniform2iv(location(name), GLsizei(values.size()),
                 reinterpret_cast<const GLint*>(values.data()));
}

void OpenGLShader::bindSampler(const char* name, GLenum target, GLuint texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(target, texture);
    glUniform1i(location(name), unit);
}

void OpenGLShader::BindTexture(const char* name, GLuint texture, int unit) {
    bindSampler(name, GL_TEXTURE_2D, texture, unit);
}

void OpenGLShader::BindTextureArray(const char* name, GLuint texture, int unit) {
    bindSampler(name, GL_TEXTURE_2D_ARRAY, texture, unit);
}

void OpenGLShader::BindTextureCubeMap(const char* name, GLuint texture, int unit) {
    bindSampler(name, GL_TEXTURE_CUBE_MAP, texture, unit);
}

}  // namespace Tumbra::Renderer3D::OpenGL
