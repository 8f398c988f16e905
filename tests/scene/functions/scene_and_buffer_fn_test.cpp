#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/solver_component.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "scene/functions/buffer_fn.h"
#include "scene/functions/scene_fn.h"
#include "scene/transforms/recorded_scene.h"

namespace {

using Tumbra::TmBufferFn;
using Tumbra::ecs::entity;

/// A solver with time, settings and buffers of `n` samples of one state.
class SceneFunctions : public RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        TmRegistry.emplace_or_replace<TmSolverComponent>(solver);
    }
    template <typename Buffer>
    void fill(Buffer& buffer, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) record(buffer, i, hip, at(double(i)));
    }
    std::vector<TmSampleState> states(const Tumbra::TmSimulationBufferComponent& buffer) {
        std::vector<TmSampleState> s;
        for (const auto& sample : buffer.samples) s.push_back(sample.state);
        return s;
    }
    TmSceneFn scene() const { return TmSceneFn(solver); }
};

TEST_F(SceneFunctions, SetCurrentIndexClampsEachBufferToItsLastSample) {
    fill(simulation(), 4);
    fill(output(), 2);
    EXPECT_EQ(scene().setCurrentIndex(10), TmStatus::kSuccess);
    EXPECT_EQ(simulation().currentIndex, 3u);
    EXPECT_EQ(output().currentIndex, 1u);
    EXPECT_EQ(time().currentIndex, 4);
    EXPECT_EQ(scene().getCurrentIndex(), 4);
}

TEST_F(SceneFunctions, TouchCurrentIndexGrowsTheNonEmptyBuffersAndClampsHugeIndices) {
    fill(simulation(), 3);
    fill(output(), 3);
    EXPECT_EQ(scene().touchCurrentIndex(7), TmStatus::kSuccess);
    EXPECT_EQ(simulation().size(), 8u);
    EXPECT_EQ(output().size(), 8u);
    EXPECT_TRUE(animation().empty());
    EXPECT_EQ(simulation().samples[7].transforms.at(hip).matrix, at(2.0));
    EXPECT_EQ(simulation().touchedIndex, 7u);
    EXPECT_EQ(output().currentIndex, 7u);
    EXPECT_EQ(time().currentIndex, 7);

    out.str("");
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(scene().touchCurrentIndex(2'000'000), TmStatus::kSuccess);
    EXPECT_EQ(simulation().size(), 1'000'001u);
    EXPECT_EQ(time().currentIndex, 1'000'000);
    const std::string log = records();
    const std::string warning = "[warning] Huge simulation frame clamped to 1 million\n";
    const auto first = log.find(warning);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(warning, first + 1), std::string::npos) << "one per call: " << log;
}

TEST_F(SceneFunctions, FramesAndTheirEventsAndTheEmptyList) {
    int returned = 0;
    struct Counter {
        int* count;
        void on(const TmReturnToStartFrameEvent&) { ++*count; }
    } counter{&returned};
    TmOn<TmReturnToStartFrameEvent>().connect<&Counter::on>(counter);

    EXPECT_EQ(scene().setCurrentFrame(0), TmStatus::kSuccess);  // already 0
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(scene().setCurrentFrame(12), TmStatus::kSuccess);
    EXPECT_EQ(scene().getCurrentFrame(), 12);
    EXPECT_EQ(time().currentTime, double(12.0f * (1.0f / 24.0f)));
    EXPECT_EQ(scene().setCurrentFrame(-5), TmStatus::kSuccess);
    EXPECT_EQ(scene().getCurrentFrame(), 0);
    EXPECT_EQ(time().currentTime, 0.0);
    EXPECT_EQ(returned, 1);

    fill(simulation(), 3);
    EXPECT_EQ(scene().setSimulationFrame(2), TmStatus::kSuccess);
    EXPECT_EQ(scene().getSimulationFrame(), 2);
    EXPECT_EQ(simulation().touchedIndex, 2u);
    simulation().touchedIndex = 0;
    EXPECT_EQ(scene().setSimulationFrame(2), TmStatus::kIgnored);
    EXPECT_EQ(simulation().touchedIndex, 0u);
    EXPECT_EQ(scene().setSimulationFrameTarget(9), TmStatus::kSuccess);
    EXPECT_EQ(scene().setSimulationFrameTarget(9), TmStatus::kIgnored);
    EXPECT_EQ(scene().getSimulationFrameTarget(), 9);
    // Cached and simulated beyond 0: no return event.
    TmRegistry.get<TmSolverComponent>(solver).cacheMethod = TmCacheMethod::kStatic;
    EXPECT_EQ(scene().setCurrentFrame(3), TmStatus::kSuccess);
    EXPECT_EQ(scene().setCurrentFrame(-5), TmStatus::kSuccess);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(scene().ls(TmArchetype::kMarker).empty());
}

TEST_F(SceneFunctions, BufferTouchMarksBackwardsAndCopiesForwardsAsActive) {
    using S = TmSampleState;
    struct Row {
        const char* name;
        std::uint64_t from, to;
        std::vector<S> states;
        std::uint64_t index;
    };
    const Row rows[] = {
        {"back from 5 to 2",
         5,
         2,
         {S::kActive, S::kActive, S::kActive, S::kInactive, S::kInactive, S::kInactive,
          S::kInactive, S::kInactive},
         2},
        {"forward from 2 to 6",
         2,
         6,
         {S::kInitialised, S::kInitialised, S::kActive, S::kActive, S::kActive, S::kActive,
          S::kInitialised, S::kInitialised},
         6},
        {"forward from 2 to 3",
         2,
         3,
         {S::kInitialised, S::kInitialised, S::kActive, S::kInitialised, S::kInitialised,
          S::kInitialised, S::kInitialised, S::kInitialised},
         3},
        {"past the end",
         2,
         99,
         {S::kInitialised, S::kInitialised, S::kActive, S::kActive, S::kActive, S::kActive,
          S::kActive, S::kInitialised},
         7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fill(simulation(), 8);
        const bool back = row.to < row.from;
        for (auto& sample : simulation().samples)
            sample.state = back ? S::kActive : S::kInitialised;
        simulation().samples[row.from].state = S::kActive;
        simulation().touchedIndex = row.from;
        const TmBufferFn buffer(solver, TmBufferType::kSimulation);
        EXPECT_EQ(buffer.touch(row.to), TmStatus::kSuccess);
        EXPECT_EQ(states(simulation()), row.states);
        EXPECT_EQ(buffer.getTouchIndex(), row.index);
        EXPECT_EQ(buffer.getCurrentIndex(), row.index);
        for (std::uint64_t i = row.from + 1; !back && i < row.index; ++i) {
            EXPECT_EQ(simulation().samples[i].transforms.at(hip).matrix, at(double(row.from)));
        }
    }
}

TEST_F(SceneFunctions, BufferStatesContinuityAndTheEmptyBuffer) {
    const TmBufferFn output(solver, TmBufferType::kOutput);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(output.touch(3), TmStatus::kFailure);
    EXPECT_EQ(output.getSampleState(0), TmSampleState::kInactive);
    EXPECT_TRUE(output.isContinuous());
    EXPECT_EQ(output.setSize(10), TmStatus::kSuccess);
    EXPECT_EQ(output.getSize(), 0u);

    fill(simulation(), 4);
    const TmBufferFn buffer(solver, TmBufferType::kSimulation);
    EXPECT_EQ(buffer.getSize(), 4u);
    simulation().touchedIndex = 3;
    EXPECT_TRUE(buffer.isContinuous());
    simulation().samples[3].state = TmSampleState::kCopied;
    EXPECT_FALSE(buffer.isContinuous());
    EXPECT_EQ(buffer.getSampleState(3), TmSampleState::kCopied);
    EXPECT_EQ(buffer.getSampleState(99), TmSampleState::kCopied);  // the last sample
    simulation().samples[3].state = static_cast<TmSampleState>(7);
    EXPECT_EQ(buffer.getSampleState(3), TmSampleState::kInactive);
    simulation().touchedIndex = 2;
    EXPECT_TRUE(buffer.isContinuous());  // beyond the touch index is not read

    // The handle finds the buffer anew: a replaced component is seen.
    TmRegistry.replace<Tumbra::TmSimulationBufferComponent>(solver);
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_TRUE(TmBufferFn(solver, TmBufferType::kAnimation).isEmpty());
}

}  // namespace
