#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/mesh_index_components.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/backend/immediate/immediate.h"
#include "render/backend/meshes.h"
#include "render/backend/render_lists.h"
#include "render/drawables/immediate_flush.h"
#include "render/passes/pass_fixture.h"
#include "render/scene/picture_fixture.h"
#include "render/scene/submission/submitters.h"
#include "scene/connections/membership.h"
#include "scene/entities/current_scene.h"

namespace {

using namespace Tumbra::Renderer3D;
using Tumbra::Math::Vector2d;
using Tumbra::Math::Vector4d;

Tumbra::Math::Matrix4d translate(const Tumbra::Math::Vector3d& t) {
    return glm::translate(Tumbra::Math::Matrix4d(1.0), t);
}

/// The scene's picture with extra items added to the frame's lists by
/// `extra` while the solver is submitted (just before its immediate flush).
class SpecialPasses : public PictureFixture {
protected:
    void TearDown() override {
        sceneSubmitters() = defaultSceneSubmitters();
        PictureFixture::TearDown();
    }

    Pixels render(std::function<void()> extra) {
        sceneSubmitters().submitImmediate = [extra](const Matrix4d& rest) {
            extra();
            submitImmediate(rest);
        };
        EXPECT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess);
        return readBack();
    }

    /// An item of the marker's solid mesh placed by `matrix`.
    RenderItem markerItem(const Matrix4d& matrix, const TmColor& color, float thickness = 1.0f) {
        RenderItem item;
        item.meshIndex = get<Tumbra::SolidMeshIndexComponent>(marker).solidMeshIndex;
        item.modelMatrix = matrix;
        item.color = color;
        item.lineThickness = thickness;
        item.entity = marker;
        return item;
    }

    /// The front face (z = +extents.z / 2) of a box centred at `centre` as
    /// pixels: x0, x1, y0, y1 (y down).
    static std::array<double, 4> frontFace(const Vector3d& extents, const Vector3d& centre) {
        const Vector2d a = project(centre + Vector3d(-0.5, 0.5, 0.5) * extents);
        const Vector2d b = project(centre + Vector3d(0.5, -0.5, 0.5) * extents);
        return {a.x, b.x, a.y, b.y};
    }

    /// The distance of pixel (x, y)'s centre outside the rectangle, negative inside.
    static double outsideBy(const std::array<double, 4>& r, int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        const double dx = std::max(r[0] - px, px - r[1]);
        const double dy = std::max(r[2] - py, py - r[3]);
        if (dx < 0 && dy < 0) return std::max(dx, dy);
        return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
    }

    /// Saves the picture as "passes/<name>.png" below the test build folder.
    static void save(const std::string& name, const Pixels& rgb) {
        std::vector<float> values;
        for (int y = kHeight - 1; y >= 0; --y)
            for (int x = 0; x < kWidth; ++x)
                for (int c : at(rgb, x, y)) values.push_back(float(c) / 255.0f);
        PassTest::savePng(name, kWidth, kHeight, values, 3);
    }

    /// The pixels up to `thickness` outside the rectangle are the selection
    /// green; those farther out, and those inside, are not.
    void expectRing(const Pixels& image, const std::array<double, 4>& face, int thickness) {
        int ring = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double d = outsideBy(face, x, y);
                const bool green = greenish(at(image, x, y));
                if (d > 0.8 && d < thickness - 0.2) {
                    ++ring;
                    EXPECT_TRUE(green) << "thickness " << thickness << ": (" << x << ", " << y
                                       << ") " << d << " px outside is " << str(at(image, x, y));
                } else if (d > thickness + 1.2 || d < -1.2) {
                    EXPECT_FALSE(green) << "thickness " << thickness << ": (" << x << ", " << y
                                        << ") " << d << " px from the edge is green";
                }
            }
        EXPECT_GT(ring, 100) << "thickness " << thickness;
    }

    /// The selection green's hue, also where the frame's anti-aliasing has
    /// blended an outline's edge with what lies beside it.
    static bool greenish(const std::array<int, 3>& p) {
        return p[1] > 120 && p[1] > 2 * p[0] && 10 * p[1] > 13 * p[2];
    }

    /// Whether a pixel of the 3 x 3 about a world point's pixel passes `test`.
    template <typename Test>
    static bool anyNear(const Pixels& image, const Vector3d& world, Test test) {
        const Vector2d p = project(world);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (test(at(image, int(p.x) + dx, int(p.y) + dy))) return true;
        return false;
    }

    static bool near(const std::array<int, 3>& pixel, const std::array<int, 3>& rgb) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(pixel[c] - rgb[c]) > 6) return false;
        return true;
    }

    static std::string str(const std::array<int, 3>& p) {
        return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " +
               std::to_string(p[2]) + ")";
    }

    const TmColor kRed{1.0f, 0.2f, 0.2f, 1.0f};
    const TmColor kGreen{0.263f, 1.0f, 0.639f, 1.0f};
    const std::array<int, 3> kGreenRgb{67, 255, 163};
};

TEST_F(SpecialPasses, ASelectedMarkersOutlineIsARingOfItsThicknessAroundItsSilhouette) {
    const Vector3d extents(4.0, 3.0, 2.0);
    boxMarker(extents, Matrix4d(1.0), kRed);
    for (int thickness : {2, 4}) {
        const Pixels image = render([&] {
            RenderItem item = markerItem(Matrix4d(1.0), kGreen, float(thickness));
            item.layer = TmRenderLayer::kFront;
            Backend::addOutline(item);
        });
        save("outline_" + std::to_string(thickness), image);
        expectRing(image, frontFace(extents, Vector3d(0.0)), thickness);
        const auto centre = at(image, kWidth / 2, kHeight / 2);
        EXPECT_GT(centre[0], 2 * centre[1]) << "the body inside stays red: " << str(centre);
    }
}

TEST_F(SpecialPasses, ASelectedMarkerIsOutlinedTwoPixelsWideThroughTheScene) {
    const Vector3d extents(4.0, 3.0, 2.0);
    boxMarker(extents, Matrix4d(1.0), kRed);
    const Pixels plain = render([] {});
    int green = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) green += greenish(at(plain, x, y));
    EXPECT_EQ(green, 0) << "an unselected marker in the shaded style has no outline";
    get<TmDrawableComponent>(marker).flag = true;
    const Pixels selected = render([] {});
    save("outline_selected_marker", selected);
    expectRing(selected, frontFace(extents, Vector3d(0.0)), 2);
}

TEST_F(SpecialPasses, OverlappingBodiesShareOneCombinedOutlineButEachHasItsOwnInALayer) {
    const Vector3d extents(4.0, 3.0, 2.0);
    boxMarker(extents, translate(Vector3d(0.0, 40.0, 0.0)), kRed);  // out of sight
    const Matrix4d left = translate(Vector3d(-1.5, 0.0, 0.0));
    const Matrix4d right = translate(Vector3d(1.5, 0.0, 0.0));
    const int y = kHeight / 2;
    for (bool combined : {true, false}) {
        const Pixels image = render([&] {
            for (const Matrix4d& m : {left, right}) {
                const RenderItem item = markerItem(m, kGreen, 2.0f);
                combined ? Backend::addToCombinedOutline(item) : Backend::addOutline(item);
            }
        });
        save(combined ? "outline_combined" : "outline_per_layer", image);
        // Just left of the right box's left edge, inside the left box (the
        // projection is the frame's).
        const auto face = frontFace(extents, Vector3d(1.5, 0.0, 0.0));
        const int x = int(std::floor(face[0] - 1.5));
        EXPECT_EQ(near(at(image, x, y), kGreenRgb), !combined)
            << (combined ? "combined" : "per layer") << ": " << str(at(image, x, y)) << " at (" << x
            << ", " << y << "), the right box's edge at " << face[0];
        // The outer edge is outlined either way.
        const auto outer = frontFace(extents, Vector3d(-1.5, 0.0, 0.0));
        EXPECT_TRUE(near(at(image, int(outer[0]) - 1, y), kGreenRgb))
            << (combined ? "combined" : "per layer");
    }
}

TEST_F(SpecialPasses, ImmediateLinesAreAsWideAsTheirThickness) {
    boxMarker(Vector3d(0.5), translate(Vector3d(0.0, 40.0, 0.0)), kRed);  // out of sight
    Immediate::setColor(TmColor{1.0f, 1.0f, 0.0f, 1.0f});
    Immediate::setLineThickness(1.0f);
    Immediate::Line(Vector3d(-6.0, 2.0, 0.0), Vector3d(6.0, 2.0, 0.0));
    Immediate::setLineThickness(4.0f);
    Immediate::Line(Vector3d(-6.0, -2.0, 0.0), Vector3d(6.0, -2.0, 0.0));
    const Pixels lines = render([] {});
    save("immediate_lines_1_and_4", lines);
    auto widthAt = [&](double worldY) {
        const Vector2d p = project(Vector3d(0.0, worldY, 0.0));
        int width = 0;
        for (int y = int(p.y) - 8; y <= int(p.y) + 8; ++y)
            width += near(at(lines, int(p.x), y), {255, 255, 0});
        return width;
    };
    const int thin = widthAt(2.0);
    const int thick = widthAt(-2.0);
    EXPECT_GE(thin, 1);
    EXPECT_LE(thin, 2);
    EXPECT_GE(thick, 4);
    EXPECT_LE(thick, 5);
}

TEST_F(SpecialPasses, ThreeTransparentLayersCompositeFrontToBackAndAFourthIsLost) {
    // An opaque box in front of the stack on the left.
    boxMarker(Vector3d(1.0), translate(Vector3d(-2.0, 0.0, 5.0)), kRed);
    const Pixels alone = render([] {});
    const Vector2d opaque = project(Vector3d(-2.0, 0.0, 5.5));
    const TmColor layers[4] = {{1.0f, 0.0f, 0.0f, 0.5f},
                               {0.0f, 1.0f, 0.0f, 0.5f},
                               {0.0f, 0.0f, 1.0f, 0.5f},
                               {1.0f, 1.0f, 1.0f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        Immediate::setColor(layers[i]);
        Immediate::BoxFilled(translate(Vector3d(0.0, 0.0, 3.0 - i)), Vector3d(6.0, 6.0, 0.2));
    }
    const Pixels image = render([] {});
    save("depth_peeling", image);
    // Under-compositing of red, green and blue at alpha 0.5, over the grey
    // background (0.1) with the remaining 1/8: the white fourth adds nothing.
    const Vector2d centre = project(Vector3d(1.5, 1.5, 3.1));
    const auto got = at(image, int(centre.x), int(centre.y));
    const std::array<int, 3> expected = {131, 67, 35};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(got[c], expected[c], 4) << "channel " << c << " of " << str(got);
    const auto front = at(image, int(opaque.x), int(opaque.y));
    const auto before = at(alone, int(opaque.x), int(opaque.y));
    // Each frame's grain (a fresh random seed, up to 0.02 x 255 = 5.1 steps
    // either way) and dither move a channel: two frames differ by up to 11.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(front[c], before[c], 11)
            << "layers behind the opaque box are not drawn over it: " << str(front) << " vs "
            << str(before);
}

TEST_F(SpecialPasses, AGhostShowsBesideTheBodyButNeverOverIt) {
    const Vector3d extents(4.0, 3.0, 2.0);
    boxMarker(extents, Matrix4d(1.0), kRed);
    const Pixels image = render([&] {
        Backend::addGhostFrames(
            {{markerItem(translate(Vector3d(2.5, 0.0, 0.0)), TmColor{0.2f, 0.3f, 1.0f, 1.0f})}});
    });
    save("ghost", image);
    const Vector2d beside = project(Vector3d(3.8, 0.0, 1.0));
    const Vector2d over = project(Vector3d(1.0, 0.0, 1.0));
    const Vector2d away = project(Vector3d(-3.0, 0.0, 1.0));
    EXPECT_TRUE(near(at(image, int(beside.x), int(beside.y)), {51, 77, 255}))
        << str(at(image, int(beside.x), int(beside.y)));
    const auto body = at(image, int(over.x), int(over.y));
    EXPECT_GT(body[0], 2 * body[2]) << "the body stays red under the ghost: " << str(body);
    EXPECT_FALSE(drawn(at(image, int(away.x), int(away.y))));
}

TEST_F(SpecialPasses, ALimitGizmoIsDrawnWhereItsFrameIsInItsOwnColourAndHiddenByBodies) {
    boxMarker(Vector3d(4.0, 3.0, 2.0), Matrix4d(1.0), kRed);
    // A cone of lines: apex at the origin, a ring of radius 1 at x = 2, green
    // in the normal slot.
    VertexBufferData cone;
    auto vertex = [&](const Vector3d& p) {
        Vertex v;
        v.position = {float(p.x), float(p.y), float(p.z)};
        v.normal = {0.0f, 1.0f, 0.0f};
        cone.vertices.push_back(v);
    };
    vertex(Vector3d(0.0));
    const int segments = 16;
    for (int i = 0; i < segments; ++i) {
        const double a = 2.0 * M_PI * i / segments;
        vertex(Vector3d(2.0, std::cos(a), std::sin(a)));
        cone.indices.insert(cone.indices.end(), {0u, std::uint32_t(1 + i), std::uint32_t(1 + i),
                                                 std::uint32_t(1 + (i + 1) % segments)});
    }
    int mesh = -1;
    const Matrix4d inFront = translate(Vector3d(-6.0, 2.5, 2.0));
    const Matrix4d behind = translate(Vector3d(-1.0, 0.0, -3.0));
    const Pixels image = render([&] {
        ASSERT_EQ(Backend::updateDetachedMesh(mesh, cone), TmStatus::kSuccess);
        for (const Matrix4d& m : {inFront, behind}) {
            RenderItem item;
            item.meshIndex = mesh;
            item.modelMatrix = m;
            Backend::addLimit(item);
        }
    });
    save("limits", image);
    auto greenNear = [&](const Vector3d& world) {
        return anyNear(image, world,
                       [](const auto& c) { return c[1] > 200 && c[0] < 60 && c[2] < 60; });
    };
    for (const Vector3d& local : {Vector3d(1.0, 0.0, 0.0), Vector3d(2.0, 1.0, 0.0),
                                  Vector3d(2.0, -1.0, 0.0), Vector3d(1.0, 0.5, 0.0)})
        EXPECT_TRUE(greenNear(Vector3d(inFront * Vector4d(local, 1.0))))
            << "local " << local.x << ", " << local.y;
    // The second lies behind the box: its spokes there are hidden.
    EXPECT_FALSE(greenNear(Vector3d(behind * Vector4d(1.0, 0.5, 0.0, 1.0))));
}

TEST_F(SpecialPasses, AJointsSwingConeIsDrawnAtTheJointInLimitMode) {
    // The parent "thigh" at x = -6, the joint frame 2 along its X: the red
    // cone of a 0.6 rad swing, 4 units long, opens along +X from x = -4.
    const auto thigh = make(TmArchetype::kMarker, "thigh");
    ASSERT_EQ(Tumbra::Scene::assign(thigh, solver), TmStatus::kSuccess);
    boxMarker(thigh, Vector3d(0.5), translate(Vector3d(-6.0, 0.0, 0.0)), {0.2f, 0.2f, 1.0f, 1.0f});
    boxMarker(Vector3d(0.5), translate(Vector3d(0.0, 40.0, 0.0)), kRed);  // out of sight
    auto& joint = get<TmJointComponent>(marker);
    joint.parent = thigh;
    joint.child = marker;
    joint.parentFrame = translate(Vector3d(2.0, 0.0, 0.0));
    auto& limit = get<TmLimitComponent>(marker);
    limit.enabled = true;
    limit.twist = -1.0f;
    limit.swing1 = limit.swing2 = 0.6f;
    get<TmDrawableComponent>(marker).drawScale = 4.0;
    get<TmJointChangedComponent>(marker).value = true;
    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    manipulator.mode = TmMode::kLimitMode;
    ASSERT_EQ(Tumbra::Scene::setCurrentScene(solver), TmStatus::kSuccess);  // drawn while active
    const Pixels image = render([] {});
    save("limit_cone", image);
    auto redNear = [&](const Vector3d& world) {
        return anyNear(image, world,
                       [](const auto& c) { return c[0] > 200 && c[1] < 80 && c[2] < 80; });
    };
    const double along = 4.0 * std::cos(0.6), across = 4.0 * std::sin(0.6);
    for (double t : {0.25, 0.5, 0.75})
        for (double side : {1.0, -1.0})
            EXPECT_TRUE(redNear(Vector3d(-4.0 + t * along, side * t * across, 0.0)))
                << "the spoke towards " << side << " Y at " << t;
    EXPECT_TRUE(redNear(Vector3d(-4.0 + along, 0.0, across))) << "the rim towards +Z";
    for (const Vector3d& away :
         {Vector3d(3.0, 0.0, 0.0), Vector3d(-4.0, 3.0, 0.0), Vector3d(-2.0, -3.5, 0.0)})
        EXPECT_FALSE(redNear(away)) << away.x << ", " << away.y;
}

}  // namespace

namespace {

// A filled cone along +X: base of radius 3 at x = -4, apex at x = 4; its
// radius at x is 3 (4 - x) / 8.
TEST_F(SpecialPasses, AFilledConeCoversWhereItProjectsAndNarrowsToItsApex) {
    boxMarker(Vector3d(0.5), translate(Vector3d(0.0, 40.0, 0.0)), kRed);  // out of sight
    Immediate::setColor(TmColor{1.0f, 1.0f, 0.0f, 1.0f});
    Immediate::ConeFilled(Matrix4d(1.0), 3.0, 4.0);
    const Pixels image = render([] {});
    save("immediate_cone_filled", image);
    auto yellowAt = [&](double x, double y) {
        const Vector2d p = project(Vector3d(x, y, 0.0));
        return near(at(image, int(p.x), int(p.y)), {255, 255, 0});
    };
    for (const auto& [x, y] : {std::pair{-3.5, 2.5}, {-3.5, -2.5}, {0.0, 1.2}, {3.5, 0.0}})
        EXPECT_TRUE(yellowAt(x, y)) << "inside at " << x << ", " << y;
    for (const auto& [x, y] : {std::pair{3.0, 1.0}, {0.0, 2.2}, {-5.0, 0.0}, {4.6, 0.0}})
        EXPECT_FALSE(yellowAt(x, y)) << "outside at " << x << ", " << y;
}

}  // namespace
