#include "render/opengl/texture.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "core/logging/output_streams.h"
#include "core/resources/resource_group.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gl_names.h"
#include "render/opengl/image_decoder.h"
#include "render/opengl/resource_access.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

struct Formats {
    GLenum internalFormat;
    GLenum format;
};

/// The formats of an image of 1, 2, 3 or more channels.
Formats formatsFor(int channels, bool hdr) {
    static constexpr std::array<Formats, 4> kBytes = {
        {{GL_R8, GL_RED}, {GL_RG8, GL_RG}, {GL_RGB8, GL_RGB}, {GL_RGBA8, GL_RGBA}}};
    static constexpr std::array<Formats, 4> kHalfFloats = {
        {{GL_R16F, GL_RED}, {GL_RG16F, GL_RG}, {GL_RGB16F, GL_RGB}, {GL_RGBA16F, GL_RGBA}}};
    const std::size_t index = std::size_t(std::clamp(channels, 1, 4) - 1);
    return hdr ? kHalfFloats[index] : kBytes[index];
}

}  // namespace

void OpenGLTexture::Create(std::int32_t w, std::int32_t h, GLenum glInternalFormat, GLenum format,
                           GLenum dataType, GLenum minFilter, GLenum magFilter, GLenum wrapMode,
                           const void* data) {
    Reset();
    width = w;
    height = h;
    internalFormat = glInternalFormat;
    channelCount = getChannelCountFromInternalFormat(glInternalFormat);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), width, height, 0, format, dataType, data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrapMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrapMode));
    glBindTexture(GL_TEXTURE_2D, 0);
}

void OpenGLTexture::CreateFromResource(const std::string& fileName) {
    CreateFromResource(fileName, resourceGroup());
}

void OpenGLTexture::CreateFromResource(const std::string& fileName,
                                       const ResourceGroup& resources) {
    Reset();
    const Embedded::File* file = resources.find(fileName);
    const std::string_view bytes = file ? file->bytes() : std::string_view();
    const bool hdr = isHdrImage(bytes);
    const DecodedImage image = decodeImage(bytes, hdr);
    if (!image) {
        *_TmDebug() << (hdr ? "Failed to load HDR image: " : "Failed to load LDR image: ")
                    << fileName << '\n';
        return;
    }
    const Formats formats = formatsFor(image.channels, hdr);
    internalFormat = formats.internalFormat;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), image.width, image.height, 0,
                 formats.format, hdr ? GL_FLOAT : GL_UNSIGNED_BYTE, image.pixels.get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    width = image.width;
    height = image.height;
    channelCount = image.channels;
}

void OpenGLTexture::Reset() {
    if (texture != 0) glDeleteTextures(1, &texture);
    texture = 0;
    width = 0;
    height = 0;
}

}  // namespace Tumbra::Renderer3D::OpenGL
