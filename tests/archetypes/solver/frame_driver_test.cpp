#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/api/scene_frames.h"
#include "core/buffers/buffer_component.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/application_state.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "tests/archetypes/solver/drop_host.h"

namespace {

using Tumbra::ecs::entity;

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
    double height(int frame) const {
        return TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver)
            .samples.at(static_cast<std::size_t>(frame))
            .transforms.at(sphere)
            .matrix[3][1];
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

}  // namespace
