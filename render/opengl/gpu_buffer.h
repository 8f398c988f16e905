#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <string>

namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLShader;

/// Deletes a GL buffer when there is one; the name becomes 0.
void deleteBuffer(GLuint& buffer);

/// A uniform buffer of a fixed size; 0 = none.
struct OpenGLUBO {
    GLuint buffer = 0;
    std::int64_t size = 0;  ///< bytes

    /// Makes the buffer with `size` bytes of undefined contents.
    void Create(std::int64_t size);
    /// Uploads `size` bytes from `data` at offset 0.
    void Update(const void* data) const;
    /// Uploads `length` bytes at offset 0 when they fit in a uniform block
    /// (GL_MAX_UNIFORM_BLOCK_SIZE, read once per process); else writes why
    /// and uploads nothing.
    void UpdateSubData(const void* data, std::int64_t length) const;
    /// Binds the buffer to the binding point numbered as the shader's block
    /// of that name, and points the block there.
    void Bind(const OpenGLShader& shader, const std::string& blockName) const;
    /// Binds the whole buffer to a binding point.
    void BindExplict(GLuint bindingPoint) const;
    void Reset();
};

/// A shader storage buffer whose capacity only grows; every update orphans
/// the old storage so that the GPU never waits for it; 0 = none.
struct OpenGLSSBO {
    GLuint buffer = 0;
    std::int64_t capacity = 0;  ///< bytes

    /// Makes the buffer on first use; then, for a size above 0 (bytes),
    /// re-specifies max(size, capacity) bytes and uploads `size` at offset 0.
    void Update(std::int64_t size, const void* data);
    /// Binds the buffer to an indexed GL_SHADER_STORAGE_BUFFER point.
    void Bind(GLuint bindingPoint) const;
    void Reset();
};

}  // namespace Tumbra::Renderer3D::OpenGL
