#include <gtest/gtest.h>

#include <memory>

#include "interface/renderer5d/renderer5d.h"
#include "render/gl_test.h"
#include "render/scene/picture_fixture.h"

namespace {

/// The picture drawn for a host that renders into a framebuffer of its own,
/// cleared to blue with its depth at the far plane.
class HostFramebufferPicture : public PictureFixture {
protected:
    void beforeRendererStarts() override {
        host = std::make_unique<HostFramebuffer>(kWidth, kHeight, GL_RGBA8, GL_DEPTH24_STENCIL8,
                                                 HostFramebuffer::Storage::kTextures);
        glBindFramebuffer(GL_FRAMEBUFFER, host->handle());
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void TearDown() override {
        PictureFixture::TearDown();
        host.reset();
    }

    std::unique_ptr<HostFramebuffer> host;
};

TEST_F(HostFramebufferPicture, TheHostsImageIsTheBackgroundAndTheSceneIsDrawnOverIt) {
    boxMarker({6.0, 6.0, 6.0}, Matrix4d(1.0), {1.0f, 0.2f, 0.2f, 1.0f});
    ASSERT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess);
    const Pixels image = readBack(host->handle());
    const auto corner = at(image, 2, 2);
    EXPECT_EQ(corner, (std::array<int, 3>{0, 0, 255})) << "the host's image was not kept";
    const auto middle = at(image, kWidth / 2, kHeight / 2);
    EXPECT_GT(middle[0], 150) << "the box is missing";
    EXPECT_LT(middle[2], 100) << "the box is missing";
}

}  // namespace
