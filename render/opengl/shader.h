#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/math/types.h"

namespace Tumbra {
class ResourceGroup;
}

namespace Tumbra::Renderer3D::OpenGL {

/// One GL program built from GLSL sources named by file: compiled-in ones
/// from the resource group "data", or copies on disk below a reload folder.
/// The stage of a source follows from its extension (.vert, .frag, .comp).
/// Uniforms are set by name through a per-program cache of locations. A
/// value type; moving takes over the program name without deleting the
/// target's. Host thread only, with the context current.
struct OpenGLShader {
    GLuint program = 0;                ///< 0 = none
    std::string group;                 ///< source family: "opengl4", "webgl2", "shared"
    std::vector<std::string> sources;  ///< file names in stage order
    /// The modification time of each source when last built from disk; the
    /// smallest time at first, so that the first reload finds every file changed.
    std::vector<std::filesystem::file_time_type> sourceTimes;
    std::unordered_map<std::string, GLint> uniformLocations;  ///< -1 for names it lacks

    OpenGLShader() = default;
    /// Keeps the group and the source names; touches no GL.
    OpenGLShader(std::string group, std::vector<std::string> sources);

    /// Builds the program from the resource group of the registry context;
    /// 0 on success, 1 on failure (program 0, the reason on the debug stream).
    std::uint16_t Load();
    /// The same from the given group.
    std::uint16_t Load(const ResourceGroup& resources);
    /// Rebuilds the program from folder + "opengl/" + group + "/" + name when
    /// a source's modification time changed; 0 when nothing changed or the
    /// rebuild succeeded, 1 when it failed (the previous program stays).
    std::uint16_t Hotload(std::string_view folder);
    /// Makes the program current.
    void Bind() const;
    /// Deletes the program when there is one.
    void Reset();

    void SetFloat(const char* name, float value);
    void SetInt(const char* name, int value);
    void SetBool(const char* name, bool value);
    void SetVec2(const char* name, float x, float y);
    void SetVec2(const char* name, const Math::Vector2f& value);
    void SetVec2(const char* name, const Math::Vector2d& value);
    void SetVec3(const char* name, float x, float y, float z);
    void SetVec3(const char* name, const Math::Vector3f& value);
    void SetVec3(const char* name, const Math::Vector3d& value);
    void SetMat3(const char* name, const Math::Matrix3f& value);
    void SetMat4(const char* name, const Math::Matrix4f& value);
    void SetMat4(const char* name, const Math::Matrix4d& value);
    void SetVec2Array(const char* name, const std::vector<Math::Vector2f>& values);
    void SetVec2iArray(const char* name, const std::vector<Math::Vector2i>& values);
    /// Binds a texture to a unit (leaving that unit active) and points the
    /// sampler uniform at it.
    void BindTexture(const char* name, GLuint texture, int unit);
    void BindTextureArray(const char* name, GLuint texture, int unit);
    void BindTextureCubeMap(const char* name, GLuint texture, int unit);

    /// The cached location of a uniform, asked of GL on first use.
    GLint location(const char* name);

private:
    void bindSampler(const char* name, GLenum target, GLuint texture, int unit);
};

/// Checks the link status of a program (kind "PROGRAM") or the compile status
/// of a shader (any other kind) and writes the info log to the debug stream;
/// true when there was an error.
bool CheckErrors(GLuint object, std::string_view kind);

/// Fills in the size defines for the context's GL_MAX_UNIFORM_BLOCK_SIZE.
void ReplaceDefines(std::string& source);

}  // namespace Tumbra::Renderer3D::OpenGL
