#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core/components/viewport_component.h"
#include "core/options/option_cache.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/backend/immediate/immediate.h"
#include "render/frame/gbuffer.h"
#include "render/live_bytes.h"
#include "render/opengl/registries.h"
#include "render/scene/picture_fixture.h"
#include "scene/connections/membership.h"

namespace {

namespace OpenGL = Tumbra::Renderer3D::OpenGL;
namespace Immediate = Tumbra::Renderer3D::Immediate;
using Tumbra::ecs::entity;

/// GL names are looked for from 1 to this bound; the renderer uses a few
/// hundred of each kind.
constexpr GLuint kNameBound = 1u << 16;

/// The GL objects of the current context, of every kind a name can be. A
/// program or shader deleted while the driver still holds it (flagged for
/// deletion) is released.
struct NamedObjects {
    int count = 0;
    GLuint highest = 0;
};

bool live(GLuint name) {
    using OpenGL::Functions::glGetProgramiv;
    using OpenGL::Functions::glGetShaderiv;
    GLint deleted = GL_FALSE;
    if (TestGL::glIsProgram(name)) glGetProgramiv(name, GL_DELETE_STATUS, &deleted);
    if (TestGL::glIsShader(name)) glGetShaderiv(name, GL_DELETE_STATUS, &deleted);
    if (deleted == GL_TRUE) return false;
    return TestGL::glIsBuffer(name) || TestGL::glIsTexture(name) || TestGL::glIsFramebuffer(name) ||
           TestGL::glIsRenderbuffer(name) || TestGL::glIsVertexArray(name) ||
           TestGL::glIsShader(name) || TestGL::glIsProgram(name) || TestGL::glIsQuery(name) ||
           TestGL::glIsSampler(name);
}

NamedObjects namedObjects() {
    NamedObjects found;
    for (GLuint name = 1; name < kNameBound; ++name) {
        if (!live(name)) continue;
        ++found.count;
        found.highest = name;
    }
    return found;
}

/// A lit, shadowed and occluded scene on a grid, with an immediate sphere:
/// what a restart could lose or keep of the renderer's state shows in it.
class RendererRestarts : public PictureFixture {
protected:
    /// A frame: the lit image before its film grain (half floats) and the
    /// picture of framebuffer 0.
    struct Picture {
        std::vector<std::uint16_t> lit;
        Pixels final;
    };

    void SetUp() override {
        PictureFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const entity floor = make(TmArchetype::kMarker, "ground");
        ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(floor, solver));
        boxMarker(floor, {14.0, 0.5, 14.0}, glm::translate(Matrix4d(1.0), {0.0, -0.25, 0.0}),
                  {0.8f, 0.8f, 0.8f, 1.0f});
        boxMarker({2.0, 2.0, 2.0}, glm::translate(Matrix4d(1.0), {0.0, 1.0, 0.0}),
                  {0.9f, 0.5f, 0.3f, 1.0f});
        lookFrom(12.0, -0.6, 0.5);
        auto& view = get<TmViewportComponent>(viewport);
        view.environment = TmRenderEnvironment::kGradient;
        view.lightFollowsCamera = false;
        view.lightDirection = {0.6f, -0.6f, -1.0f};
        view.drawShadows = true;
        view.drawSSAO = true;
        view.drawGrid = true;
        TmGlobals->get<TmOptionCache>().shadowMode = 0;  // cascaded
    }

    /// One frame of the viewport, bracketed as a host's frame is (the host's
    /// GL state comes back after it).
    Picture frame() {
        Immediate::setColor(TmColor{0.2f, 0.4f, 0.9f, 1.0f});
        Immediate::SphereFilled({-2.5, 1.0, 1.0}, 0.8f);
        EXPECT_EQ(Tumbra::Renderer3D::beginDrawable(), TmStatus::kSuccess);
        EXPECT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess);
        EXPECT_EQ(Tumbra::Renderer3D::endDrawable(), TmStatus::kSuccess);
        Picture picture;
        const OpenGL::OpenGLFrameBuffer* gBuffer =
            OpenGL::getFrameBuffer(Tumbra::Renderer3D::GBuffer::kFrameBuffer);
        if (gBuffer) {
            picture.lit.resize(std::size_t(gBuffer->GetWidth() * gBuffer->GetHeight() * 4));
            OpenGL::Functions::glBindTexture(
                GL_TEXTURE_2D,
                gBuffer->GetColorAttachmentHandleByName(Tumbra::Renderer3D::GBuffer::kLighting));
            OpenGL::Functions::glPixelStorei(GL_PACK_ALIGNMENT, 1);
            TestGL::glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_HALF_FLOAT, picture.lit.data());
        }
        picture.final = readBack();
        return picture;
    }

    /// The same picture: the lit image exactly, the final one but for its
    /// film grain, which moves a pixel by up to 2 x 0.02 of the range with
    /// each new seed.
    static void expectSame(const Picture& again, const Picture& first) {
        ASSERT_FALSE(first.lit.empty());
        EXPECT_EQ(again.lit, first.lit) << "the lit image differs";
        int worst = 0;
        for (std::size_t i = 0; i < again.final.size(); ++i)
            worst = std::max(worst, std::abs(int(again.final[i]) - int(first.final[i])));
        EXPECT_LE(worst, 11) << "the picture differs by more than its grain";
    }

    /// Releases the renderer, checks that it left no GL object in its
    /// context, and ends the context.
    void release() {
        const NamedObjects used = namedObjects();
        ASSERT_GT(used.count, 20) << "the renderer's objects are seen";
        ASSERT_LT(used.highest, kNameBound / 4) << "the names looked at cover them";
        ASSERT_EQ(Tumbra::Renderer3D::destroy(), TmStatus::kSuccess);
        EXPECT_EQ(namedObjects().count, 0) << "GL objects left in the context";
        context.reset();
    }
};

// A renderer released with its context and started on a new one, ten times
// in one process, draws the same picture each time, leaves no GL object in
// the context it leaves, and keeps no memory from one start to the next.
TEST_F(RendererRestarts, TenStartsOnNewContextsDrawTheSamePictureAndLeaveNothing) {
    constexpr int kStarts = 10;
    Picture first;
    std::vector<std::size_t> kept;  ///< live bytes after each release
    kept.reserve(kStarts);
    for (int start = 1; start <= kStarts; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        if (start > 1) {
            startOnNewContext();
            ASSERT_FALSE(HasFatalFailure());
        }
        const Picture picture = frame();
        if (start == 1) {
            first = picture;
            std::printf("saved %s\n", savePng("restart_1", picture.final).c_str());
        } else {
            expectSame(picture, first);
        }
        release();
        ASSERT_FALSE(HasFatalFailure());
        kept.push_back(liveNewBytes());
    }
    // The first start makes what the process keeps for good (compiled-in
    // files decoded, loggers); from the second on, every start gives back
    // all it took.
    for (int start = 3; start <= kStarts; ++start)
        EXPECT_EQ(kept[std::size_t(start - 1)], kept[1])
            << "bytes kept after start " << start << " against start 2";
}

// The image-based environment belongs to the renderer: one started again on
// a new context fills its own (once more) and lights the scene as the first.
TEST_F(RendererRestarts, AStartOnANewContextLightsWithItsOwnEnvironment) {
    auto& view = get<TmViewportComponent>(viewport);
    view.lightingModel = TmLightingModel::kPBR;
    view.environment = TmRenderEnvironment::kEnvironmentMap;
    const Picture first = frame();
    std::printf("saved %s\n", savePng("restart_environment", first.final).c_str());
    release();
    ASSERT_FALSE(HasFatalFailure());
    startOnNewContext();
    ASSERT_FALSE(HasFatalFailure());
    expectSame(frame(), first);
}

}  // namespace
