#include "render/opengl/image_formats.h"

#include <array>
#include <span>

namespace Tumbra::Renderer3D::OpenGL {

namespace {

/// The entry of a table indexed by the enumeration's value, or the fallback.
template <typename Enum>
GLenum lookUp(Enum value, std::span<const GLenum> table, GLenum fallback) {
    const auto index = static_cast<std::int64_t>(value);
    return index >= 0 && index < std::int64_t(table.size()) ? table[index] : fallback;
}

}  // namespace

GLenum TmFilterTypeToGL(TmFilterType filter) {
    static constexpr std::array<GLenum, 3> kTable = {GL_NEAREST, GL_LINEAR,
                                                     GL_LINEAR_MIPMAP_LINEAR};
    return lookUp(filter, kTable, GL_LINEAR);
}

GLenum TmInternalImageFormatToGL(TmInternalImageFormat format) {
    static constexpr std::array<GLenum, 12> kTable = {GL_R8,
                                                      GL_RG8,
                                                      GL_RGB8,
                                                      GL_RG8I,
                                                      GL_RGBA8,
                                                      GL_RGB16F,
                                                      GL_RGBA16F,
                                                      GL_RGB32F,
                                                      GL_RGBA32F,
                                                      GL_DEPTH_COMPONENT24,
                                                      GL_DEPTH_COMPONENT32F,
                                                      GL_DEPTH24_STENCIL8};
    return lookUp(format, kTable, GL_RGBA8);
}

GLenum TmImageFormatToGL(TmImageFormat format) {
    static constexpr std::array<GLenum, 7> kTable = {
        GL_RED, GL_RG, GL_RG_INTEGER, GL_RGB, GL_RGBA, GL_DEPTH_COMPONENT, GL_DEPTH_STENCIL};
    return lookUp(format, kTable, GL_RGBA);
}

GLenum TmImageDataTypeToGL(TmImageDataType type) {
    static constexpr std::array<GLenum, 8> kTable = {
        GL_UNSIGNED_BYTE, GL_BYTE, GL_UNSIGNED_SHORT, GL_SHORT,
        GL_UNSIGNED_INT,  GL_INT,  GL_FLOAT,          GL_UNSIGNED_INT_24_8};
    return lookUp(type, kTable, GL_UNSIGNED_BYTE);
}

GLenum TmWrapModeToGL(TmWrapMode mode) {
    return mode == TmWrapMode::kClampToEdge ? GL_CLAMP_TO_EDGE : GL_REPEAT;
}

}  // namespace Tumbra::Renderer3D::OpenGL
