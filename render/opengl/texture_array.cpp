#include "render/opengl/texture_array.h"

#include <ostream>

#include "core/logging/output_streams.h"
#include "core/resources/resource_group.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/image_decoder.h"
#include "render/opengl/resource_access.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

/// The images of the list that decode as RGBA8 at the size of the first.
std::vector<DecodedImage> decodeLayers(const std::vector<std::string>& fileNames,
                                       const ResourceGroup& resources) {
    std::vector<DecodedImage> layers;
    for (const std::string& name : fileNames) {
        const Embedded::File* file = resources.find(name);
        DecodedImage image = decodeImage(file ? file->bytes() : std::string_view(), false, 4);
        if (!image) {
            *_TmDebug() << "Failed to load OpenGLTextureArray image: " << name << '\n';
            continue;
        }
        if (!layers.empty() &&
            (image.width != layers.front().width || image.height != layers.front().height)) {
            *_TmDebug() << "OpenGLTextureArray failed to load " << name
                        << " because it does not match size of the dimensions of the first image\n";
            continue;
        }
        layers.push_back(std::move(image));
    }
    return layers;
}

}  // namespace

void OpenGLTextureArray::CreateFromResources(const std::vector<std::string>& fileNames,
                                             GLenum minFilter, GLenum magFilter, GLenum wrapMode) {
    CreateFromResources(fileNames, minFilter, magFilter, wrapMode, resourceGroup());
}

void OpenGLTextureArray::CreateFromResources(const std::vector<std::string>& fileNames,
                                             GLenum minFilter, GLenum magFilter, GLenum wrapMode,
                                             const ResourceGroup& resources) {
    Reset();
    if (fileNames.empty()) return;
    const std::vector<DecodedImage> layers = decodeLayers(fileNames, resources);
    if (layers.empty()) return;
    width = std::uint32_t(layers.front().width);
    height = std::uint32_t(layers.front().height);
    layerCount = std::uint32_t(layers.size());
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, GLsizei(width), GLsizei(height),
                   GLsizei(layerCount));
    for (std::uint32_t layer = 0; layer < layerCount; ++layer)
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, GLint(layer), GLsizei(width), GLsizei(height),
                        1, GL_RGBA, GL_UNSIGNED_BYTE, layers[layer].pixels.get());
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GLint(magFilter));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GLint(wrapMode));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GLint(wrapMode));
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

void OpenGLTextureArray::Reset() {
    if (texture != 0) glDeleteTextures(1, &texture);
    texture = 0;
    width = 0;
    height = 0;
    layerCount = 0;
}

}  // namespace Tumbra::Renderer3D::OpenGL
