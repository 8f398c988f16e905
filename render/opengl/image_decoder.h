#pragma once

#include <memory>
#include <string_view>

namespace Tumbra::Renderer3D::OpenGL {

/// An image decoded by stb_image, flipped vertically (the file's first row
/// is the last row here); empty when decoding failed.
struct DecodedImage {
    int width = 0;     ///< pixels
    int height = 0;    ///< pixels
    int channels = 0;  ///< per pixel, as stored here
    bool hdr = false;  ///< floats when true, else bytes
    std::unique_ptr<void, void (*)(void*)> pixels{nullptr, nullptr};

    explicit operator bool() const { return pixels != nullptr; }
};

/// True when the bytes are a Radiance HDR image.
bool isHdrImage(std::string_view bytes);

/// Decodes to floats (an HDR image) or bytes, with the file's own channel
/// count, or with `channels` channels when it is not 0.
DecodedImage decodeImage(std::string_view bytes, bool asFloats, int channels = 0);

}  // namespace Tumbra::Renderer3D::OpenGL
