#include <gtest/gtest.h>

#include <stdexcept>

#include "core/api/samples.h"
#include "core/buffers/buffer_component.h"
#include "core/context/registry.h"

namespace {

using namespace Tumbra;

// A solver whose buffers hold three samples each, told apart by state.
class ApiCurrentSamples : public ::testing::Test {
protected:
    void SetUp() override {
        auto& animation = TmRegistry.emplace<TmAnimationBufferComponent>(solver);
        auto& simulation = TmRegistry.emplace<TmSimulationBufferComponent>(solver);
        auto& output = TmRegistry.emplace<TmOutputBufferComponent>(solver);
        using enum TmSampleState;
        for (const TmSampleState state : {kInitialised, kInactive, kCopied}) {
            animation.samples.emplace_back().state = state;
            simulation.samples.emplace_back().state = state;
            output.samples.emplace_back().state = state;
        }
    }

    template <typename Buffer>
    Buffer& buffer() {
        return TmRegistry.get<Buffer>(solver);
    }

    const ecs::entity solver = TmRegistry.create();
};

TEST_F(ApiCurrentSamples, EachReadsItsBufferAtItsOwnCurrentIndex) {
    buffer<TmAnimationBufferComponent>().currentIndex = 1;
    buffer<TmSimulationBufferComponent>().currentIndex = 0;
    buffer<TmOutputBufferComponent>().currentIndex = 2;
    EXPECT_EQ(TmCurrentAnimationSample(solver), &buffer<TmAnimationBufferComponent>().samples[1]);
    EXPECT_EQ(TmCurrentSimulationSample(solver), &buffer<TmSimulationBufferComponent>().samples[0]);
    EXPECT_EQ(TmCurrentOutputSample(solver), &buffer<TmOutputBufferComponent>().samples[2]);
}

TEST_F(ApiCurrentSamples, AnIndexPastTheLastFrameGivesTheLastSample) {
    buffer<TmAnimationBufferComponent>().currentIndex = 40;
    EXPECT_EQ(TmCurrentAnimationSample(solver)->state, TmSampleState::kCopied);
}

TEST_F(ApiCurrentSamples, AnEmptyBufferThrows) {
    buffer<TmSimulationBufferComponent>().samples.clear();
    EXPECT_THROW(TmCurrentSimulationSample(solver), std::out_of_range);
}

}  // namespace
