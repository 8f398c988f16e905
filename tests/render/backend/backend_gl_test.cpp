#include <gtest/gtest.h>

#include "core/context/registry.h"
#include "core/main/singletons.h"
#include "render/backend/frame.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/meshes.h"
#include "render/gl_test.h"
#include "render/opengl/detached_meshes.h"
#include "render/opengl/global_mesh_buffer.h"
#include "render/opengl/opengl.h"

namespace {

using namespace Tumbra::Renderer3D;
using DrawAPI = TmRenderStateComponent::DrawAPI;

/// The back end on its real graphics layer, on the headless context.
class BackendOnGL : public GLTest {
protected:
    void SetUp() override {
        Tumbra::Context::createSingletons();
        GLTest::SetUp();
        renderState().api = DrawAPI::kOpenGL4;
    }

    void TearDown() override {
        if (context) {
            EXPECT_EQ(Backend::destroy(), TmStatus::kSuccess);
        }
        GLTest::TearDown();
    }
};

// Start-up brings the OpenGL layer up and stores the built-in meshes on the
// GPU: stand-alone, and the solid ones in the shared buffer too.
TEST_F(BackendOnGL, StartsTheLayerAndStoresTheBuiltInMeshes) {
    ASSERT_EQ(Backend::init(nullptr), TmStatus::kSuccess) << streams->warnings();
    EXPECT_TRUE(OpenGL::isInitialised());
    std::int64_t sharedVertices = 0;
    for (int m = 0; m < int(Immediate::BuiltInMesh::kCount); ++m) {
        const int index = Immediate::builtInMeshIndex(static_cast<Immediate::BuiltInMesh>(m));
        const OpenGL::OpenGLMesh* mesh = OpenGL::getMeshByIndex(index);
        ASSERT_NE(mesh, nullptr) << "built-in " << m;
        EXPECT_GT(mesh->indexCount, 0) << "built-in " << m;
        EXPECT_NE(mesh->vertexArray, 0u) << "built-in " << m;
        if (const Backend::MeshRecord* record = Backend::getMeshByIndex(index))
            sharedVertices = std::max<std::int64_t>(sharedVertices, record->baseVertex);
    }
    const OpenGL::OpenGLMeshBuffer& shared = OpenGL::GetGlobalMeshBuffer();
    EXPECT_GT(shared.vertexCount, sharedVertices);
    EXPECT_GE(bufferSize(shared.vertexBuffer), shared.vertexCount * 48);

    // A mesh stored through the back end reaches the shared GPU buffer.
    VertexBufferData data;
    data.vertices = {{{7, 8, 9}, {}, {}, {}}, {{1, 0, 0}, {}, {}, {}}, {{0, 1, 0}, {}, {}, {}}};
    data.indices = {0, 1, 2};
    int index = -1;
    ASSERT_EQ(Backend::updateVertexBuffer(index, data), TmStatus::kSuccess);
    const Backend::MeshRecord& record = *Backend::getMeshByIndex(index);
    float position[3] = {};
    TestGL::glGetNamedBufferSubData(OpenGL::GetGlobalMeshBuffer().vertexBuffer,
                                    GLintptr(record.baseVertex) * 48, sizeof(position), position);
    EXPECT_EQ(position[0], 7.0f);
    EXPECT_EQ(position[2], 9.0f);
    EXPECT_TRUE(drainErrors().empty());
}

// Without functions of a context the start says so and fails; the frame
// then leaves the graphics layer alone.
TEST(BackendWithoutGL, StartFailsAndTheFrameStaysOffTheGPU) {
    Tumbra::Context::createSingletons();
    TmGlobals->get<TmRenderStateComponent>().api = DrawAPI::kOpenGL4;
    StreamCapture streams;
    EXPECT_EQ(Backend::init(nullptr), TmStatus::kFailure);
    EXPECT_FALSE(Backend::isInitialised());
    EXPECT_EQ(streams.warnings(), "OpenGL library not loaded!\n");
    Backend::renderFrame();
    std::vector<unsigned char> bytes;
    std::int32_t width = 0, height = 0;
    EXPECT_EQ(Backend::renderToChar(bytes, width, height), TmStatus::kFailure);
}

// The host's GL state comes back after the renderer's drawing, and the
// image read back is framebuffer 0's, rows from the top.
TEST_F(BackendOnGL, HostStateComesBackAndTheImageIsReadBack) {
    ASSERT_EQ(Backend::init(nullptr), TmStatus::kSuccess);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glEnable(GL_BLEND);
    glDepthFunc(GL_GEQUAL);
    Backend::backupHostState();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
    Backend::restoreHostState();
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[2], 0.75f);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint depth = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depth);
    EXPECT_EQ(depth, GL_GEQUAL);

    // What framebuffer 0 held is drawn over by the frame, whose image (the
    // background, with nothing submitted) is what comes back.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderState().viewportWidth = 8;
    renderState().viewportHeight = 4;
    std::vector<unsigned char> bytes;
    std::int32_t width = 0, height = 0;
    ASSERT_EQ(Backend::renderToChar(bytes, width, height), TmStatus::kSuccess);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 4);
    ASSERT_EQ(bytes.size(), 8u * 4u * 3u);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ASSERT_NEAR(bytes[i], 26, 1) << "byte " << i << " is not the background grey";
}

}  // namespace
