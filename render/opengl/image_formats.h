#pragma once

#include <GL/glcorearb.h>

#include <cstdint>

// The renderer's image parameters and their GL values. A value outside an
// enumeration's range converts to that enumeration's fallback.

/// Texture filtering (fallback GL_LINEAR).
enum class TmFilterType : std::int32_t {
    kNearest = 0,             ///< GL_NEAREST
    kLinear = 1,              ///< GL_LINEAR
    kLinearMipmapLinear = 2,  ///< GL_LINEAR_MIPMAP_LINEAR
};

/// Internal formats of textures (fallback GL_RGBA8).
enum class TmInternalImageFormat : std::int32_t {
    kR8 = 0,                ///< GL_R8
    kRG8 = 1,               ///< GL_RG8
    kRGB8 = 2,              ///< GL_RGB8
    kRG8I = 3,              ///< GL_RG8I
    kRGBA8 = 4,             ///< GL_RGBA8
    kRGB16F = 5,            ///< GL_RGB16F
    kRGBA16F = 6,           ///< GL_RGBA16F
    kRGB32F = 7,            ///< GL_RGB32F
    kRGBA32F = 8,           ///< GL_RGBA32F
    kDepth24 = 9,           ///< GL_DEPTH_COMPONENT24
    kDepth32F = 10,         ///< GL_DEPTH_COMPONENT32F
    kDepth24Stencil8 = 11,  ///< GL_DEPTH24_STENCIL8
};

/// Pixel formats of uploaded data (fallback GL_RGBA).
enum class TmImageFormat : std::int32_t {
    kRed = 0,           ///< GL_RED
    kRG = 1,            ///< GL_RG
    kRGInteger = 2,     ///< GL_RG_INTEGER
    kRGB = 3,           ///< GL_RGB
    kRGBA = 4,          ///< GL_RGBA
    kDepth = 5,         ///< GL_DEPTH_COMPONENT
    kDepthStencil = 6,  ///< GL_DEPTH_STENCIL
};

/// Component types of uploaded data (fallback GL_UNSIGNED_BYTE).
enum class TmImageDataType : std::int32_t {
    kUnsignedByte = 0,     ///< GL_UNSIGNED_BYTE
    kByte = 1,             ///< GL_BYTE
    kUnsignedShort = 2,    ///< GL_UNSIGNED_SHORT
    kShort = 3,            ///< GL_SHORT
    kUnsignedInt = 4,      ///< GL_UNSIGNED_INT
    kInt = 5,              ///< GL_INT
    kFloat = 6,            ///< GL_FLOAT
    kUnsignedInt24_8 = 7,  ///< GL_UNSIGNED_INT_24_8
};

/// Texture wrapping (every value but 1 is GL_REPEAT).
enum class TmWrapMode : std::int32_t {
    kRepeat = 0,       ///< GL_REPEAT
    kClampToEdge = 1,  ///< GL_CLAMP_TO_EDGE
};

namespace Tumbra::Renderer3D::OpenGL {

GLenum TmFilterTypeToGL(TmFilterType filter);
GLenum TmInternalImageFormatToGL(TmInternalImageFormat format);
GLenum TmImageFormatToGL(TmImageFormat format);
GLenum TmImageDataTypeToGL(TmImageDataType type);
GLenum TmWrapModeToGL(TmWrapMode mode);

}  // namespace Tumbra::Renderer3D::OpenGL
