#pragma once

#include <cstdlib>
#include <memory>

#include "render/util2d/texture_atlas.h"

// Images of the interface: decoded from the resource group "data" or from
// memory with stb_image, and uploaded as OpenGL textures. A failure is
// written to the debug stream (`Tumbra::_TmDebug`) without a line end.
namespace Tumbra::Util2D {

/// Decoded pixels, freed with std::free (stb_image's allocator).
using ImagePixels = std::unique_ptr<unsigned char[], decltype(&std::free)>;

/// RGBA8 pixels, 4 bytes a pixel, rows from the top, of the file `name` of
/// the resource group (a missing file is logged there); null when it does
/// not decode. Width and height are written in pixels.
ImagePixels _LoadImage(const char* name, int& width, int& height);

/// The same for `length` bytes of an encoded image.
ImagePixels _LoadImage(const unsigned char* data, int length, int& width, int& height);

/// A new linear RGBA8 texture of the file's pixels, its handle and size set;
/// an all-zero atlas when decoding or uploading failed. The caller owns the
/// texture. Needs the renderer's GL functions and a current context.
TextureAtlas LoadImageGL(const char* name);

/// The same for an encoded image in memory.
TextureAtlas LoadImageGL(const unsigned char* data, int length);

}  // namespace Tumbra::Util2D
