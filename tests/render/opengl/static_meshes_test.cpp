#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "render/gl_test.h"
#include "render/opengl/shader.h"
#include "render/opengl/static_meshes.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

// Each face's four corners lie in its plane, and its two triangles use only
// those corners.
TEST(StaticMeshes, TheCubeFacesAreWhereTheyShouldBe) {
    // axis and value of each face: top, bottom, front, back, right, left
    const std::array<std::pair<int, float>, 6> planes = {
        {{1, 1.0f}, {1, -1.0f}, {2, 1.0f}, {2, -1.0f}, {0, 1.0f}, {0, -1.0f}}};
    for (std::size_t face = 0; face < 6; ++face) {
        for (std::size_t corner = 0; corner < 4; ++corner)
            EXPECT_EQ(kCubeVertices[(face * 4 + corner) * 3 + std::size_t(planes[face].first)],
                      planes[face].second)
                << "face " << face << " corner " << corner;
        for (std::size_t i = 0; i < 6; ++i) {
            const std::uint32_t index = kCubeIndices[face * 6 + i];
            EXPECT_GE(index, face * 4) << "face " << face;
            EXPECT_LT(index, face * 4 + 4) << "face " << face;
        }
    }
}

class StaticMeshDrawing : public GLTest {
protected:
    /// The share of the 64 x 64 default framebuffer drawn red.
    double coverage() {
        std::vector<unsigned char> pixels(64 * 64 * 4);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int red = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) red += pixels[i] == 255;
        return red / (64.0 * 64.0);
    }

    void clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(StaticMeshDrawing, TheQuadAndTheCubeCoverClipSpace) {
    OpenGLShader flat("shared", {"position_2d.vert", "color.frag"});
    OpenGLShader solid("shared", {"position.vert", "color.frag"});
    ASSERT_EQ(flat.Load(fixtureGroup()), 0) << streams->debug();
    ASSERT_EQ(solid.Load(fixtureGroup()), 0) << streams->debug();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 64, 64);

    clear();
    flat.Bind();
    flat.SetVec3("u_color", 1, 0, 0);
    drawQuad();
    EXPECT_EQ(coverage(), 1.0);

    clear();
    solid.Bind();
    solid.SetVec3("u_color", 1, 0, 0);
    drawCube();
    EXPECT_EQ(coverage(), 1.0);
    GLint vao = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    EXPECT_EQ(vao, 0);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
    flat.Reset();
    solid.Reset();
}

}  // namespace
