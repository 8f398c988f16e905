#include <gtest/gtest.h>

#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/application_state.h"
#include "core/context/live_manipulator.h"
#include "interface/2d_solver_draw/overlay_fixture.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/util2d/px.h"
#include "scene/states/entity_state.h"

namespace {

namespace Renderer2D = Tumbra::Renderer2D;
using Tumbra::Math::Vector3d;

constexpr ImU32 kYellow = IM_COL32(255, 255, 0, 255);
constexpr ImU32 kComRing = 0xff0000ff;
constexpr ImU32 kComDot = 0xff000099;

class SceneOverlays : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        draws().drawComs = true;
        TmRegistry.get<TmRigidComponent>(marker).centerOfMass = Vector3d(1.0, 0.0, 0.0);
        output.transforms[marker].matrix = moved({2.0, 3.0, 0.0});
        simulation.transforms = output.transforms;
        animation.transforms = output.transforms;
        simulation.coms[marker].position = Vector3d(-8.0, 4.0, 0.0);
    }

    static TmSolverDrawableComponent& drawsOf(Tumbra::ecs::entity solver) {
        return TmRegistry.get<TmSolverDrawableComponent>(solver);
    }
    TmSolverDrawableComponent& draws() { return drawsOf(solver); }

    /// One 2D frame submitting the solver; its status.
    TmStatus submit() {
        TmStatus status = TmStatus::kFailure;
        frame([&] { status = Renderer2D::submitScene(solver); });
        return status;
    }

    const ImDrawList* viewList() const {
        const ImGuiWindow* view = window(viewWindowName().c_str());
        return view ? view->DrawList : nullptr;
    }

    Tumbra::TmOutputSample output;
    Tumbra::TmSimulationSample simulation;
    Tumbra::TmAnimationSample animation;
};

TEST_F(SceneOverlays, WithoutSamplesOrEnabledSolverNoWindowOpens) {
    EXPECT_EQ(submit(), TmStatus::kFailure) << "no sample in any buffer";
    fill(output, simulation, animation);
    TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver).samples.clear();
    EXPECT_EQ(submit(), TmStatus::kFailure) << "the output buffer empty";
    EXPECT_EQ(window(viewWindowName().c_str()), nullptr);

    fill(output, simulation, animation);
    ASSERT_EQ(Tumbra::Scene::setEnabled(solver, false), TmStatus::kSuccess);
    EXPECT_EQ(submit(), TmStatus::kFailure) << "disabled";
    EXPECT_EQ(window(viewWindowName().c_str()), nullptr);
    ASSERT_EQ(Tumbra::Scene::setEnabled(solver, true), TmStatus::kSuccess);
    EXPECT_EQ(Renderer2D::submitScene(solver), TmStatus::kFailure) << "outside a 2D frame";
    EXPECT_EQ(submit(), TmStatus::kSuccess);
}

TEST_F(SceneOverlays, TheWindowCoversTheViewportWithoutInput) {
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    state.viewportPositionX = 30;
    state.viewportPositionY = 20;
    state.viewportWidth = 400;
    state.viewportHeight = 250;
    fill(output, simulation, animation);
    ASSERT_EQ(submit(), TmStatus::kSuccess);
    const ImGuiWindow* view = window(viewWindowName().c_str());
    ASSERT_NE(view, nullptr) << viewWindowName();
    EXPECT_EQ(view->Pos.x, 30.0f);
    EXPECT_EQ(view->Pos.y, 20.0f);
    EXPECT_EQ(view->Size.x, 400.0f);
    EXPECT_EQ(view->Size.y, 250.0f);
    const ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground |
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMouseInputs | ImGuiWindowFlags_NoNav;
    EXPECT_EQ(view->Flags & flags, flags);
    EXPECT_EQ(view->DC.CursorMaxPos.x - view->DC.CursorStartPos.x, 400.0f)
        << "the content spans the viewport";
    EXPECT_EQ(view->DC.CursorMaxPos.y - view->DC.CursorStartPos.y, 250.0f);
}

// The centre of mass of the body at rest x output matrix x its rigid
// component's centre of mass; a body outside the frustum box draws none.
TEST_F(SceneOverlays, ComsAreYellowDotsAtTheProjectedCentresOfMass) {
    const auto far = make(TmArchetype::kMarker, "far");
    output.transforms[far].matrix = moved({2.0, 30.0, 0.0});
    TmRegistry.get<TmRestComponent>(solver).matrix = moved({0.0, -1.0, 0.0});
    fill(output, simulation, animation);
    clear(0, 0, 0);
    ASSERT_EQ(submit(), TmStatus::kSuccess);
    const Pixels picture = readBack();
    savePng("coms", picture);

    const ImVec2 com = pixel({3.0, 2.0, 0.0});
    const Blob dots = vertices(viewList(), kYellow);
    EXPECT_TRUE(spot(dots, com, Tumbra::Util2D::px(3)));
    EXPECT_TRUE(near(pixelAt(picture, com), {255, 255, 0}));
    EXPECT_TRUE(near(pixelAt(picture, com + ImVec2(5, 0)), {0, 0, 0}));

    draws().drawComs = false;
    ASSERT_EQ(submit(), TmStatus::kSuccess);
    EXPECT_EQ(vertices(viewList(), kYellow).count, 0);
}

// In wireframe style: a red ring of px(6), a dot of px(4) and a line down to
// the ground plane, at the character's centre of mass / sceneScale; never in
// shaded style.
TEST_F(SceneOverlays, WireframeShowsTheCharactersCentreOfMassOverTheGround) {
    TmGlobals->get<TmApplicationStateComponent>().dpiScale = 1.5;
    TmRegistry.get<TmSolverComponent>(solver).sceneScale = 2.0f;
    draws().drawComs = false;
    fill(output, simulation, animation);
    ASSERT_EQ(submit(), TmStatus::kSuccess);
    EXPECT_EQ(vertices(viewList(), kComRing).count, 0) << "shaded";

    TmGlobals->get<TmRenderStateComponent>().displayStyle =
        TmRenderStateComponent::DisplayStyle::kDisplayWireFrame;
    clear(0, 0, 0);
    ASSERT_EQ(submit(), TmStatus::kSuccess);
    const Pixels picture = readBack();
    savePng("coms3d", picture);
    const ImVec2 com = pixel({-4.0, 2.0, 0.0});
    const ImVec2 ground = pixel({-4.0, 0.0, 0.0});
    const Blob ring = vertices(viewList(), kComRing);
    const Blob dotAndLine = vertices(viewList(), kComDot);
    EXPECT_NEAR(ring.centre().x, com.x, 0.6f);
    EXPECT_NEAR(ring.centre().y, com.y, 0.6f);
    // The ring's stroke of px(1) straddles its radius.
    EXPECT_NEAR(ring.width() / 2, Tumbra::Util2D::px(6), 1.5f);
    EXPECT_NEAR(dotAndLine.min.x, com.x - Tumbra::Util2D::px(4), 0.8f);
    EXPECT_NEAR(dotAndLine.min.y, com.y - Tumbra::Util2D::px(4), 0.8f);
    EXPECT_NEAR(dotAndLine.max.y, ground.y, 1.5f) << "the line reaches the ground";
    EXPECT_TRUE(near(pixelAt(picture, com), {153, 0, 0}));
    EXPECT_TRUE(near(pixelAt(picture, (com + ground) * 0.5f), {153, 0, 0}));
}

// The hud is left out while the manipulator is active on the solver.
TEST_F(SceneOverlays, TheManipulatorLeavesOutTheHud) {
    TmRegistry.get<TmSolverComponent>(solver).cacheMethod = TmCacheMethod::kStatic;
    fill(output, simulation, animation);
    ASSERT_EQ(submit(), TmStatus::kSuccess);
    EXPECT_NE(window("hud1"), nullptr);
    EXPECT_TRUE(window("hud1")->Active);
    TmGlobals->get<TmManipulator>().active = true;
    ASSERT_EQ(submit(), TmStatus::kSuccess);
    EXPECT_FALSE(window("hud1")->Active) << "not drawn this frame";
}

// An overlay that throws ends the overlays for the frame with a warning;
// the window is still ended and the frame goes on.
TEST_F(SceneOverlays, AThrowingOverlayIsLoggedAndTheFrameGoesOn) {
    TmRegistry.get<TmSolverComponent>(solver).cacheMethod = TmCacheMethod::kStatic;
    fill(output, simulation, animation);
    TmStatus status = TmStatus::kFailure;
    frame([&] {
        // The centres of mass size their dots by the application state.
        const auto application = TmGlobals->get<TmApplicationStateComponent>();
        TmGlobals->erase<TmApplicationStateComponent>();
        status = Renderer2D::submitScene(solver);
        TmGlobals->emplace<TmApplicationStateComponent>(application);
    });
    EXPECT_EQ(status, TmStatus::kSuccess);
    EXPECT_TRUE(logged("[Renderer] [warning] 2D rendering failed unexpectedly, std::exception('"))
        << records();
    EXPECT_TRUE(logged("TmApplicationStateComponent')")) << records();
    EXPECT_EQ(window("hud1"), nullptr) << "the overlays after it left out";
    EXPECT_NE(window(viewWindowName().c_str()), nullptr);
}

// The notification needs an inactive manipulator and a mode other than
// playback, which the mode never is without an active manipulator.
TEST_F(SceneOverlays, TheModeNotificationIsNotDrawnInEitherCase) {
    fill(output, simulation, animation);
    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.mode = TmMode::kLiveMode;
    for (const bool active : {true, false}) {
        manipulator.active = active;
        ASSERT_EQ(submit(), TmStatus::kSuccess);
        const ImGuiWindow* notification = window("Mode Notification");
        EXPECT_TRUE(!notification || !notification->Active) << active;
    }
}

}  // namespace
