#include <gtest/gtest.h>

#include <array>

#include "render/backend/frame.h"
#include "render/backend/meshes.h"
#include "render/backend/render_lists.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/registries.h"
#include "render/passes/geometry/geometry_pass.h"
#include "render/scene/picture_fixture.h"
#include "render/scene/viewport_state.h"

namespace {

using namespace Tumbra::Renderer3D;
namespace GBufferNames = Tumbra::Renderer3D::GBuffer;
using DrawAPI = TmRenderStateComponent::DrawAPI;

/// A square facing the camera whose flat normal is +Z and whose smooth
/// normal A is +X, in the G-buffer of the default viewport.
class GBufferContents : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        ASSERT_EQ(setViewport(viewport), TmStatus::kSuccess);
        VertexBufferData square;
        for (const auto& [x, y] :
             {std::pair{-5.0f, -5.0f}, {5.0f, -5.0f}, {5.0f, 5.0f}, {-5.0f, 5.0f}})
            square.vertices.push_back({{x, y, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {}});
        square.indices = {0, 1, 2, 0, 2, 3};
        ASSERT_EQ(Backend::updateVertexBuffer(mesh, square), TmStatus::kSuccess);
    }

    void submitSquare() const {
        RenderItem item;
        item.meshIndex = mesh;
        item.color = {0.25f, 0.5f, 0.75f, 1.0f};
        Backend::addShaded(item);
    }

    /// The RGBA of a G-buffer attachment at a pixel (from the bottom left),
    /// by default the middle of the viewport.
    static std::array<float, 4> middleOf(const char* attachment, int x = kWidth / 2,
                                         int y = kHeight / 2) {
        using namespace OpenGL::Functions;
        OpenGL::OpenGLFrameBuffer* gBuffer = OpenGL::getFrameBuffer(GBufferNames::kFrameBuffer);
        gBuffer->DrawBuffer(attachment);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gBuffer->GetHandle());
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        std::array<float, 4> rgba{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_FLOAT, rgba.data());
        return rgba;
    }

    int mesh = -1;
};

TEST_F(GBufferContents, TheNormalIsFlatOrSmoothByTheRenderState) {
    for (const bool smooth : {false, true}) {
        state().smoothShading = smooth;
        submitSquare();
        Backend::renderFrame();
        const std::array<float, 4> normal = middleOf(GBufferNames::kNormal);
        const std::array<float, 4> expected =
            smooth ? std::array<float, 4>{1, 0, 0, 1} : std::array<float, 4>{0, 0, 1, 1};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(normal[i], expected[i], 1e-3) << "smooth " << smooth << ", channel " << i;
    }
    const std::array<float, 4> color = middleOf(GBufferNames::kColor);
    EXPECT_NEAR(color[1], 0.5f, 1e-3);
    EXPECT_NEAR(middleOf(GBufferNames::kKinematicMask)[0], 0.0f, 1e-3);
    EXPECT_NEAR(middleOf(GBufferNames::kPosition)[2], 0.0f, 1e-3) << "the square lies at z = 0";
    EXPECT_NEAR(middleOf(GBufferNames::kViewSpacePosition)[2], -20.0f, 1e-2);
}

TEST_F(GBufferContents, WithoutADrawingApiTheGBufferPassDrawsNothing) {
    Backend::renderFrame();  // clears the G-buffer
    submitSquare();
    state().api = DrawAPI::kNone;
    OpenGL::_gBufferPass();
    state().api = DrawAPI::kOpenGL4;
    Backend::clearFrame();
    const std::array<float, 4> normal = middleOf(GBufferNames::kNormal);
    EXPECT_EQ(normal, (std::array<float, 4>{0, 0, 0, 1}));
    // Where nothing is drawn the frame's clears stay: kinematic mask 1, colour (0, 0, 0, 1).
    submitSquare();
    Backend::renderFrame();
    EXPECT_NEAR(middleOf(GBufferNames::kKinematicMask, 1, 1)[0], 1.0f, 1e-3);
    EXPECT_EQ(middleOf(GBufferNames::kColor, 1, 1), (std::array<float, 4>{0, 0, 0, 1}));
}

}  // namespace
