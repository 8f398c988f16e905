#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "core/context/application_state.h"
#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/logging/output_streams.h"
#include "core/main/singletons.h"
#include "render/backend/projections.h"
#include "render/util2d/elided_name.h"
#include "render/util2d/fonts.h"
#include "render/util2d/images.h"
#include "render/util2d/projections.h"
#include "render/util2d/px.h"
#include "render/util2d/texture_atlas.h"

namespace {

namespace Util2D = Tumbra::Util2D;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
using Tumbra::Math::Vector4d;

/// Start-up's singletons, each test in a process of its own.
class Util2DTest : public ::testing::Test {
protected:
    void SetUp() override { Tumbra::Context::createSingletons(); }
    static TmRenderStateComponent& state() { return TmGlobals->get<TmRenderStateComponent>(); }

    /// A camera at (0, 0, 10) looking down -z onto a 200 x 100 viewport that
    /// sits at (20, 30) in the window: a 90-degree perspective, or an
    /// orthographic view 20 x 10 units across.
    static void lookDownMinusZ(bool orthographic) {
        TmRenderStateComponent& s = state();
        const Matrix4d projection = orthographic
                                        ? glm::ortho(-10.0, 10.0, -5.0, 5.0, 1.0, 100.0)
                                        : glm::perspective(std::numbers::pi / 2.0, 2.0, 1.0, 100.0);
        s.isOrthographic = orthographic;
        s.viewInverseMatrix = glm::translate(Matrix4d(1.0), Vector3d(0, 0, 10));
        s.viewMatrix = Tumbra::Math::inverse(s.viewInverseMatrix);
        s.viewProjectionMatrix = projection * s.viewMatrix;
        s.viewportWidth = 200;
        s.viewportHeight = 100;
        s.viewportPositionX = 20;
        s.viewportPositionY = 30;
    }
};

void expectNear(const Vector3d& value, const Vector3d& expected, const std::string& what) {
    EXPECT_NEAR(value.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(value.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(value.z, expected.z, 1e-9) << what;
}

TEST(TextureAtlas, CellsAreFoundFromThePaddingInCellSteps) {
    Util2D::TextureAtlas atlas{7, {256, 128}, {21, 21}, {3, 8}};
    const struct {
        unsigned column, row;
        ImVec2 topLeft, bottomRight;
    } cases[] = {{0, 0, {3 / 256.f, 8 / 128.f}, {24 / 256.f, 29 / 128.f}},
                 {2, 1, {45 / 256.f, 29 / 128.f}, {66 / 256.f, 50 / 128.f}}};
    for (const auto& c : cases) {
        const auto [topLeft, bottomRight] = atlas.uv(Tumbra::Icon::Coord{c.column, c.row});
        EXPECT_FLOAT_EQ(topLeft.x, c.topLeft.x) << c.column << ", " << c.row;
        EXPECT_FLOAT_EQ(topLeft.y, c.topLeft.y) << c.column << ", " << c.row;
        EXPECT_FLOAT_EQ(bottomRight.x, c.bottomRight.x) << c.column << ", " << c.row;
        EXPECT_FLOAT_EQ(bottomRight.y, c.bottomRight.y) << c.column << ", " << c.row;
    }
}

TEST_F(Util2DTest, PixelsScaleByDpiAndResolutionInDoublePrecision) {
    auto& application = TmGlobals->get<TmApplicationStateComponent>();
    application.dpiScale = 2.0;
    application.resolutionScale = 1.0;
    EXPECT_EQ(Util2D::px(15), 30.0f);
    EXPECT_EQ(Util2D::px(-1), -2.0f);
    EXPECT_EQ(Util2D::px(1.25f), 2.5f);
    EXPECT_EQ(Util2D::px(7u), 14.0f);
    application.dpiScale = 3.0;
    application.resolutionScale = 0.1;
    EXPECT_EQ(Util2D::px(0.1), float(0.1 * 3.0 * 0.1)) << "rounded once";
}

TEST_F(Util2DTest, LongNamesKeepTheirLast27Characters) {
    const std::string thirty(30, 'a');
    const std::string thirtyOne = "b" + thirty;
    const struct {
        std::string name, shown;
    } cases[] = {{"hip", "hip"},
                 {thirty, thirty},
                 {thirtyOne, "..." + std::string(27, 'a')},
                 {"0123456789abcdefghijklmnopqrstuvwxyz", "...9abcdefghijklmnopqrstuvwxyz"}};
    for (const auto& c : cases) {
        const Tumbra::ecs::entity entity = TmRegistry.create();
        TmRegistry.emplace<TmNameComponent>(entity, TmNameComponent{c.name, {}, {}});
        const std::string shown = Util2D::elidedName(entity);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(shown.size(), 30u);
    }
}

TEST_F(Util2DTest, WithoutTheRenderersFontsThereIsNoFont) {
    EXPECT_EQ(Util2D::getFont(), "Unknown");
    EXPECT_FALSE(Util2D::pushFont("OpenSans"));
}

TEST_F(Util2DTest, WorldPointsLandInTheWindowAtTheViewportsPlace) {
    lookDownMinusZ(false);
    const struct {
        Vector4d point;
        Vector3d pixel;
    } cases[] = {{{0, 0, 0, 1}, {120, 80, 0}},
                 {{20, 10, 0, 1}, {220, 30, 0}},
                 {{0, 0, 10, 1}, {-1, -1, 0}},
                 {{0, 0, 20, 1}, {-1, -1, 0}},
                 {{-20, -10, 0, 1}, {20, 130, 0}}};
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.point.x) + ", " + std::to_string(c.point.z);
        expectNear(Util2D::WorldToViewport(c.point), c.pixel, what);
        expectNear(Util2D::WorldToViewport(Vector3d(c.point)), c.pixel, what);
    }
    const ImVec2 pixel = Util2D::ToImVec2({1.5, 2.5, 9.0});
    EXPECT_EQ(pixel.x, 1.5f);
    EXPECT_EQ(pixel.y, 2.5f);
    EXPECT_EQ(Util2D::ToTmVector(ImVec2(3, 4)), Vector3d(3, 4, 0));
}

TEST_F(Util2DTest, TheMouseRayMeetsAPlaneUnderThePointer) {
    lookDownMinusZ(false);
    Vector3d nearPoint;
    Vector3d farPoint;
    Util2D::ViewportToWorld(100, 50, nearPoint, farPoint);
    expectNear(nearPoint, {0, 0, 10}, "camera");
    EXPECT_NEAR(farPoint.x, 0.0, 1e-9);
    EXPECT_NEAR(farPoint.y, 0.0, 1e-9);
    EXPECT_LT(farPoint.z, 10.0);
    for (const Vector3d& mouse : {Vector3d(150, 25, 0), Vector3d(10, 90, 0)}) {
        const Vector3d hit = Util2D::GetMousePos3D(mouse, {0, 0, -3}, {0, 0, 1});
        EXPECT_NEAR(hit.z, -3.0, 1e-9);
        const Tumbra::Math::Vector2d back = Tumbra::Render::worldToViewport(hit);
        EXPECT_NEAR(back.x, mouse.x, 1e-6);
        EXPECT_NEAR(back.y, mouse.y, 1e-6);
    }
}

TEST_F(Util2DTest, AnOrthographicPickMovesTheUnprojectedPointOntoThePlane) {
    lookDownMinusZ(true);
    const Vector3d hit = Util2D::GetMousePos3D({150, 25, 99}, {7, 7, 3}, {0, 0, 1});
    expectNear(hit, {5, 2.5, 3}, "along the view axis z");
}

TEST(LinePlaneIntersection, ReportsWhetherTheSegmentReachesThePlane) {
    const Vector3d normal(0, 1, 0);
    const Vector3d origin(0, 0, 0);
    const struct {
        Vector3d start, end;
        bool reaches;
        float t;
        Vector3d point;
    } cases[] = {{{1, 2, 0}, {1, 0, 0}, true, 1.0f, {1, 0, 0}},
                 {{0, 1, 0}, {2, -1, 0}, true, 0.5f, {1, 0, 0}},
                 {{0, 0, 5}, {0, 3, 5}, true, 0.0f, {0, 0, 5}},
                 {{0, 2, 0}, {0, 1, 0}, false, 2.0f, {0, 0, 0}}};
    for (const auto& c : cases) {
        Vector3d point;
        float t = -7.0f;
        EXPECT_EQ(Util2D::LinePlaneIntersection(normal, origin, c.start, c.end, point, t),
                  c.reaches);
        EXPECT_FLOAT_EQ(t, c.t);
        expectNear(point, c.point, "t " + std::to_string(c.t));
    }
    Vector3d point;
    float t = 0.0f;
    EXPECT_FALSE(Util2D::LinePlaneIntersection(normal, origin, {0, 1, 0}, {3, 1, 0}, point, t));
    EXPECT_FALSE(std::isfinite(t)) << "parallel";
}

TEST_F(Util2DTest, UndecodableImagesSayWhyOnTheDebugStream) {
    std::ostringstream debug;
    Tumbra::setDebugStream(&debug);
    int width = -1;
    int height = -1;
    EXPECT_EQ(Util2D::_LoadImage("missing.png", width, height), nullptr);
    const std::string missing = debug.str();
    EXPECT_EQ(missing.rfind("Failed to decode image 'missing.png': ", 0), 0u) << missing;
    EXPECT_NE(missing.back(), '\n');
    debug.str({});
    const unsigned char garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Util2D::_LoadImage(garbage, int(sizeof garbage), width, height), nullptr);
    EXPECT_EQ(debug.str().rfind("Failed to decode in-memory image: ", 0), 0u) << debug.str();
    const Util2D::TextureAtlas none = Util2D::LoadImageGL(garbage, int(sizeof garbage));
    EXPECT_EQ(none.handle, 0u);
    EXPECT_EQ(none.size.x, 0.0f);
    Tumbra::setDebugStream(nullptr);
}

TEST_F(Util2DTest, ImagesDecodeToRgbaRowsFromTheTop) {
    int width = 0;
    int height = 0;
    const Util2D::ImagePixels pixels = Util2D::_LoadImage("icons_96dpi.png", width, height);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 573);
    EXPECT_EQ(height, 646);
    EXPECT_EQ(pixels[3], 0) << "the padding is transparent";
    // The "Record" cell (0, 10) is a red disc: its centre, 3 + 10.5 and 8 + 220.5.
    const unsigned char* centre = &pixels[(std::size_t(228) * width + 13) * 4];
    EXPECT_EQ(centre[0], 0xE0);
    EXPECT_EQ(centre[1], 0x40);
    EXPECT_EQ(centre[3], 255);
}

}  // namespace
