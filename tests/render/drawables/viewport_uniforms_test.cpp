#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "interface/renderer5d/renderer5d.h"
#include "render/backend/immediate/immediate.h"
#include "render/opengl/registries.h"
#include "render/opengl/shader.h"
#include "render/scene/picture_fixture.h"

// The viewport's size as the passes hand it to their programs, on a viewport
// wider than it is tall, and the pictures that hang on it: wireframe lines
// thickened by whole-pixel screen offsets.
namespace {

using namespace Tumbra::Renderer3D;
using Tumbra::Math::Vector2d;

class ViewportUniforms : public PictureFixture,
                         public ::testing::WithParamInterface<TmRenderStateComponent::DrawAPI> {
protected:
    TmRenderStateComponent::DrawAPI drawApi() const override { return GetParam(); }

    void SetUp() override {
        PictureFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The marker out of sight: the immediate primitives alone are seen.
        boxMarker(Vector3d(0.5), glm::translate(Matrix4d(1.0), Vector3d(0.0, 40.0, 0.0)),
                  TmColor{1.0f, 0.2f, 0.2f, 1.0f});
    }

    Pixels render() {
        EXPECT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess);
        return readBack();
    }

    /// The value of a float uniform of a program of the renderer.
    static float uniform(const char* program, const char* name) {
        OpenGL::OpenGLShader* shader = OpenGL::getShader(program);
        EXPECT_TRUE(shader) << program;
        if (!shader) return 0.0f;
        const GLint location = shader->location(name);
        EXPECT_GE(location, 0) << program << " has no " << name;
        if (location < 0) return 0.0f;
        float value = 0.0f;
        TestGL::glGetUniformfv(shader->program, location, &value);
        return value;
    }

    /// The pixels of a run across a line (a column through a horizontal
    /// line, a row through a vertical one) that are nearer the line's colour
    /// than the background's.
    static int across(const Pixels& image, const Vector2d& onLine, bool horizontal) {
        const auto distance = [&](int k) {
            const int x = horizontal ? int(onLine.x) : int(onLine.x) + k;
            const int y = horizontal ? int(onLine.y) + k : int(onLine.y);
            int sum = 0;
            for (int channel : at(image, x, y)) sum += std::abs(channel - 26);
            return sum;
        };
        int strongest = 0;
        for (int k = -12; k <= 12; ++k) strongest = std::max(strongest, distance(k));
        int count = 0;
        for (int k = -12; k <= 12; ++k) count += 2 * distance(k) > strongest;
        return count;
    }
};

}  // namespace

// Each pass that places things in pixels is given the viewport's own width
// and height.
TEST_P(ViewportUniforms, EachPassIsGivenTheViewportsWidthAndHeight) {
    Immediate::setColor(TmColor{1.0f, 1.0f, 0.0f, 1.0f});
    Immediate::setLineThickness(3.0f);
    Immediate::Box(Matrix4d(1.0), Vector3d(4.0, 2.0, 0.0));
    Immediate::BoxFilled(glm::translate(Matrix4d(1.0), Vector3d(-4.0, 0.0, 0.0)), Vector3d(1.0));
    Immediate::BoxOutline(glm::translate(Matrix4d(1.0), Vector3d(4.0, 0.0, 0.0)), Vector3d(1.0));
    Immediate::Line(Vector3d(-6.0, -3.0, 0.0), Vector3d(6.0, -3.0, 0.0));
    Immediate::setColor(TmColor{0.2f, 0.4f, 1.0f, 0.5f});
    Immediate::BoxFilled(glm::translate(Matrix4d(1.0), Vector3d(0.0, 3.0, 0.0)), Vector3d(1.0));
    (void)render();
    std::vector<const char*> programs = {"GeometryWireframe", "ImmediateFilled", "ImmediateLines",
                                         "Outline", "PostProcessing"};
    // OpenGL 4 peels transparent filled primitives with a program of their own.
    if (GetParam() == TmRenderStateComponent::DrawAPI::kOpenGL4)
        programs.push_back("ImmediateFilledDepthPeelingColor");
    for (const char* program : programs) {
        EXPECT_EQ(uniform(program, "u_viewportWidth"), float(kWidth)) << program;
        EXPECT_EQ(uniform(program, "u_viewportHeight"), float(kHeight)) << program;
    }
}

// A wireframe box of each whole-pixel thickness: its horizontal edges are
// that many pixels tall and its vertical ones that many wide, exactly.
TEST_P(ViewportUniforms, WireframeLinesAreExactlyTheirThicknessBothWays) {
    for (const int thickness : {1, 2, 3, 5, 8}) {
        Immediate::setColor(TmColor{1.0f, 1.0f, 0.0f, 1.0f});
        Immediate::setLineThickness(float(thickness));
        Immediate::Box(Matrix4d(1.0), Vector3d(8.0, 4.0, 0.0));
        const Pixels image = render();
        if (thickness == 5) savePng("wireframe_thickness_5", image);
        EXPECT_EQ(across(image, project(Vector3d(0.0, 2.0, 0.0)), true), thickness)
            << "the top edge, thickness " << thickness;
        EXPECT_EQ(across(image, project(Vector3d(0.0, -2.0, 0.0)), true), thickness)
            << "the bottom edge, thickness " << thickness;
        EXPECT_EQ(across(image, project(Vector3d(-4.0, 0.0, 0.0)), false), thickness)
            << "the left edge, thickness " << thickness;
        EXPECT_EQ(across(image, project(Vector3d(4.0, 0.0, 0.0)), false), thickness)
            << "the right edge, thickness " << thickness;
    }
}

INSTANTIATE_TEST_SUITE_P(Apis, ViewportUniforms,
                         ::testing::Values(TmRenderStateComponent::DrawAPI::kOpenGL4,
                                           TmRenderStateComponent::DrawAPI::kWebGL2),
                         [](const ::testing::TestParamInfo<TmRenderStateComponent::DrawAPI>& info) {
                             return info.param == TmRenderStateComponent::DrawAPI::kOpenGL4
                                        ? "OpenGL4"
                                        : "WebGL2";
                         });
