#include "render/util2d/images.h"

#include <stb_image.h>

#include <ostream>
#include <string>

#include "core/context/registry.h"
#include "core/logging/output_streams.h"
#include "core/resources/resource_group.h"
#include "render/opengl/interface_texture.h"

namespace Tumbra::Util2D {

namespace {

/// Four channels whatever the file holds; rows from the top.
ImagePixels decode(const unsigned char* data, int length, int& width, int& height) {
    int channels = 0;
    return {stbi_load_from_memory(data, length, &width, &height, &channels, 4), &std::free};
}

TextureAtlas upload(const ImagePixels& pixels, int width, int height) {
    TextureAtlas atlas;
    unsigned int texture = 0;
    if (pixels && ImGui_ImplOpenGL3_LoadTextureFromMemory(pixels.get(), width, height, &texture)) {
        atlas.handle = texture;
        atlas.size = ImVec2(float(width), float(height));
    }
    return atlas;
}

}  // namespace

ImagePixels _LoadImage(const char* name, int& width, int& height) {
    const std::string bytes = TmGlobals->get<ResourceGroup>().getString(name);
    ImagePixels pixels = decode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                int(bytes.size()), width, height);
    if (!pixels)
        *_TmDebug() << "Failed to decode image '" << name << "': " << stbi_failure_reason();
    return pixels;
}

ImagePixels _LoadImage(const unsigned char* data, int length, int& width, int& height) {
    ImagePixels pixels = decode(data, length, width, height);
    if (!pixels) *_TmDebug() << "Failed to decode in-memory image: " << stbi_failure_reason();
    return pixels;
}

TextureAtlas LoadImageGL(const char* name) {
    int width = 0;
    int height = 0;
    const ImagePixels pixels = _LoadImage(name, width, height);
    return upload(pixels, width, height);
}

TextureAtlas LoadImageGL(const unsigned char* data, int length) {
    int width = 0;
    int height = 0;
    const ImagePixels pixels = _LoadImage(data, length, width, height);
    return upload(pixels, width, height);
}

}  // namespace Tumbra::Util2D
