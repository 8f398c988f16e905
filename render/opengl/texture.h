#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <string>

namespace Tumbra {
class ResourceGroup;
}

namespace Tumbra::Renderer3D::OpenGL {

/// A 2D texture; 0 = none. A plain record, copies share the GL name.
struct OpenGLTexture {
    GLuint texture = 0;
    std::int32_t width = 0;         ///< pixels
    std::int32_t height = 0;        ///< pixels
    std::int32_t channelCount = 0;  ///< channels of the internal format
    GLenum internalFormat = 0;

    /// Replaces the texture by a new one of one level (data may be null:
    /// storage only); leaves GL_TEXTURE_2D unbound.
    void Create(std::int32_t width, std::int32_t height, GLenum internalFormat, GLenum format,
                GLenum dataType, GLenum minFilter, GLenum magFilter, GLenum wrapMode,
                const void* data);
    /// Replaces the texture by a compiled-in image of the resource group: an
    /// HDR image as 16-bit floats, any other as bytes, with the file's
    /// channels, flipped vertically, linear, clamped. The texture stays bound
    /// and GL_UNPACK_ALIGNMENT stays 1. A failed decode leaves no texture.
    void CreateFromResource(const std::string& fileName);
    void CreateFromResource(const std::string& fileName, const ResourceGroup& resources);
    /// Deletes the texture; width and height become 0.
    void Reset();
};

}  // namespace Tumbra::Renderer3D::OpenGL
