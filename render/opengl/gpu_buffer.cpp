#include "render/opengl/gpu_buffer.h"

#include <algorithm>
#include <ostream>

#include "core/logging/output_streams.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/shader.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

/// A limit of the driver, asked once for the process.
std::int64_t maxUniformBlockSize() {
    static const std::int64_t kSize = [] {
        GLint size = 0;
        glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &size);
        return std::int64_t(size);
    }();
    return kSize;
}

void uploadUniforms(GLuint buffer, const void* data, std::int64_t length) {
    glBindBuffer(GL_UNIFORM_BUFFER, buffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(length), data);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

}  // namespace

void deleteBuffer(GLuint& buffer) {
    if (buffer != 0) glDeleteBuffers(1, &buffer);
    buffer = 0;
}

void OpenGLUBO::Create(std::int64_t bytes) {
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_UNIFORM_BUFFER, buffer);
    glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(bytes), nullptr, GL_STATIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    size = bytes;
}

void OpenGLUBO::Update(const void* data) const {
    uploadUniforms(buffer, data, size);
}

void OpenGLUBO::UpdateSubData(const void* data, std::int64_t length) const {
    if (length > maxUniformBlockSize()) {
        *_TmDebug() << "UBO::UpdateSubData() failed because " << length
                    << " exceeds max GL_MAX_UNIFORM_BLOCK_SIZE of " << maxUniformBlockSize()
                    << '\n';
        return;
    }
    uploadUniforms(buffer, data, length);
}

void OpenGLUBO::Bind(const OpenGLShader& shader, const std::string& blockName) const {
    const GLuint index = glGetUniformBlockIndex(shader.program, blockName.c_str());
    glUniformBlockBinding(shader.program, index, index);
    glBindBufferBase(GL_UNIFORM_BUFFER, index, buffer);
}

void OpenGLUBO::BindExplict(GLuint bindingPoint) const {
    glBindBufferRange(GL_UNIFORM_BUFFER, bindingPoint, buffer, 0, GLsizeiptr(size));
}

void OpenGLUBO::Reset() {
    deleteBuffer(buffer);
    size = 0;
}

void OpenGLSSBO::Update(std::int64_t size, const void* data) {
    if (buffer == 0) glCreateBuffers(1, &buffer);
    if (size == 0) return;
    capacity = std::max(capacity, size);
    glNamedBufferData(buffer, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
    glNamedBufferSubData(buffer, 0, GLsizeiptr(size), data);
}

void OpenGLSSBO::Bind(GLuint bindingPoint) const {
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, bindingPoint, buffer);
}

void OpenGLSSBO::Reset() {
    deleteBuffer(buffer);
    capacity = 0;
}

}  // namespace Tumbra::Renderer3D::OpenGL
