#include <gtest/gtest.h>

#include <vector>

#include "core/main/singletons.h"
#include "render/gl_test.h"
#include "render/util2d/images.h"

namespace {

namespace Util2D = Tumbra::Util2D;

/// Start-up's singletons on a headless context.
class InterfaceImages : public GLTest {
protected:
    void SetUp() override {
        Tumbra::Context::createSingletons();
        GLTest::SetUp();
    }
};

TEST_F(InterfaceImages, ImagesBecomeTexturesOfTheirPixels) {
    int width = 0;
    int height = 0;
    const Util2D::ImagePixels pixels = Util2D::_LoadImage("icons_192dpi.png", width, height);
    ASSERT_NE(pixels, nullptr);
    const Util2D::TextureAtlas atlas = Util2D::LoadImageGL("icons_192dpi.png");
    ASSERT_NE(atlas.handle, 0u);
    EXPECT_EQ(atlas.size.x, float(width));
    EXPECT_EQ(atlas.size.y, float(height));
    EXPECT_EQ(atlas.cellSize.x, 0.0f);
    EXPECT_EQ(atlas.padding.y, 0.0f);
    std::vector<unsigned char> read(std::size_t(width) * height * 4);
    glBindTexture(GL_TEXTURE_2D, atlas.handle);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    TestGL::glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    EXPECT_TRUE(std::equal(read.begin(), read.end(), pixels.get())) << "rows from the top";
    glDeleteTextures(1, &atlas.handle);
    EXPECT_TRUE(drainErrors().empty());
}

TEST_F(InterfaceImages, AFailedDecodeMakesNoTexture) {
    const unsigned char garbage[] = {0x89, 'P', 'N', 'G', 0, 0};
    const Util2D::TextureAtlas none = Util2D::LoadImageGL(garbage, int(sizeof garbage));
    EXPECT_EQ(none.handle, 0u);
    EXPECT_FALSE(TestGL::glIsTexture(1));
    EXPECT_EQ(Util2D::LoadImageGL("missing.png").handle, 0u);
    EXPECT_NE(streams->debug().find("Failed to decode image 'missing.png': "), std::string::npos);
}

}  // namespace
