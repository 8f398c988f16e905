#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/change_flags.h"
#include "core/components/culled_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/application_selection.h"
#include "core/context/context_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/options/option_cache.h"
#include "render/scene/submission/scene_submission.h"
#include "render/scene/submission/submitters.h"
#include "scene/states/entity_state.h"
#include "scene/states/states_fixture.h"

namespace {

using Tumbra::TmRenderDrawableComponent;
using Tumbra::ecs::entity;
namespace Renderer3D = Tumbra::Renderer3D;
using DisplayStyle = TmRenderStateComponent::DisplayStyle;

/// The solver of the scene fixture with one sample in each buffer, its
/// submitters replaced by ones that record their names in call order.
class SceneSubmission : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        saved = Renderer3D::sceneSubmitters();
        recordEverySubmitter();
        fillBuffers();
        TmGlobals->get<TmManipulator>().active = false;
    }

    void TearDown() override {
        Renderer3D::sceneSubmitters() = saved;
        StatesFixture::TearDown();
    }

    void recordEverySubmitter() {
        auto& s = Renderer3D::sceneSubmitters();
        auto note = [this](const char* name) {
            return [this, name](auto&&...) { calls.push_back(name); };
        };
        s.updateLimitMeshes = note("updateLimitMeshes");
        s.updateShadedMeshes = note("updateShadedMeshes");
        s.submitInertia = note("submitInertia");
        s.submitGhosting = note("submitGhosting");
        s.submitShaded = note("submitShaded");
        s.submitWireframe = note("submitWireframe");
        s.submitOutline = note("submitOutline");
        s.submitAnimationOutline = note("submitAnimationOutline");
        s.submitAnimationShaded = note("submitAnimationShaded");
        s.submitPins = note("submitPins");
        s.submitClusterConstraints = note("submitClusterConstraints");
        s.updateTrajectoryMeshes = note("updateTrajectoryMeshes");
        s.submitTrajectories = note("submitTrajectories");
        s.submitSceneScale = note("submitSceneScale");
        s.submitNoteAnimTrails = note("submitNoteAnimTrails");
        s.submitEndEffectors = note("submitEndEffectors");
        s.submitContacts = [this](const Tumbra::TmSimulationSample&, float, std::uint32_t,
                                  std::uint32_t mask) {
            calls.push_back("submitContacts " + std::to_string(mask));
        };
        s.submitLimits = note("submitLimits");
        s.submitImmediate = note("submitImmediate");
    }

    void fillBuffers() {
        (void)Tumbra::Sampler::insert(get<Tumbra::TmOutputBufferComponent>(solver),
                                      Tumbra::TmOutputSample{}, 0);
        (void)Tumbra::Sampler::insert(get<Tumbra::TmSimulationBufferComponent>(solver),
                                      Tumbra::TmSimulationSample{}, 0);
        (void)Tumbra::Sampler::insert(get<Tumbra::TmAnimationBufferComponent>(solver),
                                      Tumbra::TmAnimationSample{}, 0);
    }

    template <typename T>
    static T& get(entity e) {
        return TmRegistry.get<T>(e);
    }
    static TmRenderStateComponent& state() { return TmGlobals->get<TmRenderStateComponent>(); }
    static TmOptionCache& options() { return TmGlobals->get<TmOptionCache>(); }

    /// Every drawable of the solver switched on.
    void drawEverything() {
        auto& draws = get<TmSolverDrawableComponent>(solver);
        draws.drawShapes = draws.drawConstraints = draws.drawTrajectories = draws.drawContacts =
            draws.drawInertia = draws.drawGhosts = true;
        draws.drawLimits = TmDrawLimits::kAlways;
        options().drawMarkers = options().drawConstraints = options().drawTrajectories = true;
        options().drawLimits = 2;
    }

    std::vector<std::string> calls;
    Renderer3D::SceneSubmitters saved;
};

TEST_F(SceneSubmission, TheStatusSaysWhySomethingWasNotSubmitted) {
    get<TmDrawableComponent>(solver).visible = false;
    EXPECT_EQ(Renderer3D::submitScene(solver), TmStatus::kSuccess);
    EXPECT_TRUE(calls.empty());
    get<TmDrawableComponent>(solver).visible = true;
    get<Tumbra::TmSimulationBufferComponent>(solver).samples.clear();
    get<TmSceneRenderComponent>(solver).value = true;
    EXPECT_EQ(Renderer3D::submitScene(solver), TmStatus(4));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(get<TmSceneRenderComponent>(solver).value) << "no flag cleared";
    ASSERT_EQ(Tumbra::Scene::setEnabled(solver, false), TmStatus::kSuccess);
    EXPECT_EQ(Renderer3D::submitScene(solver), TmStatus(3));
}

TEST_F(SceneSubmission, SubmittersRunInTheirFixedOrderInWireframeStyle) {
    drawEverything();
    state().displayStyle = DisplayStyle::kDisplayWireFrame;
    get<TmSceneRenderComponent>(solver).value = true;
    ASSERT_EQ(Renderer3D::submitScene(solver), TmStatus::kSuccess);
    const std::vector<std::string> expected = {
        "updateLimitMeshes",      "updateShadedMeshes", "submitInertia",
        "submitGhosting",         "submitShaded",       "submitWireframe",
        "submitOutline",          "submitPins",         "submitClusterConstraints",
        "updateTrajectoryMeshes", "submitTrajectories", "submitEndEffectors",
        "submitContacts 29",      "submitLimits",       "submitImmediate"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(get<TmSceneRenderComponent>(solver).value);
    calls.clear();
    ASSERT_EQ(Renderer3D::submitScene(solver), TmStatus::kSuccess);
    EXPECT_EQ(calls.front(), "submitInertia") << "the meshes are rebuilt once";
}

/// A style, mode and selection and whether limits are drawn.
struct LimitCase {
    DisplayStyle style;
    TmMode mode;
    bool selection;
    bool drawn;
};

TEST_F(SceneSubmission, LimitsFollowTheStyleTheModeAndTheSelection) {
    drawEverything();
    TmGlobals->get<TmManipulator>().active = true;  // the mode holds only then
    const LimitCase cases[] = {
        {DisplayStyle::kDisplayWireFrame, TmMode::kPlaybackMode, false, true},
        {DisplayStyle::kDisplayWireFrame, TmMode::kPlaybackMode, true, false},
        {DisplayStyle::kDisplayShaded, TmMode::kPlaybackMode, false, false},
        {DisplayStyle::kDisplayShaded, TmMode::kLimitMode, true, true},
    };
    int row = 0;
    for (const LimitCase& c : cases) {
        calls.clear();
        state().displayStyle = c.style;
        ASSERT_EQ(Tumbra::Scene::setMode(c.mode), TmStatus::kSuccess);
        auto& selection = TmGlobals->get<Tumbra::TmApplicationSelection>().entities;
        selection.assign(c.selection ? 1 : 0, solver);
        ASSERT_EQ(Renderer3D::submitScene(solver), TmStatus::kSuccess);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "submitLimits"), c.drawn ? 1 : 0)
            << "row " << row;
        ++row;
    }
}

TEST_F(SceneSubmission, GizmosOfTheManipulatorModesNeedTheManipulator) {
    for (const TmMode mode : {TmMode::kSceneScaleMode, TmMode::kPerformanceMode}) {
        ASSERT_EQ(Tumbra::Scene::setMode(mode), TmStatus::kSuccess);
        for (const bool active : {false, true}) {
            calls.clear();
            TmGlobals->get<TmManipulator>().active = active;
            ASSERT_EQ(Renderer3D::submitScene(solver), TmStatus::kSuccess);
            const char* gizmo =
                mode == TmMode::kSceneScaleMode ? "submitSceneScale" : "submitNoteAnimTrails";
            EXPECT_EQ(std::count(calls.begin(), calls.end(), gizmo), active ? 1 : 0)
                << gizmo << " with the manipulator " << (active ? "on" : "off");
        }
    }
}

TEST_F(SceneSubmission, MembersTakeTheSolversDisplayTypeAndVisibility) {
    get<TmDrawableComponent>(solver).displayType = TmDisplayType::kWire;
    get<TmDrawableComponent>(marker).displayType = TmDisplayType::kDefault;
    get<TmDrawableChangedComponent>(solver).value = false;
    get<TmDrawableChangedComponent>(marker).value = false;
    get<TmMeshChangedComponent>(marker).render = false;
    Renderer3D::consolidateRenderDrawables(solver);
    auto& flags = get<TmRenderDrawableComponent>(marker);
    EXPECT_EQ(flags.displayType, TmDisplayType::kWire) << "Default inherits";
    EXPECT_TRUE(flags.visible);
    EXPECT_FALSE(flags.changed);

    get<TmDrawableComponent>(marker).displayType = TmDisplayType::kOff;
    Renderer3D::consolidateRenderDrawables(solver);
    EXPECT_FALSE(flags.visible) << "Off is never visible";

    get<TmDrawableComponent>(marker).displayType = TmDisplayType::kShaded;
    get<TmDrawableComponent>(marker).flag = true;
    get<TmDrawableChangedComponent>(marker).value = true;
    TmRegistry.emplace<TmCulledComponent>(marker);
    Renderer3D::consolidateRenderDrawables(solver);
    EXPECT_FALSE(flags.visible) << "culled";
    EXPECT_TRUE(flags.changed);
    EXPECT_TRUE(flags.selected);
    EXPECT_TRUE(flags.drawLimitsWhenSelected) << "the solver draws limits when Selected";
    EXPECT_FALSE(get<TmDrawableChangedComponent>(marker).value);
    Renderer3D::consolidateRenderDrawables(solver);
    EXPECT_FALSE(flags.changed) << "a change lasts one frame";

    get<TmMeshChangedComponent>(marker).render = true;
    Renderer3D::consolidateRenderDrawables(solver);
    EXPECT_TRUE(flags.changed) << "a mesh to rebuild";
}

}  // namespace
