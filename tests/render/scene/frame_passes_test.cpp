#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/logging/output_streams.h"
#include "core/options/option_cache.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/backend/frame.h"
#include "render/frame/frame_passes.h"
#include "render/frame/gbuffer.h"
#include "render/frame/opengl_frame.h"
#include "render/opengl/registries.h"
#include "render/passes/geometry/geometry_pass.h"
#include "render/scene/picture_fixture.h"
#include "render/scene/submission/scene_submission.h"
#include "render/scene/viewport_state.h"
#include "scene/connections/membership.h"

namespace {

namespace OpenGL = Tumbra::Renderer3D::OpenGL;
namespace GBuffer = Tumbra::Renderer3D::GBuffer;
using Tumbra::ecs::entity;
using Tumbra::Math::Vector2d;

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

/// A box resting on a ground slab, both markers, under the viewport's default
/// light (shining along (0.6, -0.6, -1) in world space), seen from above,
/// front and right; Phong lighting, ambient 0.3, diffuse 0.7, white light. A
/// CPU ray cast of the same two boxes tells what each pixel sees.
class LitScene : public FramePasses {
protected:
    struct Box {
        Vector3d low;
        Vector3d high;
    };
    /// What a pixel's ray meets first, world space.
    struct Hit {
        bool any = false;
        bool onBox = false;
        Vector3d point{0.0};
    };

    static constexpr double kHalfGround = 7.0;
    Box box;
    const Box ground{{-kHalfGround, -0.5, -kHalfGround}, {kHalfGround, 0.0, kHalfGround}};
    Vector3d shine{0.6, -0.6, -1.0};  ///< world space, the way the light shines
    const TmColor kBoxColor{0.9f, 0.5f, 0.3f, 1.0f};
    const TmColor kGroundColor{0.8f, 0.8f, 0.8f, 1.0f};
    static constexpr float kAmbient = 0.3f;
    static constexpr float kDiffuse = 0.7f;

    void SetUp() override {
        FramePasses::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const entity floor = make(TmArchetype::kMarker, "ground");
        ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(floor, solver));
        boxMarker(floor, ground.high - ground.low, centred(ground), kGroundColor);
        place(2.0, 12.0);
    }

    /// A cube of edge `size` standing on the ground at the origin, the
    /// camera `distance` from it.
    void place(double size, double distance) {
        aim(distance, 0.5);
        box = {{-size / 2, 0.0, -size / 2}, {size / 2, size, size / 2}};
        boxMarker(box.high - box.low, centred(box), kBoxColor);
    }

    /// The camera `distance` from the origin, turned by `yaw`, and the
    /// scene's light in world space, without shadows or occlusion.
    void aim(double distance, double yaw) {
        lookFrom(distance, -0.6, yaw);
        auto& view = get<TmViewportComponent>(viewport);
        view.lightingModel = TmLightingModel::kPhong;
        view.lightFollowsCamera = false;
        view.lightDirection = Tumbra::Math::Vector3f(shine);
        view.lightAmbientStrength = kAmbient;
        view.lightDiffuseStrength = kDiffuse;
        view.lightSpecularStrength = 0.0;
        view.drawShadows = false;
        view.drawSSAO = false;
    }

    /// The camera 12 units from the box, turned by `yaw`, the light shining
    /// along `cameraShine` in the camera's frame.
    void followCamera(const Vector3d& cameraShine, double yaw) {
        aim(12.0, yaw);
        auto& view = get<TmViewportComponent>(viewport);
        view.lightFollowsCamera = true;
        view.lightDirection = Tumbra::Math::Vector3f(cameraShine);
    }

    /// One frame with the light following the camera; `shine` becomes the
    /// world direction the frame's camera turns `cameraShine` into.
    Pixels followingFrame(const Vector3d& cameraShine, const std::string& name) {
        const Pixels image = frame(name);
        shine = Tumbra::Math::Matrix3d(state().viewInverseMatrix) * cameraShine;
        return image;
    }

    static Matrix4d centred(const Box& b) {
        return glm::translate(Matrix4d(1.0), 0.5 * (b.low + b.high));
    }

    /// One frame of the viewport as the host draws it, read back.
    Pixels frame(const std::string& name) {
        EXPECT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess);
        const Pixels image = readBack();
        std::printf("saved %s\n", savePng(name, image).c_str());
        return image;
    }

    /// The entry distance of a ray into a box (slab test), or -1 when it misses.
    static double enter(const Vector3d& origin, const Vector3d& direction, const Box& b) {
        double near = 0.0, far = 1e30;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(direction[i]) < 1e-12) {
                if (origin[i] < b.low[i] || origin[i] > b.high[i]) return -1.0;
                continue;
            }
            double t0 = (b.low[i] - origin[i]) / direction[i];
            double t1 = (b.high[i] - origin[i]) / direction[i];
            if (t0 > t1) std::swap(t0, t1);
            near = std::max(near, t0);
            far = std::min(far, t1);
            if (near > far) return -1.0;
        }
        return near;
    }

    static Box grown(const Box& b, double by) {
        return {b.low - Vector3d(by), b.high + Vector3d(by)};
    }

    /// The world ray of a pixel's centre (x right, y down from the top).
    static std::pair<Vector3d, Vector3d> ray(int x, int y) {
        const Matrix4d inverse = Tumbra::Math::inverse(state().viewProjectionMatrix);
        const double nx = (x + 0.5) / kWidth * 2.0 - 1.0;
        const double ny = 1.0 - (y + 0.5) / kHeight * 2.0;
        Tumbra::Math::Vector4d a = inverse * Tumbra::Math::Vector4d(nx, ny, -1.0, 1.0);
        Tumbra::Math::Vector4d b = inverse * Tumbra::Math::Vector4d(nx, ny, 1.0, 1.0);
        const Vector3d from = Vector3d(a) / a.w;
        return {from, Tumbra::Math::normalize(Vector3d(b) / b.w - from)};
    }

    /// What the pixel sees, or nothing within `margin` of the box's outline.
    Hit cast(int x, int y, double margin) const {
        const auto [origin, direction] = ray(x, y);
        Hit hit;
        const double onBox = enter(origin, direction, box);
        if ((onBox < 0.0) != (enter(origin, direction, grown(box, margin)) < 0.0)) return hit;
        const double t = onBox >= 0.0 ? onBox : enter(origin, direction, ground);
        if (t < 0.0) return hit;
        hit.any = true;
        hit.onBox = onBox >= 0.0;
        hit.point = origin + t * direction;
        return hit;
    }

    /// Whether the light reaches a point, 1; blocked, 0; within `margin` of
    /// the shadow's edge, -1.
    int reached(const Vector3d& point, double margin) const {
        const Vector3d towards = -Tumbra::Math::normalize(shine);
        const Vector3d from = point + 1e-4 * towards;
        const bool blocked = enter(from, towards, grown(box, -margin)) >= 0.0;
        const bool clear = enter(from, towards, grown(box, margin)) < 0.0;
        return clear ? 1 : blocked ? 0 : -1;
    }

    /// Whether a point lies half a unit or more inside the ground's edge,
    /// which blends with the background.
    static bool inner(const Vector3d& point) {
        return std::max(std::abs(point.x), std::abs(point.z)) < kHalfGround - 0.5;
    }

    static double luminance(const std::array<int, 3>& pixel) {
        return (pixel[0] + pixel[1] + pixel[2]) / (3.0 * 255.0);
    }
    /// Each face of the box in view shows the item colour times ambient plus
    /// diffuse by its angle to the light.
    void expectFacesLitByTheirAngle(const Pixels& image, const std::string& view) const {
        const Vector3d towards = -Tumbra::Math::normalize(shine);
        const Vector3d eye(state().viewInverseMatrix[3]);
        struct Face {
            const char* name;
            Vector3d normal;
        };
        for (const Face& face : {Face{"front", {0.0, 0.0, 1.0}}, Face{"back", {0.0, 0.0, -1.0}},
                                 Face{"right", {1.0, 0.0, 0.0}}, Face{"left", {-1.0, 0.0, 0.0}},
                                 Face{"top", {0.0, 1.0, 0.0}}}) {
            const Vector3d middle = 0.5 * (box.low + box.high);
            const Vector3d centre = middle + 0.5 * face.normal * (box.high - box.low);
            if (Tumbra::Math::dot(face.normal, Tumbra::Math::normalize(eye - centre)) < 0.3)
                continue;
            const Vector2d p = project(centre);
            const auto pixel = at(image, int(p.x), int(p.y));
            const double factor =
                kAmbient + kDiffuse * std::max(0.0, Tumbra::Math::dot(face.normal, towards));
            const float expected[3] = {kBoxColor.r, kBoxColor.g, kBoxColor.b};
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(pixel[c] / 255.0, expected[c] * factor, 0.03)
                    << view << ": " << face.name << " face at (" << p.x << ", " << p.y
                    << "), channel " << c;
        }
    }

    /// The shadow darkens the ground where the box blocks the light, and
    /// only there; the centre of the dark ground is where the light projects
    /// the box.
    void expectShadowWhereTheLightProjectsTheBox(const Pixels& image,
                                                 const std::string& view) const {
        const double lit = kAmbient + kDiffuse * Tumbra::Math::normalize(-shine).y;
        const double threshold = kGroundColor.r * (kAmbient + lit) / 2.0;
        int shadowed = 0, shadowedWrong = 0, clear = 0, clearWrong = 0;
        Vector2d predicted(0.0), found(0.0);
        int dark = 0, inShadow = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Hit hit = cast(x, y, 0.15);
                if (!hit.any || hit.onBox || !inner(hit.point)) continue;
                const bool isDark = luminance(at(image, x, y)) < threshold;
                if (isDark) found += Vector2d(x, y), ++dark;
                if (reached(hit.point, 0.0) == 0) predicted += Vector2d(x, y), ++inShadow;
                const int light = reached(hit.point, 0.15);
                if (light == 0) {
                    ++shadowed;
                    shadowedWrong += !isDark;
                } else if (light == 1) {
                    ++clear;
                    clearWrong += isDark;
                }
            }
        ASSERT_GT(shadowed, 100) << view << ": too little of the shadow is in view";
        EXPECT_LT(shadowedWrong, shadowed / 50)
            << view << ": lit pixels in the shadow, of " << shadowed;
        EXPECT_LT(clearWrong, clear / 100) << view << ": dark pixels in the light, of " << clear;
        predicted /= double(inShadow);
        found /= double(std::max(dark, 1));
        EXPECT_LT(Tumbra::Math::length(found - predicted), 1.5)
            << view << ": dark ground centred at (" << found.x << ", " << found.y
            << "), the projection at (" << predicted.x << ", " << predicted.y << ")";
    }
};

// Each face shows the item colour times ambient plus diffuse by its angle to
// the light: the front and top towards the light, the right side away from it.
TEST_F(LitScene, FacesTowardsTheLightAreLitByTheirAngle) {
    expectFacesLitByTheirAngle(frame("lit_box_faces"), "world light");
}

TEST_F(LitScene, TheCascadedShadowFallsWhereTheLightProjectsTheBox) {
    get<TmViewportComponent>(viewport).drawShadows = true;
    TmGlobals->get<TmOptionCache>().shadowMode = 0;  // cascaded
    const Pixels image = frame("cascaded_shadow");
    ASSERT_EQ(state().shadowMode, 1);
    expectShadowWhereTheLightProjectsTheBox(image, "world light");
}

// A light that follows the camera shines from the camera's right whichever
// way the camera looks: as the camera orbits the box, the lit side turns with
// it, and the light the frame shades with is the camera's turn of the
// viewport's direction.
TEST_F(LitScene, ALightFollowingTheCameraTurnsWithIt) {
    const Vector3d fromTheRight{-1.0, -0.8, 0.0};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double yaw = 0.5 + quarter * std::numbers::pi / 2.0;
        followCamera(fromTheRight, yaw);
        const std::string view = "yaw " + std::to_string(yaw);
        const Pixels image =
            followingFrame(fromTheRight, "camera_light_" + std::to_string(quarter));
        expectFacesLitByTheirAngle(image, view);
    }
}

// The shadow of a light that follows the camera falls where that light, in
// world space, projects the box: for the cascades and for the traced rays.
TEST_F(LitScene, TheShadowOfALightFollowingTheCameraFallsWhereItProjectsTheBox) {
    const Vector3d fromTheRight{-1.0, -0.8, 0.0};
    struct Case {
        const char* kind;
        std::int32_t option;
        std::uint16_t mode;
        double yaw;
    };
    for (const Case& c : {Case{"cascaded", 0, 1, 0.5}, Case{"cascaded", 0, 1, 2.5},
                          Case{"ray traced", 1, 2, 2.5}}) {
        followCamera(fromTheRight, c.yaw);
        auto& view = get<TmViewportComponent>(viewport);
        view.drawShadows = true;
        view.lightSize = 0;
        TmGlobals->get<TmOptionCache>().shadowMode = c.option;
        const std::string name = std::string(c.kind) + " shadow, yaw " + std::to_string(c.yaw);
        const Pixels image =
            followingFrame(fromTheRight, "camera_light_shadow_" + std::to_string(c.mode) + "_" +
                                             std::to_string(int(c.yaw)));
        ASSERT_EQ(state().shadowMode, c.mode) << name;
        expectShadowWhereTheLightProjectsTheBox(image, name);
    }
}

// With ambient occlusion the crease where the box stands on the ground gets
// darker, and the open ground keeps its light. The occlusion reaches a
// quarter of a scene unit: a half-unit box seen from close by.
TEST_F(LitScene, AmbientOcclusionDarkensTheCreaseOnly) {
    const double half = 0.2;
    place(2.0 * half, 3.0);
    const Pixels without = frame("occlusion_off");
    get<TmViewportComponent>(viewport).drawSSAO = true;
    const Pixels with = frame("occlusion_on");
    double crease[2] = {}, open[2] = {};
    int creaseCount = 0, openCount = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Hit hit = cast(x, y, 0.02);
            if (!hit.any) continue;
            const Vector3d& p = hit.point;
            // The bottom edges of the front and right faces, away from the corners.
            const bool front = std::abs(p.z - half) < 0.06 && std::abs(p.x) < 0.7 * half;
            const bool right = std::abs(p.x - half) < 0.06 && std::abs(p.z) < 0.7 * half;
            const double away = std::max(std::abs(p.x), std::abs(p.z));
            if ((front || right) && p.y < 0.06) {
                crease[0] += luminance(at(without, x, y)), crease[1] += luminance(at(with, x, y));
                ++creaseCount;
            } else if (!hit.onBox && away > 4.0 * half && inner(p) && reached(p, 0.05) == 1) {
                open[0] += luminance(at(without, x, y)), open[1] += luminance(at(with, x, y));
                ++openCount;
            }
        }
    ASSERT_GT(creaseCount, 20);
    ASSERT_GT(openCount, 500);
    EXPECT_LT(crease[1] / crease[0], 0.95) << "crease " << crease[0] / creaseCount << " without, "
                                           << crease[1] / creaseCount << " with";
    EXPECT_GT(open[1] / open[0], 0.97)
        << "open ground " << open[0] / openCount << " without, " << open[1] / openCount << " with";
}

// A renderer released with its context and started in a new one draws the
// same shadowed picture: its shadow maps, its quad and the bodies' meshes are
// made in the new context, not taken from the first.
TEST_F(LitScene, ARendererStartedAgainOnANewContextDrawsTheSamePicture) {
    get<TmViewportComponent>(viewport).drawShadows = true;
    TmGlobals->get<TmOptionCache>().shadowMode = 0;  // cascaded
    const Pixels first = frame("restart_first");
    restartOnNewContext();
    ASSERT_FALSE(HasFatalFailure());
    const Pixels again = frame("restart_again");
    // Apart from the film grain, which differs from frame to frame by up to
    // 14 levels.
    int differing = 0;
    for (std::size_t i = 0; i < first.size(); i += 3)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(int(first[i + c]) - int(again[i + c])) > 24) {
                ++differing;
                break;
            }
    EXPECT_LT(differing, kWidth * kHeight / 100) << "pixels that differ after the restart";
}

}  // namespace

namespace {

/// The mean and the spread (standard deviation) of the luminance over the
/// pixels of a face.
struct FaceLight {
    double mean = 0.0;
    double spread = 0.0;
    int pixels = 0;
};

// At the scale of a character measured in centimetres (a 170-unit box seen
// from 1,000 units) the cascades' bias still keeps lit faces lit: each face
// the light reaches looks the same with cascaded shadows as without.
TEST_F(LitScene, CascadedShadowsAtCentimetreScaleLeaveLitFacesAsWithoutShadows) {
    constexpr double kScale = 85.0;
    place(2.0 * kScale, 12.0 * kScale);
    auto& view = get<TmViewportComponent>(viewport);
    auto& camera = get<TmCameraComponent>(view.camera);
    camera.near = kScale;
    camera.far = 100.0 * kScale;
    view.projectionMatrix = Tumbra::TmViewport::projection(camera, kWidth, kHeight);
    const Pixels without = frame("centimetre_shadows_off");
    view.drawShadows = true;
    TmGlobals->get<TmOptionCache>().shadowMode = 0;  // cascaded
    const Pixels with = frame("centimetre_shadows_cascaded");
    ASSERT_EQ(state().shadowMode, 1);

    const Vector3d towards = -Tumbra::Math::normalize(shine);
    struct Face {
        const char* name;
        Vector3d normal;
    };
    int faces = 0;
    for (const Face& face : {Face{"top", {0.0, 1.0, 0.0}}, Face{"front", {0.0, 0.0, 1.0}},
                             Face{"left", {-1.0, 0.0, 0.0}}, Face{"right", {1.0, 0.0, 0.0}}}) {
        if (Tumbra::Math::dot(face.normal, towards) < 0.2) continue;
        FaceLight light[2];
        for (int pass = 0; pass < 2; ++pass) {
            const Pixels& image = pass == 0 ? without : with;
            double sum = 0.0, squares = 0.0;
            int count = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const Hit hit = cast(x, y, 0.05 * kScale);
                    if (!hit.onBox) continue;
                    const Vector3d local = hit.point - 0.5 * (box.low + box.high);
                    const double half = 0.5 * (box.high.x - box.low.x);
                    if (Tumbra::Math::dot(local, face.normal) < 0.99 * half) continue;
                    const double l = luminance(at(image, x, y));
                    sum += l, squares += l * l, ++count;
                }
            light[pass].pixels = count;
            light[pass].mean = count > 0 ? sum / count : 0.0;
            light[pass].spread =
                count > 0 ? std::sqrt(std::max(0.0, squares / count -
                                                        light[pass].mean * light[pass].mean))
                          : 0.0;
        }
        if (light[0].pixels < 100) continue;
        ++faces;
        EXPECT_NEAR(light[1].mean, light[0].mean, 2.0 / 255.0) << face.name << " face mean";
        EXPECT_LT(light[1].spread, light[0].spread + 1.5 / 255.0)
            << face.name << " face spread " << light[1].spread * 255.0 << " levels against "
            << light[0].spread * 255.0 << " without shadows";
    }
    EXPECT_GE(faces, 2) << "too few lit faces in view to say much";
}

}  // namespace
