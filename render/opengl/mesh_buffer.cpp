#include "render/opengl/mesh_buffer.h"

#include <algorithm>

#include "render/opengl/gl_functions.h"
#include "render/opengl/gl_mesh.h"
#include "render/opengl/gpu_buffer.h"
#include "render/opengl/vertex_layouts.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

/// Uploads the elements from `first` on into the buffer bound to `target`,
/// replacing the buffer by a larger one, filled completely, when the whole
/// data outgrows its capacity (bytes).
template <typename T>
void updateRange(GLenum target, GLuint& buffer, std::int64_t& capacity, const std::vector<T>& data,
                 std::int64_t first) {
    const auto bytes = std::int64_t(data.size() * sizeof(T));
    if (bytes > capacity) {
        deleteBuffer(buffer);
        capacity = meshBufferCapacityFor(bytes);
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
        glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STATIC_DRAW);
        glBufferSubData(target, 0, GLsizeiptr(bytes), data.data());
        return;
    }
    if (buffer == 0) glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    const std::int64_t start = std::clamp<std::int64_t>(first, 0, std::int64_t(data.size()));
    if (start == std::int64_t(data.size())) return;
    glBufferSubData(target, GLintptr(start * sizeof(T)),
                    GLsizeiptr((std::int64_t(data.size()) - start) * sizeof(T)),
                    data.data() + start);
}

}  // namespace

std::int64_t meshBufferCapacityFor(std::int64_t bytes) {
    return (bytes + kMeshBufferGrowth - 1) / kMeshBufferGrowth * kMeshBufferGrowth;
}

void OpenGLMeshBuffer::UpdateVertexData(const std::vector<Vertex>& vertices,
                                        const std::vector<std::uint32_t>& indices,
                                        std::int64_t firstVertex, std::int64_t firstIndex) {
    if (vertexArray == 0) glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    updateRange(GL_ARRAY_BUFFER, vertexBuffer, vertexCapacity, vertices, firstVertex);
    updateRange(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indexCapacity, indices, firstIndex);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    setVertexAttributes();
    glBindVertexArray(0);
    vertexCount = std::int64_t(vertices.size());
    indexCount = std::int64_t(indices.size());
}

void OpenGLMeshBuffer::ReplaceVertexData(const std::vector<Vertex>& vertices,
                                         const std::vector<std::uint32_t>& indices) {
    // The rules of a detached mesh, its capacities counted in elements.
    constexpr auto kVertexBytes = std::int64_t(sizeof(Vertex));
    constexpr auto kIndexBytes = std::int64_t(sizeof(std::uint32_t));
    OpenGLMesh mesh{vertexArray,
                    vertexBuffer,
                    indexBuffer,
                    0,
                    0,
                    vertexCapacity / kVertexBytes,
                    indexCapacity / kIndexBytes};
    mesh.UpdateBuffers(vertices, indices);
    *this = {mesh.vertexArray,
             mesh.vertexBuffer,
             mesh.indexBuffer,
             mesh.vertexCapacity * kVertexBytes,
             mesh.indexCapacity * kIndexBytes,
             mesh.vertexCount,
             mesh.indexCount};
}

void OpenGLMeshBuffer::Reset() {
    OpenGLMesh{vertexArray, vertexBuffer, indexBuffer}.Reset();
    *this = OpenGLMeshBuffer{};
}

}  // namespace Tumbra::Renderer3D::OpenGL
