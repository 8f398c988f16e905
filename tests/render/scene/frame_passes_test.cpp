#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/logging/output_streams.h"
#include "render/backend/frame.h"
#include "render/frame/frame.h"
#include "render/frame/frame_passes.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/registries.h"
#include "render/passes/geometry/geometry_pass.h"
#include "render/scene/picture_fixture.h"
#include "render/scene/submission/scene_submission.h"
#include "render/scene/viewport_state.h"

namespace {

namespace OpenGL = Tumbra::Renderer3D::OpenGL;
namespace GBuffer = Tumbra::Renderer3D::GBuffer;

/// The frame on the headless context, its passes replaceable by recorders.
class FramePasses : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        saved = OpenGL::framePasses();
        ASSERT_EQ(Tumbra::Renderer3D::setViewport(viewport), TmStatus::kSuccess);
    }

    void TearDown() override {
        OpenGL::framePasses() = saved;
        PictureFixture::TearDown();
    }

    /// Every pass replaced by one that records its name (and layer).
    void recordPasses() {
        OpenGL::FramePasses& passes = OpenGL::framePasses();
        auto note = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        auto noteLayer = [this](const char* name) {
            return [this, name](TmRenderLayer layer) {
                calls.push_back(std::string(name) + " " + std::to_string(int(layer)));
            };
        };
        passes.skybox = note("skybox");
        passes.wireframe = noteLayer("wireframe");
        passes.immediateLines = noteLayer("lines");
        passes.immediateFilled = noteLayer("filled");
        passes.outlines = noteLayer("outlines");
        passes.geometry = note("geometry");
        passes.ssao = note("ssao");
        passes.cascadedShadows = note("cascaded");
        passes.raytracedShadows = note("raytraced");
        passes.lighting = note("lighting");
        passes.ghosting = note("ghosting");
        passes.limits = note("limits");
        passes.combinedOutline = note("combinedOutline");
        passes.postProcessing = note("post");
    }

    /// The bytes of a one-channel attachment of "TileData".
    static std::vector<unsigned char> geometryMask() {
        const OpenGL::OpenGLFrameBuffer* tiles = OpenGL::getFrameBuffer(GBuffer::kTileFrameBuffer);
        std::vector<unsigned char> mask(std::size_t(tiles->GetWidth() * tiles->GetHeight()));
        using namespace Tumbra::Renderer3D::OpenGL::Functions;
        glBindTexture(GL_TEXTURE_2D, tiles->GetColorAttachmentHandleByName(GBuffer::kGeometryMask));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        TestGL::glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, mask.data());
        return mask;
    }

    std::vector<std::string> calls;
    OpenGL::FramePasses saved;
};

TEST_F(FramePasses, PassesRunInOrderWithTheShadowPassOfTheMode) {
    recordPasses();
    const std::vector<std::string> before = {"skybox",     "wireframe 0", "lines 0", "filled 0",
                                             "outlines 0", "geometry",    "ssao"};
    const std::vector<std::string> after = {
        "lighting",   "ghosting",        "limits",      "wireframe 1", "lines 1",  "filled 1",
        "outlines 1", "combinedOutline", "wireframe 2", "lines 2",     "filled 2", "outlines 2",
        "post"};
    const char* shadows[] = {nullptr, "cascaded", "raytraced"};
    for (std::uint16_t mode = 0; mode < 3; ++mode) {
        calls.clear();
        state().shadowMode = mode;
        Tumbra::Renderer3D::Backend::renderFrame();
        std::vector<std::string> expected = before;
        if (shadows[mode]) expected.push_back(shadows[mode]);
        expected.insert(expected.end(), after.begin(), after.end());
        EXPECT_EQ(calls, expected) << "shadow mode " << mode;
    }
}

TEST_F(FramePasses, ASizeChangeResizesTheFramebuffersInTheirOrderOnce) {
    std::ostringstream debug;
    Tumbra::setDebugStream(&debug);
    Tumbra::Renderer3D::Backend::renderFrame();
    debug.str({});
    auto& view = TmRegistry.get<TmViewportComponent>(viewport);
    view.width = 100;
    view.height = 70;
    ASSERT_EQ(Tumbra::Renderer3D::setViewport(viewport), TmStatus::kSuccess);
    Tumbra::Renderer3D::Backend::renderFrame();
    std::string expected;
    for (const char* name : {"FinalImage", "DepthPeeling", "GBuffer", "Blur", "Ghosting",
                             "HostCopy", "Intermediate", "Outline", "Shadow", "SSAO"})
        expected += std::string("Resizing framebuffer: '") + name + "' to 100x70\n";
    expected += "Resizing framebuffer: 'TileData' to 4x3\n";
    EXPECT_EQ(debug.str(), expected);
    debug.str({});
    Tumbra::Renderer3D::Backend::renderFrame();
    EXPECT_EQ(debug.str(), "") << "nothing resizes at the same size";
    Tumbra::setDebugStream(nullptr);
}

TEST_F(FramePasses, TheFrontLayerDrawsOverAClearedDepth) {
    boxMarker({6.0, 6.0, 6.0}, Matrix4d(1.0), {1.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_EQ(Tumbra::Renderer3D::submitScene(solver), TmStatus::kSuccess);
    float depth[3] = {};
    OpenGL::framePasses().outlines = [&depth](TmRenderLayer layer) {
        using namespace Tumbra::Renderer3D::OpenGL::Functions;
        OpenGL::OpenGLFrameBuffer* gBuffer = OpenGL::getFrameBuffer(GBuffer::kFrameBuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gBuffer->GetHandle());
        glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT,
                     &depth[int(layer)]);
    };
    Tumbra::Renderer3D::Backend::renderFrame();
    EXPECT_EQ(depth[0], 1.0f) << "behind: before the scene's depth";
    EXPECT_LT(depth[1], 1.0f) << "inside: with the box's depth";
    EXPECT_EQ(depth[2], 1.0f) << "front: after the depth was cleared";
}

TEST_F(FramePasses, TilesWorkGroupsCoverTheViewportRoundedUp) {
    const OpenGL::TileGroups groups = OpenGL::tileGroups(33.0f, 32.0f, 32);
    EXPECT_EQ(groups.x, 2u);
    EXPECT_EQ(groups.y, 1u);
    const OpenGL::TileGroups whole = OpenGL::tileGroups(160.0f, 120.0f, 32);
    EXPECT_EQ(whole.x, 5u);
    EXPECT_EQ(whole.y, 4u);
}

TEST_F(FramePasses, TheGeometryMaskMarksOnlyTheTilesThatHoldGeometry) {
    Tumbra::Renderer3D::Backend::renderFrame();
    for (unsigned char tile : geometryMask()) ASSERT_EQ(tile, 0) << "a frame without lit items";

    // A small box whose projection lies inside the tile at column 3, row 1
    // from the bottom (pixels 96..127 across, 32..63 up).
    const Tumbra::Math::Vector2d target(112.0, kHeight - 48.0);
    // Unproject the tile's centre onto z = 0.
    const Tumbra::Math::Matrix4d inverse = Tumbra::Math::inverse(state().viewProjectionMatrix);
    const Tumbra::Math::Vector4d ndc(target.x / kWidth * 2.0 - 1.0, 1.0 - target.y / kHeight * 2.0,
                                     0.0, 1.0);
    Tumbra::Math::Vector4d nearPoint = inverse * ndc;
    nearPoint /= nearPoint.w;
    Tumbra::Math::Vector4d farPoint = inverse * Tumbra::Math::Vector4d(ndc.x, ndc.y, 1.0, 1.0);
    farPoint /= farPoint.w;
    const double t = nearPoint.z / (nearPoint.z - farPoint.z);
    const Vector3d centre = Vector3d(nearPoint) + t * (Vector3d(farPoint) - Vector3d(nearPoint));
    boxMarker({0.2, 0.2, 0.2}, glm::translate(Matrix4d(1.0), centre), {1.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_EQ(Tumbra::Renderer3D::submitScene(solver), TmStatus::kSuccess);
    Tumbra::Renderer3D::Backend::renderFrame();
    const std::vector<unsigned char> mask = geometryMask();
    ASSERT_EQ(mask.size(), 20u);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(mask[std::size_t(row * 5 + column)], row == 1 && column == 3 ? 255 : 0)
                << "tile column " << column << ", row " << row;
}

}  // namespace
