#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/api/render.h"
#include "core/components/drawable_component.h"
#include "core/components/viewport_component.h"
#include "core/context/render_state.h"
#include "core/util/base64.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/backend/render_target.h"
#include "render/scene/image_export.h"
#include "render/scene/picture_fixture.h"
#include "render/scene/submission/scene_submission.h"
#include "render/scene/viewport_state.h"

namespace {

using Tumbra::Math::Vector2d;

/// The corners of a box of `extents` placed by `matrix`.
std::vector<Tumbra::Math::Vector3d> corners(const Tumbra::Math::Vector3d& extents,
                                            const Tumbra::Math::Matrix4d& matrix) {
    std::vector<Tumbra::Math::Vector3d> points;
    for (int i = 0; i < 8; ++i) {
        const Tumbra::Math::Vector3d corner((i & 1 ? 0.5 : -0.5) * extents.x,
                                            (i & 2 ? 0.5 : -0.5) * extents.y,
                                            (i & 4 ? 0.5 : -0.5) * extents.z);
        points.emplace_back(matrix * Tumbra::Math::Vector4d(corner, 1.0));
    }
    return points;
}

double crossZ(const Vector2d& o, const Vector2d& a, const Vector2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The convex hull of the points, counter-clockwise in the plane (monotone chain).
std::vector<Vector2d> hull(std::vector<Vector2d> points) {
    std::sort(points.begin(), points.end(), [](const Vector2d& a, const Vector2d& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<Vector2d> chain(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && crossZ(chain[k - 2], chain[k - 1], points[i]) <= 0) --k;
        chain[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && crossZ(chain[k - 2], chain[k - 1], points[i]) <= 0) --k;
        chain[k++] = points[i];
    }
    chain.resize(k - 1);
    return chain;
}

/// The signed distance of a point from the hull's boundary, positive inside.
double insideBy(const std::vector<Vector2d>& polygon, const Vector2d& p) {
    double distance = 1e9;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2d& a = polygon[i];
        const Vector2d& b = polygon[(i + 1) % polygon.size()];
        distance = std::min(distance, crossZ(a, b, p) / Tumbra::Math::length(b - a));
    }
    return distance;
}

/// The pictures on either drawing API: the OpenGL 4 passes, or the WebGL 2
/// variants (stand-alone meshes, instanced attributes) on the same context.
class FirstPicture : public PictureFixture,
                     public ::testing::WithParamInterface<TmRenderStateComponent::DrawAPI> {
protected:
    TmRenderStateComponent::DrawAPI drawApi() const override { return GetParam(); }

    /// One frame of the default viewport, as the host draws it.
    void renderFrame() { ASSERT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess); }

    /// An image as the PNG export hands it over, decoded to RGB.
    struct Exported {
        int width = 0, height = 0, channels = 0;
        std::vector<unsigned char> rgb;
    };

    /// The viewport exported as Base64 PNG text `width` pixels across, decoded;
    /// no pixels when the export or the decoding failed (said).
    static Exported exportPng(int width) {
        std::string text;
        EXPECT_EQ(TmRenderViewportToBase64(text, width), TmStatus::kSuccess);
        const std::vector<std::uint8_t> png = Tumbra::base64::decode(text.data(), text.size());
        Exported image;
        stbi_uc* pixels = stbi_load_from_memory(png.data(), int(png.size()), &image.width,
                                                &image.height, &image.channels, 3);
        EXPECT_NE(pixels, nullptr) << stbi_failure_reason();
        if (pixels) image.rgb.assign(pixels, pixels + image.width * image.height * 3);
        stbi_image_free(pixels);
        return image;
    }

    const TmColor kRed{1.0f, 0.2f, 0.2f, 1.0f};
};

TEST_P(FirstPicture, AShadedBoxCoversThePixelsItsCornersProjectTo) {
    const Tumbra::Math::Vector3d extents(4.0, 3.0, 2.0);
    const Tumbra::Math::Matrix4d matrix =
        glm::rotate(glm::rotate(glm::translate(Matrix4d(1.0), Vector3d(1.5, -1.0, 0.0)), 0.6,
                                Vector3d(0.0, 1.0, 0.0)),
                    0.4, Vector3d(1.0, 0.0, 0.0));
    boxMarker(extents, matrix, kRed);
    renderFrame();
    const Pixels image = readBack();

    std::vector<Vector2d> projected;
    for (const auto& corner : corners(extents, matrix)) projected.push_back(project(corner));
    const std::vector<Vector2d> silhouette = hull(projected);
    int inside = 0, wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double depth = insideBy(silhouette, {x + 0.5, y + 0.5});
            if (std::abs(depth) <= 1.5) continue;  // the silhouette's edge, a pixel either way
            const bool expected = depth > 0;
            inside += expected;
            if (drawn(at(image, x, y)) != expected) {
                ++wrong;
                ADD_FAILURE_AT(__FILE__, __LINE__)
                    << "pixel (" << x << ", " << y << ") is " << (expected ? "background" : "drawn")
                    << ", " << depth << " px from the projected silhouette";
                if (wrong > 5) return;
            }
        }
    EXPECT_GT(inside, 500) << "the box covers too little of the viewport to say much";
    // Lit by the frame's ambient and diffuse light, the red stays red.
    const auto centre =
        at(image, int(project(Vector3d(matrix[3])).x), int(project(Vector3d(matrix[3])).y));
    EXPECT_GT(centre[0], 2 * centre[1]) << centre[0] << " " << centre[1] << " " << centre[2];
}

TEST_P(FirstPicture, TheWireframeStyleDrawsTheBoxsEdgesAndLeavesItsFacesEmpty) {
    const Tumbra::Math::Vector3d extents(6.0, 4.0, 2.0);
    boxMarker(extents, Matrix4d(1.0), kRed);
    get<TmDrawableComponent>(marker).displayType = TmDisplayType::kWire;
    renderFrame();
    const Pixels image = readBack();

    const auto points = corners(extents, Matrix4d(1.0));
    // The front face's edges (z = +1), at their midpoints and quarter points.
    const int front[4][2] = {{4, 5}, {5, 7}, {7, 6}, {6, 4}};
    for (const auto& edge : front)
        for (double t : {0.25, 0.5, 0.75}) {
            const Vector2d p = project(points[edge[0]] * (1.0 - t) + points[edge[1]] * t);
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near = near || drawn(at(image, int(p.x) + dx, int(p.y) + dy));
            EXPECT_TRUE(near) << "no line near (" << p.x << ", " << p.y << ") on edge " << edge[0]
                              << "-" << edge[1] << " at " << t;
        }
    const Vector2d centre = project(Vector3d(0.0));
    for (int dy = -6; dy <= 6; dy += 3)
        for (int dx = -6; dx <= 6; dx += 3)
            EXPECT_FALSE(drawn(at(image, int(centre.x) + dx, int(centre.y) + dy)))
                << "the face is filled at (" << centre.x + dx << ", " << centre.y + dy << ")";
}

/// An image export inside the frame, after the scene's submission.
TEST_P(FirstPicture, AnExportInsideTheFrameHoldsTheSceneAtTheAskedSize) {
    boxMarker({6.0, 6.0, 6.0}, Matrix4d(1.0), kRed);
    ASSERT_EQ(Tumbra::Renderer3D::setViewport(viewport), TmStatus::kSuccess);
    ASSERT_EQ(Tumbra::Renderer3D::submitScene(solver), TmStatus::kSuccess);
    const Exported image = exportPng(80);
    ASSERT_FALSE(image.rgb.empty());
    EXPECT_EQ(image.width, 80);
    EXPECT_EQ(image.height, 60);
    EXPECT_EQ(image.channels, 3);
    EXPECT_GT(image.rgb[(30 * 80 + 40) * 3], 100) << "the box is not in the middle of the image";
    EXPECT_LT(image.rgb[0], 40) << "the corner is not background";
}

/// An empty viewport has no picture: each export of it fails, scaled or not.
TEST_P(FirstPicture, AnEmptyViewportExportsNothing) {
    ASSERT_EQ(Tumbra::Renderer3D::setViewport(viewport), TmStatus::kSuccess);
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    state.viewportWidth = state.viewportHeight = 0;
    for (const int width : {0, 1, 100}) {
        std::string out = "kept";
        EXPECT_EQ(TmRenderViewportToBase64(out, width), TmStatus::kFailure) << width;
        EXPECT_EQ(out, "kept");
    }
}

/// A width whose picture would not fit the scaler's byte count is refused.
TEST_P(FirstPicture, AnExportTooLargeToScaleIsRefused) {
    boxMarker({6.0, 6.0, 6.0}, Matrix4d(1.0), kRed);
    renderFrame();
    for (const int width : {100000, std::numeric_limits<int>::max()}) {
        std::string out = "kept";
        EXPECT_EQ(TmRenderViewportToBase64(out, width), TmStatus::kFailure) << width;
        EXPECT_EQ(out, "kept");
    }
}

/// Frames and pictures larger than the context's largest viewport or
/// renderbuffer are refused, said and left undrawn; the renderer draws the
/// next frame of a size that fits.
TEST_P(FirstPicture, SizesAboveTheContextsLimitsAreRefusedBeforeDrawing) {
    using namespace Tumbra::Renderer3D::OpenGL::Functions;
    GLint dims[2] = {0, 0}, renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    ASSERT_GT(renderbuffer, 0);
    const int largest = std::min({dims[0], dims[1], renderbuffer});
    boxMarker({6.0, 6.0, 6.0}, Matrix4d(1.0), kRed);
    ASSERT_EQ(Tumbra::Renderer3D::setViewport(viewport), TmStatus::kSuccess);
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    const int targetWidth = Tumbra::Renderer3D::Backend::getRenderTargetWidth();
    const struct {
        int width, height;
        bool window;  ///< the host's window, else the viewport, is too large
    } cases[] = {{largest + 1, kHeight, false},
                 {kWidth, largest + 1, false},
                 {std::max(16384, largest + 1), std::max(16384, largest + 1), false},
                 {largest + 1, largest + 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.height << (c.window ? " window" : ""));
        TmViewportComponent& view = get<TmViewportComponent>(viewport);
        // The viewport's own size, which each frame copies into the render state.
        (c.window ? state.windowWidth : view.width) = c.width;
        (c.window ? state.windowHeight : view.height) = c.height;
        ASSERT_EQ(Tumbra::Renderer3D::setViewport(viewport), TmStatus::kSuccess);
        std::string out = "kept";
        EXPECT_EQ(TmRenderViewportToBase64(out, 64), TmStatus::kFailure);
        EXPECT_EQ(out, "kept");
        EXPECT_EQ(TmRenderViewportToImage(::testing::TempDir() + "large.bmp"), TmStatus::kFailure);
        EXPECT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kFailure);
        EXPECT_NE(records().find("larger than the GL context allows"), std::string::npos);
        state.windowWidth = state.windowHeight = 0;
        view.width = kWidth;
        view.height = kHeight;
    }
    EXPECT_EQ(Tumbra::Renderer3D::Backend::getRenderTargetWidth(), targetWidth) << "resized";
    renderFrame();
    const Exported image = exportPng(0);
    EXPECT_EQ(image.width, kWidth);
    EXPECT_GT(image.rgb[(kHeight / 2 * kWidth + kWidth / 2) * 3], 100)
        << "no box after the refusals";
}

/// An export after a finished frame, as a host that sees only the exported
/// calls makes it: the frame cleared its lists, so the export submits the
/// viewport's scenes for itself and holds the box, not the background alone.
TEST_P(FirstPicture, AnExportAfterTheFrameHoldsTheViewportsScenes) {
    boxMarker({6.0, 6.0, 6.0}, Matrix4d(1.0), kRed);
    renderFrame();
    for (int exported = 0; exported < 2; ++exported) {
        const Exported image = exportPng(0);
        ASSERT_FALSE(image.rgb.empty()) << "export " << exported;
        EXPECT_EQ(image.width, kWidth);
        EXPECT_EQ(image.height, kHeight);
        EXPECT_GT(image.rgb[(kHeight / 2 * kWidth + kWidth / 2) * 3], 100)
            << "export " << exported << " holds no box in the middle";
        EXPECT_LT(image.rgb[0], 40) << "export " << exported << ": the corner is not background";
    }
}

/// A host drawing its own things between frames: an export then leaves its
/// bindings, viewport, program and blending as they were.
TEST_P(FirstPicture, AnExportOutsideTheFrameLeavesTheHostsGLStateAsItFoundIt) {
    using namespace Tumbra::Renderer3D::OpenGL::Functions;
    boxMarker({6.0, 6.0, 6.0}, Matrix4d(1.0), kRed);
    renderFrame();
    GLuint own = 0;
    glGenFramebuffers(1, &own);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, own);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glViewport(3, 5, 41, 37);
    glUseProgram(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glBlendEquation(GL_MAX);
    auto read = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };
    const GLenum names[] = {GL_DRAW_FRAMEBUFFER_BINDING,
                            GL_READ_FRAMEBUFFER_BINDING,
                            GL_CURRENT_PROGRAM,
                            GL_BLEND_SRC,
                            GL_BLEND_DST,
                            GL_BLEND_EQUATION_RGB};
    std::vector<GLint> before;
    for (GLenum name : names) before.push_back(read(name));
    std::array<GLint, 4> viewportBefore{}, viewportAfter{};
    glGetIntegerv(GL_VIEWPORT, viewportBefore.data());

    const Exported image = exportPng(0);
    EXPECT_GT(image.rgb[(kHeight / 2 * kWidth + kWidth / 2) * 3], 100) << "the export is empty";
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(read(names[i]), before[i]) << "GL state 0x" << std::hex << names[i];
    glGetIntegerv(GL_VIEWPORT, viewportAfter.data());
    EXPECT_EQ(viewportAfter, viewportBefore);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &own);
}

TEST_P(FirstPicture, ABmpOfTheViewportDecodesToItsSizeTopRowFirst) {
    const Vector3d place(-4.0, 3.0, 0.0);  // up and to the left
    boxMarker({2.0, 2.0, 2.0}, glm::translate(Matrix4d(1.0), place), kRed);
    ASSERT_EQ(Tumbra::Renderer3D::setViewport(viewport), TmStatus::kSuccess);
    ASSERT_EQ(Tumbra::Renderer3D::submitScene(solver), TmStatus::kSuccess);
    // One file per draw API: the two run side by side in their own processes.
    const std::string path =
        ::testing::TempDir() + "viewport-" + std::to_string(int(GetParam())) + ".bmp";
    ASSERT_EQ(TmRenderViewportToImage(path), TmStatus::kSuccess);
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    const Vector2d box = project(place);
    const int x = int(box.x), y = int(box.y), mirrored = kHeight - 1 - y;
    EXPECT_GT(pixels[(y * kWidth + x) * 3], 100) << "no box at (" << x << ", " << y << ")";
    EXPECT_LT(pixels[(mirrored * kWidth + x) * 3], 40) << "the rows are upside down";
    stbi_image_free(pixels);
}

INSTANTIATE_TEST_SUITE_P(DrawApis, FirstPicture,
                         ::testing::Values(TmRenderStateComponent::DrawAPI::kOpenGL4,
                                           TmRenderStateComponent::DrawAPI::kWebGL2),
                         [](const auto& info) {
                             return info.param == TmRenderStateComponent::DrawAPI::kOpenGL4
                                        ? "OpenGL4"
                                        : "WebGL2";
                         });

}  // namespace
