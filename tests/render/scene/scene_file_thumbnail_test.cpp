#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/api/serialise.h"
#include "core/util/base64.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/scene/picture_fixture.h"

namespace {

/// The scene file's "ui" "thumbnail" while the renderer runs: a PNG of the
/// viewport 512 pixels wide, the drawn box in its middle.
class SceneFileThumbnail : public PictureFixture {
protected:
    static std::string thumbnailOf(const std::string& document) {
        rapidjson::Document parsed;
        parsed.Parse(document.c_str());
        EXPECT_FALSE(parsed.HasParseError());
        if (parsed.HasParseError()) return {};
        return parsed["ui"]["thumbnail"].GetString();
    }
};

TEST_F(SceneFileThumbnail, HoldsAPictureOfTheViewportWhileTheRendererRuns) {
    boxMarker({6.0, 6.0, 6.0}, Matrix4d(1.0), {1.0f, 0.2f, 0.2f, 1.0f});
    ASSERT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess);
    const std::string text = thumbnailOf(TmSerialiseToJson(false, false, false));
    ASSERT_FALSE(text.empty());
    const std::vector<std::uint8_t> png = Tumbra::base64::decode(text.data(), text.size());
    const std::filesystem::path folder = std::filesystem::path(TUMBRA_TEST_BINARY_DIR) / "scene";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "scene_file_thumbnail.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));

    int width = 0, height = 0, channels = 0;
    stbi_uc* rgb =
        stbi_load_from_memory(png.data(), int(png.size()), &width, &height, &channels, 3);
    ASSERT_NE(rgb, nullptr) << stbi_failure_reason();
    const std::vector<unsigned char> pixels(rgb, rgb + std::size_t(width) * height * 3);
    stbi_image_free(rgb);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 384);
    const std::size_t middle = (std::size_t(height) / 2 * width + width / 2) * 3;
    EXPECT_GT(pixels[middle], 2 * pixels[middle + 1]) << "no red box in the middle";
    EXPECT_LT(pixels[0], 40) << "the corner is not background";
}

TEST_F(SceneFileThumbnail, IsEmptyOnceTheRendererStopped) {
    (void)Tumbra::Renderer3D::destroy();
    context.reset();
    EXPECT_EQ(thumbnailOf(TmSerialiseToJson(false, false, false)), "");
}

}  // namespace
