#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/api/render.h"
#include "render/scene/image_export.h"
#include "scene/states/states_fixture.h"

namespace {

using Tumbra::Renderer3D::encodeBmp;
using Tumbra::Renderer3D::scaledHeight;

/// A size, the width asked for and the height that comes out.
struct Scaling {
    int width, height, target, expected;
};

TEST(ImageExport, ScaledHeightsKeepTheAspectRoundedAndAtLeastOne) {
    const Scaling cases[] = {
        {800, 600, 200, 150}, {640, 1, 320, 1}, {100, 3, 50, 2},  // 1.5 rounds away from zero
        {100, 1, 10, 1},      {3, 2, 4, 3},
    };
    for (const Scaling& c : cases)
        EXPECT_EQ(scaledHeight(c.width, c.height, c.target), c.expected)
            << c.width << "x" << c.height << " to " << c.target;
}

TEST(ImageExport, ABmpHasPaddedBottomUpRows) {
    // Top row red, green; bottom row blue, white.
    const std::vector<unsigned char> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    const std::vector<unsigned char> file = encodeBmp(rgb, 2, 2);
    ASSERT_EQ(file.size(), 70u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(file[2], 70);
    // The first stored row is the bottom one, as blue, green, red bytes.
    EXPECT_EQ((std::vector<unsigned char>(file.begin() + 54, file.begin() + 62)),
              (std::vector<unsigned char>{255, 0, 0, 255, 255, 255, 0, 0}));
    EXPECT_TRUE(encodeBmp({}, 0, 0).empty());
}

class ImageExportWithoutDrawing : public StatesFixture {};

TEST_F(ImageExportWithoutDrawing, NeitherExportRendersWithoutADrawingApi) {
    std::string out = "kept";
    EXPECT_EQ(TmRenderViewportToBase64(out, 200), TmStatus::kFailure);
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(TmRenderViewportToImage(::testing::TempDir() + "none.bmp"), TmStatus::kFailure);
    const std::string log = records();
    std::size_t found = 0, count = 0;
    while ((found = log.find("[error] Failed to renderToChar", found)) != std::string::npos) {
        ++count;
        ++found;
    }
    EXPECT_EQ(count, 2u) << log;
}

}  // namespace
