#include "render/opengl/image_decoder.h"

#include <stb_image.h>

namespace Tumbra::Renderer3D::OpenGL {

namespace {

const stbi_uc* data(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

}  // namespace

bool isHdrImage(std::string_view bytes) {
    return stbi_is_hdr_from_memory(data(bytes), int(bytes.size())) != 0;
}

DecodedImage decodeImage(std::string_view bytes, bool asFloats, int channels) {
    DecodedImage image;
    image.hdr = asFloats;
    if (bytes.empty()) return image;
    stbi_set_flip_vertically_on_load_thread(1);
    int fileChannels = 0;
    void* pixels =
        asFloats
            ? static_cast<void*>(stbi_loadf_from_memory(data(bytes), int(bytes.size()),
                                                        &image.width, &image.height, &fileChannels,
                                                        channels))
            : static_cast<void*>(stbi_load_from_memory(data(bytes), int(bytes.size()), &image.width,
                                                       &image.height, &fileChannels, channels));
    stbi_set_flip_vertically_on_load_thread(0);
    image.channels = channels != 0 ? channels : fileChannels;
    image.pixels = {pixels, stbi_image_free};
    return image;
}

}  // namespace Tumbra::Renderer3D::OpenGL
