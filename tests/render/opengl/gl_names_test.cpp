#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/opengl/gl_names.h"
#include "render/opengl/image_formats.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

struct NameCase {
    std::string (*name)(GLenum);
    GLenum value;
    std::string expected;
};

TEST(GLNames, NameConstantsOrSayWhatTheyDoNotKnow) {
    const std::vector<NameCase> cases = {
        {internalFormatToString, GL_RGBA16F, "GL_RGBA16F"},
        {internalFormatToString, GL_DEPTH32F_STENCIL8, "GL_DEPTH32F_STENCIL8"},
        {internalFormatToString, GL_SRGB8_ALPHA8, "GL_SRGB8_ALPHA8"},
        {internalFormatToString, 0, "UNDEFINED"},
        {internalFormatToString, 12345, "Unrecognized internal format (12345)"},
        {attachmentTypeToString, GL_RENDERBUFFER, "GL_RENDERBUFFER"},
        {attachmentTypeToString, GL_FRAMEBUFFER_DEFAULT, "GL_FRAMEBUFFER_DEFAULT"},
        {attachmentTypeToString, GL_NONE, "Unrecognized attachment type (0)"},
        {colorEncodingToString, GL_SRGB, "GL_SRGB"},
        {colorEncodingToString, 7, "Unrecognized color encoding (7)"},
        {targetTypeToString, GL_TEXTURE_2D_ARRAY, "GL_TEXTURE_2D_ARRAY"},
        {targetTypeToString, GL_TEXTURE_3D, "Unrecognized target type (32879)"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].name(cases[i].value), cases[i].expected) << "case " << i;
}

TEST(GLNames, CountChannelsOfInternalFormats) {
    const std::vector<std::pair<GLenum, int>> cases = {{GL_R8, 1},
                                                       {GL_R32UI, 1},
                                                       {GL_DEPTH_COMPONENT32F, 1},
                                                       {GL_RG16F, 2},
                                                       {GL_DEPTH24_STENCIL8, 2},
                                                       {GL_DEPTH32F_STENCIL8, 2},
                                                       {GL_RGB, 3},
                                                       {GL_RGB16F, 3},
                                                       {GL_RGB5_A1, 4},
                                                       {GL_SRGB8_ALPHA8, 4},
                                                       {GL_RGBA32F, 4},
                                                       {GL_R11F_G11F_B10F, 0},
                                                       {0, 0}};
    for (const auto& [format, channels] : cases)
        EXPECT_EQ(getChannelCountFromInternalFormat(format), channels)
            << internalFormatToString(format);
}

TEST(GLNames, TurnPrimitiveModesIntoPrimitives) {
    EXPECT_EQ(primitiveToInt(TmPrimitiveMode::kTriangles), GLenum(GL_TRIANGLES));
    EXPECT_EQ(primitiveToInt(TmPrimitiveMode::kLines), GLenum(GL_LINES));
    EXPECT_EQ(primitiveToInt(TmPrimitiveMode::kLineStrip), GLenum(GL_LINE_STRIP));
    EXPECT_EQ(primitiveToInt(TmPrimitiveMode(7)), GLenum(GL_LINES));
}

TEST(ImageFormats, ConvertEveryValueAndFallBackOutsideTheRange) {
    EXPECT_EQ(TmFilterTypeToGL(TmFilterType::kNearest), GLenum(GL_NEAREST));
    EXPECT_EQ(TmFilterTypeToGL(TmFilterType::kLinearMipmapLinear), GLenum(GL_LINEAR_MIPMAP_LINEAR));
    EXPECT_EQ(TmFilterTypeToGL(TmFilterType(-1)), GLenum(GL_LINEAR));
    EXPECT_EQ(TmFilterTypeToGL(TmFilterType(3)), GLenum(GL_LINEAR));

    const std::vector<GLenum> internal = {GL_R8,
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
    for (int v = 0; v < int(internal.size()); ++v)
        EXPECT_EQ(TmInternalImageFormatToGL(TmInternalImageFormat(v)), internal[std::size_t(v)])
            << v;
    EXPECT_EQ(TmInternalImageFormatToGL(TmInternalImageFormat(12)), GLenum(GL_RGBA8));

    const std::vector<GLenum> formats = {
        GL_RED, GL_RG, GL_RG_INTEGER, GL_RGB, GL_RGBA, GL_DEPTH_COMPONENT, GL_DEPTH_STENCIL};
    for (int v = 0; v < int(formats.size()); ++v)
        EXPECT_EQ(TmImageFormatToGL(TmImageFormat(v)), formats[std::size_t(v)]) << v;
    EXPECT_EQ(TmImageFormatToGL(TmImageFormat(7)), GLenum(GL_RGBA));

    const std::vector<GLenum> types = {
        GL_UNSIGNED_BYTE, GL_BYTE, GL_UNSIGNED_SHORT, GL_SHORT,
        GL_UNSIGNED_INT,  GL_INT,  GL_FLOAT,          GL_UNSIGNED_INT_24_8};
    for (int v = 0; v < int(types.size()); ++v)
        EXPECT_EQ(TmImageDataTypeToGL(TmImageDataType(v)), types[std::size_t(v)]) << v;
    EXPECT_EQ(TmImageDataTypeToGL(TmImageDataType(8)), GLenum(GL_UNSIGNED_BYTE));

    EXPECT_EQ(TmWrapModeToGL(TmWrapMode::kClampToEdge), GLenum(GL_CLAMP_TO_EDGE));
    EXPECT_EQ(TmWrapModeToGL(TmWrapMode::kRepeat), GLenum(GL_REPEAT));
    EXPECT_EQ(TmWrapModeToGL(TmWrapMode(2)), GLenum(GL_REPEAT));
}

}  // namespace
