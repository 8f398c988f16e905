#include "render/opengl/gl_names.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace Tumbra::Renderer3D::OpenGL {

namespace {

struct Named {
    GLenum value;
    std::string_view name;
};

#define TM_GL_NAMED(constant)                                                                      \
    Named {                                                                                        \
        constant, #constant                                                                        \
    }

/// The name of a value in the table, else the fallback text with the value
/// in decimal between parentheses.
std::string nameIn(std::initializer_list<Named> table, GLenum value, std::string_view fallback) {
    const auto* found = std::find_if(table.begin(), table.end(),
                                     [&](const Named& entry) { return entry.value == value; });
    if (found != table.end()) return std::string(found->name);
    return std::string(fallback) + " (" + std::to_string(value) + ")";
}

bool isOneOf(GLenum value, std::initializer_list<GLenum> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

GLenum primitiveToInt(TmPrimitiveMode mode) {
    switch (mode) {
    case TmPrimitiveMode::kTriangles:
        return GL_TRIANGLES;
    case TmPrimitiveMode::kLines:
        return GL_LINES;
    case TmPrimitiveMode::kLineStrip:
        return GL_LINE_STRIP;
    }
    return GL_LINES;
}

int getChannelCountFromInternalFormat(GLenum format) {
    if (isOneOf(format,
                {GL_R8, GL_R16F, GL_R32F, GL_R8I, GL_R8UI, GL_R16I, GL_R16UI, GL_R32I, GL_R32UI,
                 GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT32F}))
        return 1;
    if (isOneOf(format, {GL_RG8, GL_RG16F, GL_RG32F, GL_RG8I, GL_RG8UI, GL_RG16I, GL_RG16UI,
                         GL_RG32I, GL_RG32UI, GL_DEPTH24_STENCIL8, GL_DEPTH32F_STENCIL8}))
        return 2;
    if (isOneOf(format, {GL_RGB, GL_RGB8, GL_RGB16F, GL_RGB32F})) return 3;
    if (isOneOf(format,
                {GL_RGBA, GL_RGBA4, GL_RGB5_A1, GL_RGBA8, GL_SRGB8_ALPHA8, GL_RGBA16F, GL_RGBA32F}))
        return 4;
    return 0;
}

std::string internalFormatToString(GLenum format) {
    if (format == 0) return "UNDEFINED";
    return nameIn({TM_GL_NAMED(GL_R8),
                   TM_GL_NAMED(GL_R16),
                   TM_GL_NAMED(GL_R16F),
                   TM_GL_NAMED(GL_R32F),
                   TM_GL_NAMED(GL_RG8),
                   TM_GL_NAMED(GL_RG16),
                   TM_GL_NAMED(GL_RGB8),
                   TM_GL_NAMED(GL_RGB16),
                   TM_GL_NAMED(GL_RGB16F),
                   TM_GL_NAMED(GL_RGB32F),
                   TM_GL_NAMED(GL_RGBA8),
                   TM_GL_NAMED(GL_RGBA16),
                   TM_GL_NAMED(GL_RGBA16F),
                   TM_GL_NAMED(GL_RGBA32F),
                   TM_GL_NAMED(GL_SRGB8_ALPHA8),
                   TM_GL_NAMED(GL_DEPTH_COMPONENT16),
                   TM_GL_NAMED(GL_DEPTH_COMPONENT24),
                   TM_GL_NAMED(GL_DEPTH_COMPONENT32F),
                   TM_GL_NAMED(GL_DEPTH24_STENCIL8),
                   TM_GL_NAMED(GL_DEPTH32F_STENCIL8)},
                  format, "Unrecognized internal format");
}

std::string attachmentTypeToString(GLenum type) {
    return nameIn({TM_GL_NAMED(GL_RENDERBUFFER), TM_GL_NAMED(GL_TEXTURE),
                   Named{GL_FRAMEBUFFER_DEFAULT, "GL_FRAMEBUFFER_DEFAULT"}},
                  type, "Unrecognized attachment type");
}

std::string colorEncodingToString(GLenum encoding) {
    return nameIn({TM_GL_NAMED(GL_LINEAR), TM_GL_NAMED(GL_SRGB)}, encoding,
                  "Unrecognized color encoding");
}

std::string targetTypeToString(GLenum target) {
    return nameIn({TM_GL_NAMED(GL_TEXTURE_2D), TM_GL_NAMED(GL_TEXTURE_2D_MULTISAMPLE),
                   TM_GL_NAMED(GL_TEXTURE_RECTANGLE), TM_GL_NAMED(GL_TEXTURE_CUBE_MAP),
                   TM_GL_NAMED(GL_TEXTURE_2D_ARRAY)},
                  target, "Unrecognized target type");
}

}  // namespace Tumbra::Renderer3D::OpenGL
