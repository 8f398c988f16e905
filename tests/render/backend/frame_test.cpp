#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "core/context/up_axis.h"
#include "core/host/default_host_interface.h"
#include "render/backend/backend_fixture.h"
#include "render/backend/frame_state.h"
#include "render/backend/ground_grid.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/meshes.h"
#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"
#include "render/backend/ssao_kernel.h"
#include "render/backend/thick_lines.h"

namespace {

using namespace Tumbra::Renderer3D;
using namespace Tumbra::Renderer3D::Backend;
using BackendTest::DrawAPI;
using BackendTest::item;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

using BackendFrame = BackendTest::BackendFixture;

std::vector<std::string> head(const std::vector<std::string>& calls, std::size_t n) {
    return {calls.begin(), calls.begin() + std::ptrdiff_t(std::min(n, calls.size()))};
}

// Start-up records the host's framebuffer, formats and largest framebuffer before the graphics
// layer starts, with the host's state saved around it; the built-in meshes
// follow on a DrawAPI that draws.
TEST_F(BackendFrame, StartUpOrder) {
    for (DrawAPI api : {DrawAPI::kNone, DrawAPI::kOpenGL4}) {
        SCOPED_TRACE(testing::Message() << "api " << int(api));
        state().api = api;
        driver.calls.clear();
        EXPECT_EQ(init(nullptr), TmStatus::kSuccess);
        EXPECT_EQ(head(driver.calls, 7),
                  (std::vector<std::string>{
                      "loadFunctions", "storeHostFramebufferHandle", "backupGPUState",
                      "storeHostInternalFormats", "largestFramebuffer", "init",
                      api == DrawAPI::kNone ? "restoreGPUState" : "updateDetachedMesh"}));
        EXPECT_EQ(driver.calls.back(), "restoreGPUState");
        EXPECT_EQ(driver.count("updateDetachedMesh"),
                  api == DrawAPI::kNone ? 0u : std::size_t(Immediate::BuiltInMesh::kCount));
        EXPECT_TRUE(isInitialised());
        driver.calls.clear();
        EXPECT_EQ(destroy(), TmStatus::kSuccess);
        EXPECT_EQ(driver.calls, (api == DrawAPI::kNone ? std::vector<std::string>{}
                                                       : std::vector<std::string>{"destroy"}));
        EXPECT_FALSE(isInitialised());
    }
}

// Each frame call reaches the graphics layer only on a DrawAPI that draws,
// and only once the graphics layer started.
TEST_F(BackendFrame, FrameCallsReachTheGraphicsLayerOnlyWhenItDraws) {
    state().viewportWidth = 4;
    state().viewportHeight = 2;
    struct Case {
        DrawAPI api;
        int started;  ///< the graphics layer's start result
        bool reaches;
    };
    for (const Case& c : {Case{DrawAPI::kNone, 0, false}, Case{DrawAPI::kOpenGL4, 0, true},
                          Case{DrawAPI::kWebGL2, 0, true}, Case{DrawAPI::kOpenGL4, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "api " << int(c.api) << " start " << c.started);
        state().api = c.api;
        driver.initResult = c.started;
        EXPECT_EQ(init(nullptr), c.started == 0 ? TmStatus::kSuccess : TmStatus::kFailure);
        driver.calls.clear();

        addShaded(item(0));
        backupHostState();
        renderFrame();
        restoreHostState();
        EXPECT_TRUE(getShadedRenderItems().empty()) << "cleared after the frame";
        const std::vector<std::string> drawn{"backupGPUState", "uploadGrid", "renderFrame",
                                             "restoreGPUState"};
        EXPECT_EQ(driver.calls, c.reaches ? drawn : std::vector<std::string>{});

        driver.calls.clear();
        addShaded(item(0));
        std::vector<unsigned char> bytes;
        std::int32_t width = 0, height = 0;
        EXPECT_EQ(renderToChar(bytes, width, height),
                  c.reaches ? TmStatus::kSuccess : TmStatus::kFailure);
        EXPECT_EQ(width, 4);
        EXPECT_EQ(height, 2);
        EXPECT_EQ(bytes.size(), c.reaches ? 24u : 0u);
        // Outside a frame the export saves the host's state and puts it back.
        const std::vector<std::string> exported{"backupGPUState", "renderFrame",
                                                "saveFramebufferToChar", "restoreGPUState"};
        EXPECT_EQ(driver.calls, c.reaches ? exported : std::vector<std::string>{});
        if (!c.reaches) clearFrame();
        EXPECT_TRUE(getShadedRenderItems().empty());
        EXPECT_EQ(destroy(), TmStatus::kSuccess);
    }
}

// The frame's viewport and lighting data copy the render state; the render
// target covers the window (1 x 1 and one tile until a frame sets it).
TEST_F(BackendFrame, ViewportLightingAndRenderTargetComeFromTheRenderState) {
    EXPECT_EQ(getRenderTargetWidth(), 1);
    EXPECT_EQ(getRenderTargetHeight(), 1);
    EXPECT_EQ(getTileCountX(), 1);
    EXPECT_EQ(getTileCountY(), 1);
    EXPECT_EQ(getTileSize(), 32);

    TmRenderStateComponent& s = state();
    s.projectionMatrix = glm::perspective(1.0, 1.5, 10.0, 1000.0);
    s.viewMatrix[3] = Tumbra::Math::Vector4d(1.0, 2.0, 3.0, 1.0);
    s.viewInverseMatrix = Tumbra::Math::inverse(s.viewMatrix);
    s.viewportWidth = 800;
    s.viewportHeight = 600;
    s.windowWidth = 1920;
    s.windowHeight = 1080;
    s.depthOffset = 0.25f;
    s.lightFollowsCamera = false;
    s.lightDirection = {0.0f, -2.0f, 0.0f};
    s.lightColor = {1.0f, 0.5f, 0.25f};
    s.lightSize = 7;
    prepareFrame();
    const ViewportData& v = getViewportData();
    EXPECT_EQ(v.projection, Tumbra::Math::Matrix4f(s.projectionMatrix));
    EXPECT_EQ(v.view, Tumbra::Math::Matrix4f(s.viewMatrix));
    EXPECT_EQ(v.viewInverse, Tumbra::Math::Matrix4f(s.viewInverseMatrix));
    EXPECT_EQ(v.projectionView, Tumbra::Math::Matrix4f(s.projectionMatrix * s.viewMatrix));
    EXPECT_EQ(v.width, 800.0f);
    EXPECT_EQ(v.height, 600.0f);
    EXPECT_EQ(v.depthOffset, 0.25f);
    const LightingData& l = getLightingData();
    EXPECT_EQ(l.ambient, s.lightAmbientStrength);
    EXPECT_EQ(l.diffuse, s.lightDiffuseStrength);
    EXPECT_EQ(l.specular, s.lightSpecularStrength);
    EXPECT_EQ(l.direction, Tumbra::Math::Vector3f(0.0f, -2.0f, 0.0f)) << "as given";
    EXPECT_EQ(l.color, Tumbra::Math::Vector3f(1.0f, 0.5f, 0.25f));
    EXPECT_EQ(l.size, 7.0f);
    EXPECT_EQ(getRenderTargetWidth(), 1920);
    EXPECT_EQ(getRenderTargetHeight(), 1080);
    EXPECT_EQ(getTileCountX(), 60);
    EXPECT_EQ(getTileCountY(), 34);

    s.windowWidth = s.windowHeight = 0;
    s.viewportWidth = 100;
    s.viewportHeight = 70;
    prepareFrame();
    EXPECT_EQ(getRenderTargetWidth(), 100);
    EXPECT_EQ(getTileCountX(), 4);
    EXPECT_EQ(getTileCountY(), 3);
}

// The grid is uploaded on the first frame and again only after a grid
// option changed through the host.
TEST_F(BackendFrame, GridIsRebuiltAfterItsOptionsChange) {
    start(DrawAPI::kOpenGL4);
    Tumbra::Host::DefaultHostInterface host;
    renderFrame();
    EXPECT_EQ(driver.count("uploadGrid"), 1u);
    // 12 cells of 5 units each side: 25 lines each way, two vertices each.
    EXPECT_EQ(getGridVertexCount(), 100);
    float extent = 0.0f;
    for (const LineVertex& v : driver.grid) extent = std::max(extent, v.position[0]);
    EXPECT_EQ(extent, 60.0f);
    EXPECT_EQ(driver.grid.front().color, (std::array<float, 4>{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(driver.grid.front().position[1], 0.0f) << "Y up: the XZ plane";

    host.setScalarOption("ssaoStrength", 0.5);
    renderFrame();
    EXPECT_EQ(driver.count("uploadGrid"), 1u) << "not a grid option";

    host.setIntegerOption("gridSpacing", 10);
    TmGlobals->get<TmUpAxisIndex>().indices = {0, 2, 1};
    renderFrame();
    ASSERT_EQ(driver.count("uploadGrid"), 2u);
    extent = 0.0f;
    for (const LineVertex& v : driver.grid) extent = std::max(extent, v.position[1]);
    EXPECT_EQ(extent, 120.0f) << "Z up: the XY plane";
    EXPECT_EQ(driver.grid.front().position[2], 0.0f);

    host.setIntegerOption("gridSubdivisions", 0);
    renderFrame();
    EXPECT_EQ(getGridVertexCount(), 0);
}

// Thick lines become two vertices per segment per pixel offset of the
// thickness; immediate filled lists come out sorted by mesh, and immediate
// items queued before their built-in mesh existed get it.
TEST_F(BackendFrame, PreparationMakesLineVerticesSortsAndResolvesMeshes) {
    Line line;
    line.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    line.color = {1.0f, 0.0f, 0.0f, 1.0f};
    line.layer = TmRenderLayer::kFront;
    line.thickness = 2;
    addLine(line);
    for (int mesh : {5, 2, 9, 2}) addImmediateFilled(item(mesh, TmRenderLayer::kBehind));
    start(DrawAPI::kOpenGL4);
    RenderItem sphere = item(-1);
    sphere.primitiveType = RenderItem::PrimitiveType::kSphereFilled;
    addImmediateFilled(sphere);

    prepareFrame();
    const std::vector<LineVertex>& vertices = getLineVertices(TmRenderLayer::kFront);
    ASSERT_EQ(vertices.size(), 2u * 2u * 4u);
    EXPECT_EQ(vertices[0].position, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(vertices[1].position, (std::array<float, 3>{1, 0, 0}));
    EXPECT_EQ(vertices[2].position, (std::array<float, 3>{1, 0, 0}));
    EXPECT_EQ(vertices[3].position, (std::array<float, 3>{1, 1, 0}));
    EXPECT_EQ(vertices[4].offset, (std::array<float, 2>{1, 0}));
    EXPECT_EQ(vertices[0].color, (std::array<float, 4>{1, 0, 0, 1}));
    EXPECT_TRUE(getLineVertices(TmRenderLayer::kInside).empty());

    std::vector<int> behind;
    for (const RenderItem& i : getImmediateFilledRenderItems(TmRenderLayer::kBehind))
        behind.push_back(i.meshIndex);
    EXPECT_EQ(behind, (std::vector<int>{2, 2, 5, 9}));
    EXPECT_EQ(getImmediateFilledRenderItems(TmRenderLayer::kInside).at(0).meshIndex,
              Immediate::builtInMeshIndex(Immediate::BuiltInMesh::kSphereSolid));
    clearFrame();
    EXPECT_TRUE(getLineVertices(TmRenderLayer::kFront).empty());
}

TEST(BackendSsaoKernel, SixteenSpreadSamplesInThePositiveHemisphere) {
    const std::vector<std::array<float, 3>>& kernel = getSSAOKernel();
    ASSERT_EQ(kernel.size(), 16u);
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        const Vector3d v(kernel[i][0], kernel[i][1], kernel[i][2]);
        const double expected = 0.1 + 0.9 * (double(i) / 16.0) * (double(i) / 16.0);
        EXPECT_NEAR(Tumbra::Math::length(v), expected, 1e-6) << "sample " << i;
        EXPECT_GT(v.z, 0.0) << "sample " << i;
    }
    // Spread: the mean direction is far from every sample's own.
    Vector3d mean(0.0);
    for (const auto& k : kernel) mean += Tumbra::Math::normalize(Vector3d(k[0], k[1], k[2])) / 16.0;
    EXPECT_LT(Tumbra::Math::length(mean), 0.8);
    EXPECT_EQ(&getSSAOKernel(), &kernel);
}

// The frame state of a viewport is dirty on its first frame and when its
// camera, an option, the scene or a mesh changed since its previous frame;
// each viewport keeps its own.
TEST_F(BackendFrame, FrameStateIsDirtyWhenTheViewChanged) {
    start(DrawAPI::kOpenGL4);
    const auto viewportA = Tumbra::ecs::make_entity(1, 0);
    const auto viewportB = Tumbra::ecs::make_entity(2, 0);
    state().viewportEntity = viewportA;
    const auto frame = [&](const char* what, bool dirty) {
        addShaded(item(0));
        renderFrame();
        EXPECT_EQ(frameStateIsDirty(), dirty) << what;
    };
    frame("first frame", true);
    frame("the same again", false);
    state().viewMatrix[3][0] = 1.0;
    frame("camera moved", true);
    frame("still", false);
    options().ssaoStrength = 0.5;
    frame("option changed", true);
    addShaded(item(1));
    frame("one more item", true);
    frame("one item less", true);
    frame("still", false);
    state().viewportEntity = viewportB;
    frame("another viewport's first frame", true);
    state().viewportEntity = viewportA;
    frame("back to the first, unchanged", false);
    int mesh = -1;
    VertexBufferData data;
    data.vertices.resize(3);
    data.indices = {0, 1, 2};
    ASSERT_EQ(updateVertexBuffer(mesh, data), TmStatus::kSuccess);
    frame("a mesh changed", true);
    EXPECT_EQ(destroy(), TmStatus::kSuccess);
    start(DrawAPI::kOpenGL4);
    frame("after a new start", true);
}

}  // namespace
