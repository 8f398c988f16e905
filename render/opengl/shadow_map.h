#pragma once

#include <GL/glcorearb.h>

#include <cstdint>

namespace Tumbra::Renderer3D::OpenGL {

/// A depth-only render target of one cascade: a framebuffer with a 16-bit
/// depth texture and no colour; 0 = none.
struct OpenGLShadowMap {
    GLuint framebuffer = 0;
    GLuint depthTexture = 0;
    std::uint32_t size = 0;  ///< pixels along each side; 0 without a map

    /// Replaces the objects by a size x size (pixels) depth map, nearest,
    /// clamped; leaves framebuffer 0 bound.
    void Create(std::uint32_t size);
    /// Binds the framebuffer with no draw buffer.
    void Bind() const;
    /// Clears the depth of the bound framebuffer.
    void Clear() const;
    /// Deletes the depth texture and the framebuffer.
    void Reset();
};

}  // namespace Tumbra::Renderer3D::OpenGL
