#include "render/opengl/vertex_layouts.h"

#include <cstddef>
#include <cstdint>

#include "render/backend/vertex.h"
#include "render/opengl/gl_functions.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

constexpr GLsizei kInstanceStride = 96;  ///< bytes

const void* byteOffset(std::uintptr_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void floatAttribute(GLuint location, GLint components, GLsizei stride, std::uintptr_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, byteOffset(offset));
}

}  // namespace

void setVertexAttributes() {
    for (GLuint location = 0; location < 4; ++location)
        floatAttribute(location, 3, sizeof(Vertex), location * 3 * sizeof(float));
}

void setLineVertexAttributes() {
    floatAttribute(0, 3, sizeof(LineVertex), offsetof(LineVertex, position));
    floatAttribute(1, 4, sizeof(LineVertex), offsetof(LineVertex, color));
    floatAttribute(2, 2, sizeof(LineVertex), offsetof(LineVertex, offset));
}

void setInstanceAttributes() {
    setInstanceAttributesFrom(0);
}

void setInstanceAttributesFrom(std::uint32_t baseInstance) {
    const std::uintptr_t base = std::uintptr_t(baseInstance) * kInstanceStride;
    for (GLuint location = 4; location <= 8; ++location) {
        floatAttribute(location, 4, kInstanceStride, base + (location - 4) * 4 * sizeof(float));
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(9);
    glVertexAttribIPointer(9, 4, GL_INT, kInstanceStride, byteOffset(base + 80));
    glVertexAttribDivisor(9, 1);
}

}  // namespace Tumbra::Renderer3D::OpenGL
