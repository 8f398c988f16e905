#pragma once

#include <GL/glcorearb.h>

#include <cstdint>

namespace Tumbra::Renderer3D::OpenGL {

/// A cube map of immutable storage; 0 = none.
struct OpenGLCubemap {
    GLuint texture = 0;
    std::uint32_t size = 0;  ///< edge of a face, pixels

    /// Allocates faces of size x size pixels, with floor(log2(size)) + 1
    /// levels when `mipmaps` is true, else one; clamped on all three axes,
    /// seamless. Keeps the texture name when there is one.
    void AllocateStorage(std::uint32_t size, GLenum minFilter, GLenum magFilter,
                         GLenum internalFormat, bool mipmaps);
    /// Fills the mipmap chain from level 0 and filters trilinearly.
    void GenerateMipmaps();
    /// Deletes the texture; every field becomes 0.
    void Reset();
};

/// The number of levels of a full mipmap chain for an edge of `size` pixels.
std::uint32_t mipmapLevelCount(std::uint32_t size);

}  // namespace Tumbra::Renderer3D::OpenGL
