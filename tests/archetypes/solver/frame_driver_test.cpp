#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "archetypes/solver/solver.h"
#include "core/api/physics.h"
#include "core/api/scene_frames.h"
#include "core/api/scene_states.h"
#include "core/buffers/buffer_component.h"
#include "core/components/root_component.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/application_state.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "core/math/interpolation.h"
#include "core/options/option_cache.h"
#include "scene/frames/frames.h"
#include "scene/states/destruction.h"
#include "tests/archetypes/solver/drop_host.h"

namespace {

using Tumbra::ecs::entity;
using Tumbra::Math::Vector3d;

std::vector<TmSimulationResumedEvent> gResumed;

void heardResumed(TmSimulationResumedEvent& event) {
    gResumed.push_back(event);
}

/// A solver with one sphere falling towards a ground, driven by frames.
class FrameDriver : public SolverSession {
protected:
    void SetUp() override {
        SolverSession::SetUp();
        if (HasFatalFailure()) return;
        sphere = host.member(TmArchetype::kMarker, "sphere", solver, solver);
        host.place(sphere, {0, 100, 0});
        (void)host.ground(solver, 500, -100);
        gResumed.clear();
        TmOn<TmSimulationResumedEvent>().connect<&heardResumed>();
        host.show(solver, 0);
    }

    void play(int first, int last) {
        for (int frame = first; frame <= last; ++frame) host.show(solver, frame);
    }
    const TmTimeComponent& time() const { return TmRegistry.get<TmTimeComponent>(solver); }
    const TmSolverComponent& settings() const { return TmRegistry.get<TmSolverComponent>(solver); }
    TmSampleState simulationState(std::size_t i) const {
        return TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver).samples.at(i).state;
    }
    TmSampleState outputState(std::size_t i) const {
        return TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver).samples.at(i).state;
    }
    const Tumbra::TmOutputSample& output(std::size_t i) const {
        return TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver).samples.at(i);
    }
    const Tumbra::TmSimulationSample& simulation(std::size_t i) const {
        return TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver).samples.at(i);
    }
    const Tumbra::TmAnimationSample& animation(std::size_t i) const {
        return TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples.at(i);
    }
    double height(int frame) const {
        return output(static_cast<std::size_t>(frame)).transforms.at(sphere).matrix[3][1];
    }

    entity sphere{Tumbra::ecs::null};
};

TEST_F(FrameDriver, TheFrameComesFromTheHostTimeLessTheRangeStart) {
    struct Case {
        double seconds;
        int rate;
        int minFrame;
        int frame;
    };
    for (const Case c :
         {Case{1.0, 24, 1, 23}, Case{1.0, 24, 30, 0}, Case{0.5, 30, 0, 15}, Case{2.0, 24, 0, 48}}) {
        auto& app = TmGlobals->get<TmApplicationStateComponent>();
        app.playbackRate = c.rate;
        app.minFrame = c.minFrame;
        (void)host.setTime(solver, "currentTime", c.seconds, false);
        EXPECT_EQ(TmComputeSolverTime(solver), c.frame)
            << c.seconds << " s at " << c.rate << " fps from " << c.minFrame;
        EXPECT_EQ(time().currentFrame, c.frame);
        EXPECT_EQ(time().startFrame, c.minFrame);
        EXPECT_FLOAT_EQ(time().frameDuration, 1.0f / static_cast<float>(c.rate));
    }
    EXPECT_EQ(TmComputeSolverTime(sphere), -1) << "a marker has no solver time";
}

// A time with no frame of its own saturates: never past the last frame a
// buffer records, never below the range start (the sanitizer build catches a cast).
TEST_F(FrameDriver, HostileTimesSaturate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        int minFrame;
        int frame;
    } cases[] = {
        {nan, 0, 0},
        {inf, 0, Tumbra::Scene::kLastRecordableFrame},
        {-inf, 0, 0},
        {1e8, 0, Tumbra::Scene::kLastRecordableFrame},  // 3e9 frames at 30 fps
        {1e300, 0, Tumbra::Scene::kLastRecordableFrame},
        {-1e300, std::numeric_limits<int>::max(), 0},
        {1.0, std::numeric_limits<int>::min(), Tumbra::Scene::kLastRecordableFrame},
    };
    auto& app = TmGlobals->get<TmApplicationStateComponent>();
    app.playbackRate = 30;
    for (const auto& c : cases) {
        app.minFrame = c.minFrame;
        app.endFrame = std::numeric_limits<int>::max();
        (void)host.setTime(solver, "currentTime", c.seconds, false);
        EXPECT_EQ(TmComputeSolverTime(solver), c.frame) << c.seconds << " s from " << c.minFrame;
    }
}

// A frame past what a buffer records is refused before anything grows.
TEST_F(FrameDriver, FramesPastTheLastRecordableAreRefused) {
    const auto& buffer = TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver);
    const std::size_t size = buffer.samples.size();
    for (const int frame : {Tumbra::Scene::kLastRecordableFrame + 1, 1'000'000'000,
                            std::numeric_limits<int>::max()}) {
        EXPECT_EQ(TmPhysicsSimulate(solver, frame), TmStatus::kInvalid) << frame;
        EXPECT_EQ(TmPhysicsFetch(solver, frame), TmStatus::kInvalid) << frame;
        EXPECT_EQ(TmPhysicsRestore(solver, frame), TmStatus::kInvalid) << frame;
        EXPECT_EQ(buffer.samples.size(), size);
    }
}

entity gDestroyedOnResume{Tumbra::ecs::null};

void destroyOnResume(TmSimulationResumedEvent&) {
    (void)Tumbra::Scene::destroyNow(gDestroyedOnResume);
}

// A handler of the resumed simulation that destroys the solver stops the
// solver's evaluation with the invalid-entity error, at a start state and
// when playing on after going back.
TEST_F(FrameDriver, ASolverDestroyedWhenTheSimulationResumesStopsItsEvaluation) {
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "start state" : "playing on");
        const entity own = TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null);
        (void)host.member(TmArchetype::kMarker, "ball", own, own);
        if (!atStart)
            for (const int frame : {0, 1, 2, 3, 4, 2}) host.show(own, frame);
        gDestroyedOnResume = own;
        TmOn<TmSimulationResumedEvent>().connect<&destroyOnResume>();
        try {
            host.show(own, atStart ? 0 : 3);
            ADD_FAILURE() << "the evaluation went on";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Invalid entity");
        }
        TmOn<TmSimulationResumedEvent>().disconnect<&destroyOnResume>();
        EXPECT_FALSE(TmRegistry.valid(own));
    }
    play(0, 3);  // the other solver goes on
}

// The frame driver steps each solver type on its own back end, each in a
// solver of its own: the physics scene drops the sphere and records every
// frame; whole-body control (no character here) records the frames too; the
// "off" type and the types without a back end record none.
TEST_F(FrameDriver, EachSolverTypeStepsOnItsBackEnd) {
    struct Case {
        short type;
        bool recorded;
        bool falls;
    };
    for (const Case c : {Case{-1, false, false}, Case{0, true, true}, Case{1, true, true},
                         Case{2, false, false}, Case{5, false, false}, Case{6, true, false}}) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        const entity own = TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null);
        const entity ball = host.member(TmArchetype::kMarker, "ball", own, own);
        host.place(ball, {0, 100, 0});
        (void)host.ground(own, 500, -100);
        ASSERT_EQ(host.setEnum(own, "solverType", c.type, false), TmStatus::kSuccess);
        for (int frame = 0; frame <= 6; ++frame) host.show(own, frame);
        EXPECT_EQ(static_cast<short>(TmRegistry.get<TmSolverComponent>(own).type), c.type);
        const Tumbra::TmSimulationSample& last =
            TmRegistry.get<Tumbra::TmSimulationBufferComponent>(own).samples.at(6);
        EXPECT_EQ(last.state == TmSampleState::kActive, c.recorded);
        if (c.falls) {
            EXPECT_LT(last.transforms.at(ball).matrix[3][1], 99.0);
        }
    }
}

TEST_F(FrameDriver, AJumpSimulatesOnceAndCopiesTheFramesInBetween) {
    play(1, 5);
    EXPECT_FALSE(settings().frameSkipped);
    host.show(solver, 9);
    EXPECT_TRUE(settings().frameSkipped);
    EXPECT_EQ(time().simulationFrame, 9);
    for (std::size_t i = 6; i <= 8; ++i) EXPECT_EQ(simulationState(i), TmSampleState::kCopied) << i;
    EXPECT_EQ(simulationState(9), TmSampleState::kActive);
    EXPECT_LT(height(9), height(5));
}

TEST_F(FrameDriver, GoingBackWithoutCacheRewindsAndResumesWithAnEvent) {
    play(1, 40);
    const double at20 = height(20);
    const double at21 = height(21);
    gResumed.clear();
    host.show(solver, 20);
    EXPECT_EQ(time().simulationFrame, 20);
    EXPECT_EQ(TmSceneGetCurrentIndex(solver), 20u);
    for (std::size_t i = 21; i <= 40; ++i) {
        EXPECT_EQ(simulationState(i), TmSampleState::kInactive) << i;
        EXPECT_EQ(outputState(i), TmSampleState::kInactive) << i;
    }
    EXPECT_DOUBLE_EQ(height(20), at20);
    EXPECT_TRUE(gResumed.empty());

    host.show(solver, 21);
    ASSERT_EQ(gResumed.size(), 1u);
    EXPECT_EQ(gResumed[0].before, 40);
    EXPECT_EQ(gResumed[0].after, 21);
    EXPECT_DOUBLE_EQ(height(21), at21) << "the replay steps as the first run did";
}

TEST_F(FrameDriver, AStaticCacheLooksAnEarlierFrameUp) {
    (void)host.setEnum(solver, "cache", 1, false);
    host.show(solver, 0);
    play(1, 40);
    const double at20 = height(20);
    host.show(solver, 20);
    EXPECT_EQ(time().simulationFrame, 40) << "nothing simulated or rewound";
    EXPECT_EQ(TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver).currentIndex, 20u);
    EXPECT_EQ(simulationState(40), TmSampleState::kActive);
    EXPECT_DOUBLE_EQ(height(20), at20);
}

TEST_F(FrameDriver, TheOutputBlendsAnimationAndSimulation) {
    struct Case {
        double blend;
        double expected;  ///< fraction of the way from the animation to the simulation
    };
    play(1, 12);
    const double simulated = height(12);
    for (const Case c : {Case{0.0, 0.0}, Case{1.0, 1.0}, Case{0.25, 0.25}}) {
        (void)host.setScalar(solver, "blend", c.blend, false);
        host.show(solver, 12);
        EXPECT_NEAR(height(12), 100 + c.expected * (simulated - 100), 1e-9) << "blend " << c.blend;
    }
}

TEST_F(FrameDriver, FramesBeyondMaxFramesAreStoredAtMaxFrames) {
    TmGlobals->get<TmOptionCache>().maxFrames = 10;
    play(1, 14);
    const auto& buffer = TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver);
    EXPECT_EQ(buffer.currentIndex, 10u);
    EXPECT_EQ(output(10).transforms.at(sphere).matrix, simulation(10).transforms.at(sphere).matrix)
        << "every later frame shows the simulation of frame 10";
    for (std::size_t i = 11; i < buffer.samples.size(); ++i)
        EXPECT_NE(output(i).state, TmSampleState::kActive) << i;
    EXPECT_LT(simulation(14).transforms.at(sphere).matrix[3][1],
              simulation(10).transforms.at(sphere).matrix[3][1])
        << "the simulation itself goes on";
}

TEST_F(FrameDriver, SimulatingEveryThirdFrameShowsTheLastMultiple) {
    struct Case {
        std::size_t frame;
        std::size_t shown;  ///< the simulated frame the output shows
        int previous;       ///< the frame of the previous pose; -1 for the pose itself
    };
    (void)host.setEnum(solver, "simulateEvery", 3, false);
    host.show(solver, 0);
    play(1, 9);
    for (const Case c : {Case{1, 0, -1}, Case{2, 0, -1}, Case{6, 6, 5}, Case{7, 6, 5},
                         Case{8, 6, 5}, Case{9, 9, 8}}) {
        const Tumbra::TmTransformComponent& shown = output(c.frame).transforms.at(sphere);
        EXPECT_EQ(shown.matrix, simulation(c.shown).transforms.at(sphere).matrix)
            << "frame " << c.frame;
        const auto& previous =
            c.previous < 0
                ? shown.matrix
                : simulation(static_cast<std::size_t>(c.previous)).transforms.at(sphere).matrix;
        EXPECT_EQ(shown.previousMatrix, previous) << "frame " << c.frame;
    }
    EXPECT_NE(simulation(6).transforms.at(sphere).matrix,
              simulation(5).transforms.at(sphere).matrix)
        << "the sphere moves between the frames";
}

// A chain of two spheres falls; its animation then turns a quarter about
// the sphere. Blended halfway, the arm's own blend cuts the chord and so
// comes closer to the sphere than the joint holds it; projected, it keeps
// its joint's distance.
TEST_F(FrameDriver, APartialBlendProjectsTheChainOnlyWhenAsked) {
    constexpr double kArm = 30.0;  ///< cm from the sphere to the arm
    const entity arm = host.member(TmArchetype::kMarker, "arm", solver, sphere);
    const Tumbra::Math::Quaterniond quarter(std::cos(M_PI / 4), 0, 0, std::sin(M_PI / 4));
    for (const bool project : {true, false}) {
        SCOPED_TRACE(project ? "projectOnBlend on" : "projectOnBlend off");
        (void)host.setBoolean(solver, "projectOnBlend", project, false);
        (void)host.setScalar(solver, "blend", 1.0, false);
        host.place(sphere, {0, 100, 0});
        host.place(arm, {kArm, 100, 0});
        host.show(solver, 0);
        play(1, 3);
        for (const auto& [e, at] :
             {std::pair{sphere, Vector3d(0, 100, 0)}, std::pair{arm, Vector3d(0, 100 + kArm, 0)}}) {
            Tumbra::Math::Matrix4d turned = Tumbra::Math::translationMatrix(at);
            (void)host.setMatrix(e, "inputMatrix", Tumbra::Math::setRotation(turned, quarter),
                                 false);
        }
        (void)host.setScalar(solver, "blend", 0.5, false);
        host.show(solver, 4);

        const auto pose = [&](entity e) { return output(4).transforms.at(e).matrix; };
        const auto independent = [&](entity e) {
            return Tumbra::Math::interpolateMatrix(animation(4).transforms.at(e).matrix,
                                                   simulation(4).transforms.at(e).matrix, 0.5);
        };
        const double distance = Tumbra::Math::length(Vector3d(pose(arm)[3] - pose(sphere)[3]));
        EXPECT_EQ(pose(sphere), independent(sphere)) << "a root is only blended";
        if (project) {
            EXPECT_NEAR(distance, kArm, 0.01 * kArm);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(pose(arm)[c], independent(arm)[c]) << "rotation column " << c;
        } else {
            EXPECT_EQ(pose(arm), independent(arm));
            EXPECT_NEAR(distance, kArm * std::cos(M_PI / 4), 0.01 * kArm);
        }
    }
}

// The climb from a member up its parents takes the last parent below a
// solver, and stops at an entity that is not valid. (It stops at one already
// passed too, but the scene graph refuses every edge that closes a cycle.)
TEST_F(FrameDriver, TheRootIsTheLastParentBeforeTheClimbStops) {
    const auto marker = [&](const char* name, entity parent) {
        return host.member(TmArchetype::kMarker, name, solver, parent);
    };
    const entity b = marker("b", solver);
    const entity a = marker("a", b);
    const entity underA = marker("underA", a);
    const entity loose = marker("loose", Tumbra::ecs::null);  // no parent at all
    const entity underLoose = marker("underLoose", loose);
    struct Case {
        const char* name;
        entity member;
        entity root;
    };
    const Case cases[] = {
        {"right under the solver", sphere, Tumbra::ecs::null},
        {"under a -> b -> solver", underA, b},
        {"under a parentless marker", underLoose, loose},
        {"parentless", loose, Tumbra::ecs::null},
    };
    host.show(solver, 0);
    for (const Case& c : cases)
        EXPECT_EQ(TmRegistry.get<TmRootComponent>(c.member).entity, c.root) << c.name;
}

/// A drop host that counts the reads of "enabled", which every climb to a
/// parent makes.
class CountingHost : public DropHost {
public:
    bool getBoolean(entity e, const std::string& name) const override {
        if (name == "enabled") ++enabledReads;
        return DropHost::getBoolean(e, name);
    }
    mutable long enabledReads = 0;
};

/// The reads of "enabled" while the start frame of a new parent chain of that
/// many markers is computed.
long enabledReadsOfAChain(CountingHost& host, int markers) {
    EXPECT_EQ(TmSceneClear(), TmStatus::kSuccess);
    const entity solver = TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null);
    entity parent = solver;
    for (int i = 0; i < markers; ++i)
        parent = host.member(TmArchetype::kMarker, "m" + std::to_string(i), solver, parent);
    host.enabledReads = 0;
    host.show(solver, 0);
    return host.enabledReads;
}

// Finding the roots of a chain climbs each parent once: the work of the
// start frame doubles with the chain, where a climb from every member would
// make it four times as much.
TEST(FrameDriverScale, TheStartFrameOfAParentChainGrowsLinearly) {
    CountingHost host;
    ASSERT_EQ(TmInit(&host, TmContextState::kIdle), TmStatus::kSuccess);
    const long shortChain = enabledReadsOfAChain(host, 100);
    const long longChain = enabledReadsOfAChain(host, 200);
    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
    EXPECT_GT(shortChain, 100);
    EXPECT_LT(longChain, 2.2 * double(shortChain)) << shortChain << " then " << longChain;
}

// A solver without members, so that the hundred thousand copies stay small.
using AnimationFetch = SolverSession;

TEST_F(AnimationFetch, TheIndexIsTheHostsRelativeFrameClamped) {
    struct Case {
        int relative;
        std::uint64_t index;
    };
    auto& buffer = TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver);
    for (const Case c : {Case{-5, 0}, Case{7, 7}, Case{250000, 100000}}) {
        host.setRelativeFrame(c.relative);
        Tumbra::TmSolver::_fetchAnimation(solver);
        EXPECT_EQ(buffer.currentIndex, c.index) << "relative frame " << c.relative;
        EXPECT_EQ(buffer.samples.at(c.index).state, TmSampleState::kActive)
            << "relative frame " << c.relative;
    }
    EXPECT_EQ(buffer.samples.size(), 100001u);
}

}  // namespace
