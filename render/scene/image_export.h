#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/shared/enums.h"

// The current viewport as an image: the frame's submitted drawables rendered
// off the host's display loop and read back as RGB bytes (rows from the
// top), then encoded. When nothing was submitted since the frame's lists
// were last cleared (after a finished TmRenderScene, say), the scenes of the
// viewport last set are submitted first. Failures are logged at error level
// on the default logger. Host thread only, with the host's GL context current.
namespace Tumbra::Renderer3D {

/// Writes a 24-bit uncompressed BMP file at `path`; kFailure when the frame
/// cannot be rendered or the file not written.
TmStatus renderToImage(const std::string& path);

/// Puts the PNG of the image, as standard Base64, into `out`; scaled to
/// `width` pixels across (the height in proportion, rounded, at least 1)
/// unless `width` is 0 or less or the image's own width. kFailure, `out`
/// unchanged, when a step fails.
TmStatus renderToBase64(std::string& out, int width);

/// The height of an image of `width` x `height` scaled to `targetWidth`
/// pixels across: rounded half away from zero in single precision, at
/// least 1.
std::int32_t scaledHeight(std::int32_t width, std::int32_t height, std::int32_t targetWidth);

/// The BMP file of RGB bytes (rows from the top); empty when it cannot be
/// encoded.
std::vector<unsigned char> encodeBmp(const std::vector<unsigned char>& rgb, std::int32_t width,
                                     std::int32_t height);

}  // namespace Tumbra::Renderer3D
