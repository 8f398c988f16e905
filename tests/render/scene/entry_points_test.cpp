#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/api/render.h"
#include "core/components/camera_component.h"
#include "core/components/camera_target_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/scale_component.h"
#include "core/components/viewport_component.h"
#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/name_component.h"
#include "core/context/render_state.h"
#include "core/events/events.h"
#include "core/events/property_events.h"
#include "core/events/render_events.h"
#include "core/logging/output_streams.h"
#include "core/options/option_cache.h"
#include "gl_context/headless_context.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/backend/driver.h"
#include "render/backend/recording_driver.h"
#include "render/scene/camera_easing.h"
#include "scene/entities/defaults.h"
#include "scene/entities/entity_printer.h"
#include "scene/states/entity_state.h"
#include "scene/states/states_fixture.h"

namespace {

using Tumbra::ecs::entity;
namespace Renderer5D = Tumbra::Renderer5D;

int gSaveStates = 0;
std::vector<std::string> gChanged;  ///< "entity.property" of every property written
void recordChange(TmPropertyChangedEvent& event) {
    std::ostringstream text;
    text << std::uint32_t(event.entity) << '.' << event.property;
    gChanged.push_back(text.str());
}
void countSaveState(TmRenderSaveStateEvent&) {
    ++gSaveStates;
}

/// The render entry points over the recording back end, with the Dear ImGui
/// context of start-up and a headless OpenGL context for the 2D renderer,
/// and the debug stream captured.
class EntryPoints : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        HeadlessGL::Creation creation = HeadlessGL::Context::create();
        if (creation.noDevice) GTEST_SKIP() << "No EGL device: " << creation.error;
        ASSERT_TRUE(creation.context) << creation.error;
        context = std::move(creation.context);
        Tumbra::Renderer3D::Backend::setDriver(&driver);
        ImGui::CreateContext();
        Tumbra::setDebugStream(&debug);
        gSaveStates = 0;
        TmOn<TmRenderSaveStateEvent>().connect<&countSaveState>();
    }

    void TearDown() override {
        (void)TmRenderDestroy();
        Tumbra::setDebugStream(nullptr);
        if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
        Tumbra::Renderer3D::Backend::setDriver(nullptr);
        context.reset();
        StatesFixture::TearDown();
    }

    std::unique_ptr<HeadlessGL::Context> context;
    BackendTest::RecordingDriver driver;
    std::ostringstream debug;
};

TEST_F(EntryPoints, InitialisingTwiceFailsTheSecondTime) {
    EXPECT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess);
    EXPECT_EQ(TmRenderInit(nullptr), TmStatus::kFailure);
    EXPECT_EQ(TmRenderDestroy(), TmStatus::kSuccess);
    EXPECT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess);
}

// Until something chose a graphics interface, starting takes the one the
// option "preferredRenderer" names; its items without a DrawAPI leave none.
TEST_F(EntryPoints, StartingTakesThePreferredDrawApiUntilOneIsChosen) {
    using DrawAPI = TmRenderStateComponent::DrawAPI;
    struct Case {
        DrawAPI chosen;
        std::int32_t preferred;
        DrawAPI drawn;
    };
    const Case cases[] = {
        {DrawAPI::kNone, 5, DrawAPI::kOpenGL4}, {DrawAPI::kNone, 6, DrawAPI::kWebGL2},
        {DrawAPI::kNone, 2, DrawAPI::kNone},    {DrawAPI::kNone, 7, DrawAPI::kNone},
        {DrawAPI::kNone, 0, DrawAPI::kNone},    {DrawAPI::kWebGL2, 5, DrawAPI::kWebGL2}};
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    for (const Case& c : cases) {
        state.api = c.chosen;
        TmGlobals->get<TmOptionCache>().preferredRenderer = c.preferred;
        EXPECT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess) << "preferred " << c.preferred;
        EXPECT_EQ(state.api, c.drawn)
            << "chosen " << int(c.chosen) << ", preferred " << c.preferred;
        EXPECT_EQ(TmRenderDestroy(), TmStatus::kSuccess);
    }
}

TEST_F(EntryPoints, AFailed3DStartIsLoggedWithItsStatus) {
    driver.initResult = 1;
    EXPECT_EQ(TmRenderInit(nullptr), TmStatus::kFailure);
    EXPECT_TRUE(logged("Renderer3D::init() failed: kFailure")) << records();
}

TEST_F(EntryPoints, AFrameSavesStateThreeTimesAndBracketsRendering) {
    auto& time = TmGlobals->get<TmApplicationStateComponent>();
    time.previousTime = 1.0;
    time.currentTime = 1.5;
    time.deltaTime = 0.25;
    ASSERT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess);
    EXPECT_EQ(TmRenderBegin(false), TmStatus::kSuccess);
    EXPECT_EQ(gSaveStates, 3);
    EXPECT_TRUE(any(Tumbra::Scene::getContextState() & TmContextState::kRendering));
    EXPECT_EQ(TmRenderEnd(false), TmStatus::kSuccess);
    EXPECT_FALSE(any(Tumbra::Scene::getContextState() & TmContextState::kRendering));
    EXPECT_DOUBLE_EQ(time.deltaTime, 0.75);
    EXPECT_DOUBLE_EQ(time.previousTime, 1.5);
}

// The renderers stopped, no interface context is left: the frame fails.
TEST_F(EntryPoints, WithoutAnInterfaceContextTheFrameFailsAndStaysRendering) {
    ASSERT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess);
    ASSERT_EQ(TmRenderDestroy(), TmStatus::kSuccess);
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
    EXPECT_EQ(TmRenderBegin(false), TmStatus::kFailure);
    EXPECT_EQ(TmRenderEnd(false), TmStatus::kFailure);
    EXPECT_TRUE(any(Tumbra::Scene::getContextState() & TmContextState::kRendering));
}

TEST_F(EntryPoints, ScenesThatCannotBeDrawnAreReportedOnTheDebugStream) {
    TmGlobals->get<TmManipulator>().active = false;
    const entity viewport = slot(TmDefault::kViewport1);
    TmRegistry.get<TmViewportComponent>(viewport).camera = slot(TmDefault::kPerspectiveCamera);
    ASSERT_EQ(TmRenderScene(viewport), TmStatus::kSuccess);
    std::ostringstream solverName;
    solverName << solver;
    EXPECT_NE(debug.str().find("3D rendering of " + solverName.str() +
                               " failed - due to buffers not being initalised\n"),
              std::string::npos)
        << debug.str();
    debug.str({});
    ASSERT_EQ(Tumbra::Scene::setEnabled(solver, false), TmStatus::kSuccess);
    ASSERT_EQ(TmRenderScene(viewport), TmStatus::kSuccess);
    EXPECT_NE(debug.str().find("3D rendering of " + solverName.str() +
                               " failed  - due to solver being disabled\n"),
              std::string::npos)
        << debug.str();
}

TEST_F(EntryPoints, AViewportWithoutALiveCameraRendersNothing) {
    const entity viewport = slot(TmDefault::kViewport1);
    TmRegistry.get<TmViewportComponent>(viewport).camera = Tumbra::ecs::null;
    driver.calls.clear();
    EXPECT_EQ(TmRenderScene(viewport), TmStatus::kFailure);
    EXPECT_EQ(TmRender(false), TmStatus::kFailure);  // always 1
    EXPECT_TRUE(driver.calls.empty());
}

TEST_F(EntryPoints, TheTestItemIsMadeOnceAndDestroyedWithTheRenderers) {
    EXPECT_EQ(TmRenderTest(), TmStatus::kSuccess);
    const entity item = Renderer5D::testItem();
    ASSERT_TRUE(TmRegistry.valid(item));
    EXPECT_EQ(TmRegistry.get<TmNameComponent>(item).value, "tmTestItem");
    EXPECT_EQ(TmRegistry.get<TmScaleComponent>(item).matrix[1][1], 10.0);
    EXPECT_EQ(TmRenderTest(), TmStatus::kSuccess);
    EXPECT_EQ(Renderer5D::testItem(), item);
    EXPECT_EQ(TmRenderDestroy(), TmStatus::kSuccess);
    EXPECT_FALSE(TmRegistry.valid(item));
    EXPECT_EQ(TmRenderTest(), TmStatus::kSuccess);
    EXPECT_EQ(Renderer5D::testItem(), item) << "made again";
}

/// A camera at its target but for one difference.
struct Difference {
    const char* what;
    double TmCameraTargetComponent::*field;
    double amount;
    bool eased;
};

TEST_F(EntryPoints, CamerasAreEasedOnlyWhenAwayFromTheirTargets) {
    const Difference cases[] = {
        {"yaw 0.005 rad", &TmCameraTargetComponent::yaw, 0.005, true},
        {"yaw 0.0001 rad", &TmCameraTargetComponent::yaw, 0.0001, false},
        {"pitch 0.000175 rad (0.01 degrees)", &TmCameraTargetComponent::pitch, 0.000175, true},
        {"distance 0.01", &TmCameraTargetComponent::distance, 0.01, true},
        {"distance 0.009", &TmCameraTargetComponent::distance, 0.009, false},
        {"zoom 0.0001", &TmCameraTargetComponent::zoom, 0.0001, true},
        {"zoom 0.00009", &TmCameraTargetComponent::zoom, 0.00009, false},
    };
    for (const Difference& c : cases) {
        const TmCameraComponent camera;
        TmCameraTargetComponent target{0.0, 0.0, 0.5, {0.0, 0.0, 0.0}, 0.0, 0.0, 0.0};
        target.*c.field += c.amount;
        EXPECT_EQ(Renderer5D::isAway(target, camera), c.eased) << c.what;
    }
    TmCameraComponent camera;
    TmCameraTargetComponent target;
    target.position = {0.0, 0.009, 0.0};
    EXPECT_FALSE(Renderer5D::isAway(target, camera)) << "position 0.009";
    target.position = {0.0, 0.0, 0.01};
    EXPECT_TRUE(Renderer5D::isAway(target, camera)) << "position 0.01";
}

TEST_F(EntryPoints, EasingHalvesTheDistanceThenSnaps) {
    TmCameraComponent camera;
    TmCameraTargetComponent target{10.0, 0.0, 0.5, {0.0, 0.0, 0.0}, 0.0, 0.0, 0.0};
    double expected = 10.0;
    int steps = 0;
    while (Renderer5D::isAway(target, camera)) {
        Renderer5D::easeToward(target, camera);
        expected *= 0.5;
        ++steps;
        if (expected < 0.01)
            EXPECT_EQ(camera.distance, 10.0) << "step " << steps << " did not snap";
        else
            EXPECT_DOUBLE_EQ(target.distance - camera.distance, expected) << "step " << steps;
        ASSERT_LT(steps, 20);
    }
    EXPECT_EQ(steps, 10);  // 10 / 2^10 < 0.01
}

TEST_F(EntryPoints, AnEaseFactorOfZeroJumpsAndMarksTheCamera) {
    const entity camera = slot(TmDefault::kPerspectiveCamera);
    gChanged.clear();
    TmOn<TmPropertyChangedEvent>().connect<&recordChange>();
    auto& target = TmRegistry.get<TmCameraTargetComponent>(camera);
    target = {20.0, 1.0, 0.0, {1.0, 2.0, 3.0}, 0.0, std::numbers::pi / 2, 0.0};
    Renderer5D::easeCameras();
    const auto& view = TmRegistry.get<TmCameraComponent>(camera);
    EXPECT_EQ(view.distance, 20.0);
    EXPECT_EQ(view.yaw, std::numbers::pi / 2);
    const std::string written = std::to_string(std::uint32_t(camera)) + ".startState";
    EXPECT_EQ(std::count(gChanged.begin(), gChanged.end(), written), 1);
    Renderer5D::easeCameras();
    EXPECT_EQ(std::count(gChanged.begin(), gChanged.end(), written), 1) << "eased at its target";
    // Turned a quarter about Y, the camera sits 20 along world +X from its pivot.
    const Tumbra::Math::Vector3d eye(view.viewInverseMatrix[3]);
    EXPECT_NEAR(eye.x, 21.0, 1e-9);
    EXPECT_NEAR(eye.y, 2.0, 1e-9);
    EXPECT_NEAR(eye.z, 3.0, 1e-9);
    const Tumbra::Math::Vector4d origin = view.viewMatrix * Tumbra::Math::Vector4d(eye, 1.0);
    EXPECT_NEAR(Tumbra::Math::length(Tumbra::Math::Vector3d(origin)), 0.0, 1e-9);
}

}  // namespace
