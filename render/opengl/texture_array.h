#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Tumbra {
class ResourceGroup;
}

namespace Tumbra::Renderer3D::OpenGL {

/// A 2D texture array of RGBA8 layers; 0 = none.
struct OpenGLTextureArray {
    GLuint texture = 0;
    std::uint32_t width = 0;   ///< pixels
    std::uint32_t height = 0;  ///< pixels
    std::uint32_t layerCount = 0;

    /// Replaces the array by one layer per compiled-in image, in order,
    /// flipped vertically; the first image fixes the size, and an image of
    /// another size or one that cannot be decoded is skipped with a message.
    void CreateFromResources(const std::vector<std::string>& fileNames, GLenum minFilter,
                             GLenum magFilter, GLenum wrapMode);
    void CreateFromResources(const std::vector<std::string>& fileNames, GLenum minFilter,
                             GLenum magFilter, GLenum wrapMode, const ResourceGroup& resources);
    /// Deletes the texture; every field becomes 0.
    void Reset();
};

}  // namespace Tumbra::Renderer3D::OpenGL
