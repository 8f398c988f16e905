#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <vector>

#include "render/backend/vertex.h"

namespace Tumbra::Renderer3D::OpenGL {

/// A detached mesh: its own vertex array with vertex and index buffers whose
/// allocations never shrink; 0 = no GL object.
struct OpenGLMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::uint32_t indexCount = 0;
    std::int32_t vertexCount = 0;
    std::int64_t vertexCapacity = 0;  ///< vertices the buffer was last allocated for
    std::int64_t indexCapacity = 0;   ///< indices the buffer was last allocated for

    /// Fills the mesh (re-allocating only a buffer that has to grow); with no
    /// vertex or no index releases it instead.
    void UpdateBuffers(const std::vector<Vertex>& vertices,
                       const std::vector<std::uint32_t>& indices);
    /// Deletes the GL objects; every field becomes 0.
    void Reset();
};

/// Writes `count` elements of `elementSize` bytes into a buffer at offset 0,
/// re-allocating it (GL_DYNAMIC_DRAW) with the data when they exceed
/// `capacity` (elements; then raised to `count`).
void refillBuffer(GLuint buffer, std::int64_t& capacity, std::int64_t count,
                  std::int64_t elementSize, const void* data);

}  // namespace Tumbra::Renderer3D::OpenGL
