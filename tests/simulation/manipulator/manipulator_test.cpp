#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/components/frozen_component.h"
#include "core/components/masked_component.h"
#include "core/components/solver_component.h"
#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/live_manipulator.h"
#include "core/context/manipulator_state.h"
#include "core/context/symmetry_settings.h"
#include "core/events/events.h"
#include "core/events/manipulator_events.h"
#include "core/logging/output_streams.h"
#include "core/options/option_cache.h"
#include "scene/archetype/base_components.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/defaults.h"
#include "scene/frames/frames.h"
#include "scene/states/entity_state.h"
#include "scene/states/tags.h"
#include "simulation/handles/held.h"
#include "simulation/manipulator/manipulator_system.h"
#include "simulation/physics_fixture.h"

namespace {

namespace Manipulator = Tumbra::ManipulatorSystem;
namespace Model = Tumbra::Scene;

/// The mode steps Model::setMode ran, each as "exit 8", "enter 1", "reenter 8".
std::vector<std::string> gSteps;

template <TmStatus (*kStep)(TmMode)>
TmStatus recorded(const char* name, TmMode mode) {
    gSteps.push_back(std::string(name) + " " + std::to_string(static_cast<int>(mode)));
    return kStep(mode);
}

int gEntered = 0;
int gExited = 0;
void heardEntered(TmManipulatorEnteredEvent&) {
    ++gEntered;
}
void heardExited(TmManipulatorExitedEvent&) {
    ++gExited;
}

/// A solver as the current scene, the manipulator on and its steps run by
/// Model::setMode (as start-up installs them) and recorded.
class ManipulatorModes : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        ASSERT_EQ(Manipulator::init(), TmStatus::kSuccess);
        Model::modeHooks() = {
            [](TmMode m) { return recorded<&Manipulator::enterMode>("enter", m); },
            [](TmMode m) { return recorded<&Manipulator::reenterMode>("reenter", m); },
            [](TmMode m) { return recorded<&Manipulator::exitMode>("exit", m); }};
        (void)Model::setCurrentScene(solver);
        manipulator().active = true;
        gSteps.clear();
    }

    void TearDown() override {
        Model::modeHooks() = {};
        PhysicsFixture::TearDown();
    }

    static TmManipulator& manipulator() { return TmGlobals->get<TmManipulator>(); }

    /// The scene at simulation frame `frame`, index `index`, target `target`.
    void placeAt(int frame, int index, int target) const {
        (void)Model::setSimulationFrame(frame, solver);
        (void)Model::setSimulationFrameTarget(target, solver);
        (void)Model::touchCurrentIndex(static_cast<std::uint64_t>(index), solver);
    }

    int hostIndex(entity e) const { return host.getInteger(e, "currentIndex"); }
    std::uint64_t index() const { return Model::getCurrentIndex(solver); }

    /// A transient entity and a masked and a frozen one.
    entity liveModeLeftovers() const {
        const entity transient = make(TmArchetype::kMarker, "dragged");
        EXPECT_EQ(Model::setTransient(transient, true), TmStatus::kSuccess);
        const entity held = make(TmArchetype::kMarker, "held");
        TmRegistry.emplace<TmMaskedComponent>(held);
        TmRegistry.emplace<TmFrozenComponent>(held);
        return transient;
    }

    void expectLeftoversGone(entity transient) const {
        EXPECT_FALSE(Model::valid(transient)) << "the host removed the transient entity";
        EXPECT_EQ(TmRegistry.storage<TmMaskedComponent>().size(), 0u);
        EXPECT_EQ(TmRegistry.storage<TmFrozenComponent>().size(), 0u);
    }
};

TEST_F(ManipulatorModes, UpdateStepsOnlyInLiveModeWithAScene) {
    std::ostringstream debug;
    Tumbra::setDebugStream(&debug);
    struct Case {
        std::string name;
        void (*arrange)();
        TmStatus expected;
    };
    const std::vector<Case> cases = {
        {"playback mode", [] { manipulator().mode = TmMode::kPlaybackMode; }, TmStatus::kIgnored},
        {"live mode, manipulator off", [] { manipulator().active = false; }, TmStatus::kIgnored},
        {"application scrubbing",
         [] { TmGlobals->get<TmApplicationStateComponent>().isScrubbing = true; },
         TmStatus::kIgnored},
        {"live manipulator scrubbing",
         [] { TmGlobals->get<TmLiveManipulator>().isScrubbing = true; }, TmStatus::kIgnored},
        {"no valid scene",
         [] {
             (void)Model::setCurrentScene(Tumbra::ecs::null);
             TmRegistry.emplace_or_replace<TmRemovedComponent>(Model::getDefault(TmDefault::kScene),
                                                               true);
         },
         TmStatus::kFailure},
    };
    for (const Case& c : cases) {
        manipulator().active = true;
        manipulator().mode = TmMode::kLiveMode;
        TmGlobals->get<TmApplicationStateComponent>().isScrubbing = false;
        TmGlobals->get<TmLiveManipulator>().isScrubbing = false;
        placeAt(3, 3, 5);
        c.arrange();
        EXPECT_EQ(Manipulator::update(), c.expected) << c.name;
        EXPECT_EQ(index(), 3u) << c.name << ": nothing moved";
    }
    EXPECT_EQ(debug.str(), "No scene during Live Mode, this should not happen\n");
    Tumbra::setDebugStream(nullptr);
}

TEST_F(ManipulatorModes, LiveModeAdvancesOneSimulatedFrameAtATimeUpToItsTarget) {
    const entity clip = make(TmArchetype::kAnimationClip, "clip");
    const entity other = make(TmArchetype::kSolver, "otherSolver");
    manipulator().mode = TmMode::kLiveMode;
    placeAt(3, 3, 5);
    struct Step {
        std::string name;
        int simulated;   ///< the simulation frame before the update
        unsigned index;  ///< the current index after it
    };
    const std::vector<Step> steps = {
        {"3 -> 4", 3, 4},
        {"frame 4 not simulated yet", 3, 4},
        {"4 -> 5", 4, 5},
        {"at the target", 5, 5},
    };
    for (const Step& s : steps) {
        (void)Model::setSimulationFrame(s.simulated, solver);
        EXPECT_EQ(Manipulator::update(), TmStatus::kSuccess) << s.name;
        EXPECT_EQ(index(), s.index) << s.name;
        for (const entity e : {solver, clip, other})
            EXPECT_EQ(hostIndex(e), static_cast<int>(s.index))
                << s.name << ", entity " << Tumbra::ecs::to_integral(e);
    }
    TmRegistry.get<TmSolverComponent>(solver).solverEnabled = false;
    (void)Model::setSimulationFrameTarget(9, solver);
    EXPECT_EQ(Manipulator::update(), TmStatus::kSuccess);
    EXPECT_EQ(index(), 5u) << "a disabled solver does not advance";
}

TEST_F(ManipulatorModes, EnteringLiveModeAgainRestartsIt) {
    EXPECT_EQ(Model::setMode(TmMode::kLiveMode), TmStatus::kSuccess);
    EXPECT_EQ(gSteps, (std::vector<std::string>{"exit 64", "enter 8"}));
    gSteps.clear();
    placeAt(3, 3, 9);
    const entity transient = liveModeLeftovers();

    EXPECT_EQ(Model::setMode(TmMode::kLiveMode), TmStatus::kSuccess);
    EXPECT_EQ(gSteps, std::vector<std::string>{"reenter 8"});
    EXPECT_EQ(Model::getSimulationFrame(solver), 0);
    EXPECT_EQ(index(), 0u);
    EXPECT_EQ(hostIndex(solver), 0);
    EXPECT_EQ(Model::getSimulationFrameTarget(solver), 5);
    expectLeftoversGone(transient);
}

TEST_F(ManipulatorModes, LeavingLiveModeDropsWhatItLeft) {
    EXPECT_EQ(Model::setMode(TmMode::kLiveMode), TmStatus::kSuccess);
    placeAt(3, 3, 9);
    const entity transient = liveModeLeftovers();
    gSteps.clear();
    EXPECT_EQ(Model::setMode(TmMode::kShapeMode), TmStatus::kSuccess);
    EXPECT_EQ(gSteps, (std::vector<std::string>{"exit 8", "enter 1"}));
    expectLeftoversGone(transient);
    EXPECT_EQ(index(), 0u);
    EXPECT_EQ(hostIndex(solver), 0);
}

TEST_F(ManipulatorModes, EachModeMovesTheSceneItsOwnWay) {
    auto& app = TmGlobals->get<TmApplicationStateComponent>();
    struct Case {
        TmMode mode;
        int relativeFrame;
        unsigned index;  ///< after entering
        int hostIndex;   ///< "currentIndex" after entering
    };
    const std::vector<Case> cases = {
        {TmMode::kShapeMode, 7, 0, 0},      {TmMode::kLimitMode, 7, 0, 0},
        {TmMode::kSceneScaleMode, 7, 0, 0}, {TmMode::kPerformanceMode, 7, 7, 7},
        {TmMode::kPlaybackMode, 7, 7, 7},   {TmMode::kPlaybackMode, -3, 0, -3},
        {TmMode::kConstraintMode, 7, 3, 3}, {TmMode::kNoMode, 7, 3, 3},
    };
    for (const Case& c : cases) {
        const std::string name = "mode " + std::to_string(static_cast<int>(c.mode)) +
                                 " at relative frame " + std::to_string(c.relativeFrame);
        placeAt(0, 3, 5);
        (void)host.setInteger(solver, "currentIndex", 3, false);
        (void)Model::setCurrentFrame(3, solver);
        app.currentFrame = app.minFrame + c.relativeFrame;
        // Frame 3 with nothing recorded: the ray cast scene stays as it is.
        EXPECT_NO_THROW((void)Manipulator::enterMode(c.mode)) << name;
        EXPECT_EQ(index(), c.index) << name;
        EXPECT_EQ(hostIndex(solver), c.hostIndex) << name;
    }
    (void)Model::setCurrentFrame(0, solver);
    (void)Manipulator::enterMode(TmMode::kConstraintMode);
    EXPECT_NE(Tumbra::Physics::held<Tumbra::Physics::SceneSlot>(solver), nullptr)
        << "at frame 0 the scene is built for ray casts";
}

TEST_F(ManipulatorModes, TheManipulatorComesBackInTheModeItWasLeftIn) {
    TmOn<TmManipulatorEnteredEvent>().connect<&heardEntered>();
    TmOn<TmManipulatorExitedEvent>().connect<&heardExited>();
    EXPECT_EQ(Model::setMode(TmMode::kShapeMode), TmStatus::kSuccess);
    TmGlobals->get<TmSymmetry>().enabled = false;
    manipulator().display.help = false;
    gSteps.clear();

    EXPECT_EQ(Manipulator::exit(), TmStatus::kSuccess);
    EXPECT_TRUE(manipulator().active) << "queued for the render frame";
    TmFlush<TmManipulatorActiveEvent>();
    ASSERT_FALSE(manipulator().active);
    EXPECT_EQ(Manipulator::onExited(), TmStatus::kSuccess);
    EXPECT_EQ(gSteps, (std::vector<std::string>{"exit 1", "enter 64"}));
    EXPECT_EQ(manipulator().mode, TmMode::kPlaybackMode);
    EXPECT_EQ(gExited, 1);
    const TmOptionCache& options = TmGlobals->get<TmOptionCache>();
    EXPECT_FALSE(options.manipulatorSymmetry) << "written back";
    EXPECT_FALSE(options.manipulatorDisplayHelp);
    EXPECT_TRUE(options.manipulatorDisplayOptions);
    EXPECT_FALSE(TmGlobals->get<TmSymmetry>().enabled);
    gSteps.clear();

    (void)Model::setContextState(TmContextState::kExecutingScript);
    EXPECT_EQ(Manipulator::enter(), TmStatus::kSuccess);
    EXPECT_TRUE(manipulator().active) << "at once while a script runs";
    (void)Model::unsetContextState(TmContextState::kExecutingScript);
    TmGlobals->get<TmOptionCache>().manipulatorSymmetry = true;
    EXPECT_EQ(Manipulator::onEntered(), TmStatus::kSuccess);
    EXPECT_EQ(gSteps, (std::vector<std::string>{"exit 64", "enter 1"})) << "a full switch";
    EXPECT_EQ(Model::getMode(), TmMode::kShapeMode);
    EXPECT_TRUE(TmGlobals->get<TmSymmetry>().enabled) << "read from the options";
    EXPECT_EQ(gEntered, 1);
    TmOn<TmManipulatorEnteredEvent>().disconnect<&heardEntered>();
    TmOn<TmManipulatorExitedEvent>().disconnect<&heardExited>();
}

}  // namespace
