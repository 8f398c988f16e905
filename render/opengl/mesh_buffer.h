#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <vector>

#include "render/backend/vertex.h"

namespace Tumbra::Renderer3D::OpenGL {

/// The step in which the shared buffers grow, bytes (256 KiB).
inline constexpr std::int64_t kMeshBufferGrowth = 0x40000;

/// The vertex and index buffers every mesh of the OpenGL 4 path shares,
/// updated by ranges; capacities grow in 256 KiB steps and never shrink.
/// 0 = no GL object.
struct OpenGLMeshBuffer {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::int64_t vertexCapacity = 0;  ///< bytes
    std::int64_t indexCapacity = 0;   ///< bytes
    std::int64_t vertexCount = 0;     ///< of the last upload
    std::int64_t indexCount = 0;      ///< of the last upload

    /// Takes the whole contents; uploads only the vertices from `firstVertex`
    /// and the indices from `firstIndex` on, unless a buffer has to grow:
    /// then it is replaced and filled completely.
    void UpdateVertexData(const std::vector<Vertex>& vertices,
                          const std::vector<std::uint32_t>& indices, std::int64_t firstVertex,
                          std::int64_t firstIndex);
    /// Replaces the whole contents, re-allocating only a buffer that grows.
    void ReplaceVertexData(const std::vector<Vertex>& vertices,
                           const std::vector<std::uint32_t>& indices);
    /// Deletes the GL objects; every field becomes 0.
    void Reset();
};

/// `bytes` rounded up to a whole number of growth steps.
std::int64_t meshBufferCapacityFor(std::int64_t bytes);

}  // namespace Tumbra::Renderer3D::OpenGL
