#include "render/opengl/gl_mesh.h"

#include "render/opengl/gl_functions.h"
#include "render/opengl/gpu_buffer.h"
#include "render/opengl/vertex_layouts.h"

namespace Tumbra::Renderer3D::OpenGL {

void refillBuffer(GLuint buffer, std::int64_t& capacity, std::int64_t count,
                  std::int64_t elementSize, const void* data) {
    if (count > capacity) {
        glNamedBufferData(buffer, GLsizeiptr(count * elementSize), data, GL_DYNAMIC_DRAW);
        capacity = count;
    } else {
        glNamedBufferSubData(buffer, 0, GLsizeiptr(count * elementSize), data);
    }
}

void OpenGLMesh::UpdateBuffers(const std::vector<Vertex>& vertices,
                               const std::vector<std::uint32_t>& indices) {
    if (vertices.empty() || indices.empty()) {
        Reset();
        return;
    }
    const auto vertexBytes = std::int64_t(vertices.size() * sizeof(Vertex));
    const auto indexBytes = std::int64_t(indices.size() * sizeof(std::uint32_t));
    if (vertexArray == 0) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices.data(), GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices.data(), GL_DYNAMIC_DRAW);
        setVertexAttributes();
        glBindVertexArray(0);
        vertexCapacity = std::int64_t(vertices.size());
        indexCapacity = std::int64_t(indices.size());
    } else {
        refillBuffer(vertexBuffer, vertexCapacity, std::int64_t(vertices.size()), sizeof(Vertex),
                     vertices.data());
        refillBuffer(indexBuffer, indexCapacity, std::int64_t(indices.size()),
                     sizeof(std::uint32_t), indices.data());
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    vertexCount = std::int32_t(vertices.size());
    indexCount = std::uint32_t(indices.size());
}

void OpenGLMesh::Reset() {
    if (vertexArray == 0) return;
    glDeleteVertexArrays(1, &vertexArray);
    deleteBuffer(vertexBuffer);
    deleteBuffer(indexBuffer);
    *this = OpenGLMesh{};
}

}  // namespace Tumbra::Renderer3D::OpenGL
