#include <gtest/gtest.h>

#include <memory>

#include "core/components/drawable_component.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/gl_test.h"
#include "render/scene/picture_fixture.h"
#include "render/scene/submission/scene_submission.h"
#include "render/scene/viewport_state.h"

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

TEST_F(HostFramebufferPicture, LinesBehindTheSceneGiveWayToWhatTheHostDrew) {
    // The host drew something over the left half of its window.
    glBindFramebuffer(GL_FRAMEBUFFER, host->handle());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kWidth / 2, kHeight);
    glClearDepth(0.5);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glClearDepth(1.0);

    const Vector3d extents(10.0, 6.0, 2.0);
    boxMarker(extents, Matrix4d(1.0), {1.0f, 0.2f, 0.2f, 1.0f});
    get<TmDrawableComponent>(marker).displayType = TmDisplayType::kWire;
    ASSERT_EQ(Tumbra::Renderer3D::setViewport(viewport), TmStatus::kSuccess);
    ASSERT_EQ(Tumbra::Renderer3D::submitScene(solver), TmStatus::kSuccess);
    auto& wires = Tumbra::Renderer3D::Backend::renderLists().wireframe;
    ASSERT_EQ(wires.size(), 1u);
    wires[0].layer = TmRenderLayer::kBehind;
    Tumbra::Renderer3D::Backend::renderFrame();
    const Pixels image = readBack(host->handle());

    // The front face's top edge, on either side of the middle.
    const double y = project({0.0, extents.y / 2, extents.z / 2}).y;
    auto redNear = [&](double x) {
        bool red = false;
        for (int dy = -1; dy <= 1; ++dy) red = red || at(image, int(x), int(y) + dy)[0] > 150;
        return red;
    };
    const double left = project({-extents.x / 4, 0.0, 0.0}).x;
    const double right = project({extents.x / 4, 0.0, 0.0}).x;
    EXPECT_FALSE(redNear(left)) << "a line over the host's drawing at x " << left;
    EXPECT_TRUE(redNear(right)) << "no line where the host drew nothing at x " << right;
}

}  // namespace
