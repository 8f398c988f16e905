#include "render/opengl/cubemap.h"

#include <bit>

#include "render/opengl/gl_functions.h"

namespace Tumbra::Renderer3D::OpenGL {

std::uint32_t mipmapLevelCount(std::uint32_t size) {
    return size == 0 ? 1 : std::uint32_t(std::bit_width(size));
}

void OpenGLCubemap::AllocateStorage(std::uint32_t edge, GLenum minFilter, GLenum magFilter,
                                    GLenum internalFormat, bool mipmaps) {
    if (texture == 0) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
    const std::uint32_t levels = mipmaps ? mipmapLevelCount(edge) : 1;
    glTexStorage2D(GL_TEXTURE_CUBE_MAP, GLsizei(levels), internalFormat, GLsizei(edge),
                   GLsizei(edge));
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GLint(magFilter));
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, GLint(levels - 1));
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    size = edge;
}

void OpenGLCubemap::GenerateMipmaps() {
    if (texture == 0) return;
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
}

void OpenGLCubemap::Reset() {
    if (texture != 0) glDeleteTextures(1, &texture);
    texture = 0;
    size = 0;
}

}  // namespace Tumbra::Renderer3D::OpenGL
