#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/buffers/buffer_component.h"
#include "core/ecs/entity_registry.h"
#include "core/math/transform.h"

namespace {

using namespace Tumbra;

const ecs::entity kMarker = ecs::make_entity(1, 0);

// A simulation sample whose marker stands at x.
TmSimulationSample at(double x, TmSampleState state = TmSampleState::kInitialised) {
    TmSimulationSample sample;
    sample.state = state;
    sample.transforms[kMarker].matrix = Math::translationMatrix(Math::Vector3d(x, 0, 0));
    sample.contacts[kMarker].push_back(TmContactPointInfo{});
    return sample;
}

double xOf(const TmSimulationSample& sample) {
    return sample.transforms.at(kMarker).matrix[3][0];
}

TEST(BuffersBufferComponent, NewBufferIsEmpty) {
    const TmOutputBufferComponent buffer;
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.size(), 0u);
    EXPECT_EQ(buffer.currentIndex, 0u);
    EXPECT_EQ(buffer.touchedIndex, 0u);
}

TEST(BuffersBufferComponent, InsertBeyondTheEndFillsTheGapWithCopies) {
    TmSimulationBufferComponent buffer;
    TmBufferComponent& base = buffer;
    const TmSimulationSample sample = at(2.0, TmSampleState::kInactive);

    EXPECT_EQ(base.insert(5, &sample), TmStatus::kSuccess);

    ASSERT_EQ(base.size(), 6u);
    EXPECT_FALSE(base.empty());
    for (int i = 0; i != 5; ++i) {
        EXPECT_EQ(buffer.samples[i].state, TmSampleState::kCopied) << i;
        EXPECT_EQ(xOf(buffer.samples[i]), 2.0) << i;
        EXPECT_EQ(buffer.samples[i].contacts.at(kMarker).size(), 1u) << i;
    }
    EXPECT_EQ(buffer.samples[5].state, TmSampleState::kActive);
    EXPECT_EQ(xOf(buffer.samples[5]), 2.0);
    EXPECT_EQ(sample.state, TmSampleState::kInactive);  // the given sample stays as it was
    EXPECT_EQ(buffer.currentIndex, 0u);
    EXPECT_EQ(buffer.touchedIndex, 0u);
}

TEST(BuffersBufferComponent, InsertInsideReplacesOneSample) {
    TmSimulationBufferComponent buffer;
    for (int i = 0; i != 4; ++i) buffer.samples.push_back(at(i));
    TmSimulationSample sample = at(9.0);
    sample.contacts.clear();

    EXPECT_EQ(TmStatus::kSuccess, buffer.insert(2, &sample));

    ASSERT_EQ(buffer.size(), 4u);
    EXPECT_EQ(xOf(buffer.samples[2]), 9.0);
    EXPECT_EQ(buffer.samples[2].state, TmSampleState::kActive);
    EXPECT_TRUE(buffer.samples[2].contacts.empty());  // maps replaced, not merged
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(xOf(buffer.samples[i]), double(i));
        EXPECT_EQ(buffer.samples[i].state, TmSampleState::kInitialised);
    }
}

// The gap's copies share the inserted sample's maps until one is written;
// a write to one copy leaves the others as they were.
TEST(BuffersBufferComponent, GapCopiesShareTheirMapsUntilWritten) {
    TmSimulationBufferComponent buffer;
    const TmSimulationSample sample = at(2.0);
    EXPECT_EQ(TmStatus::kSuccess, buffer.insert(3, &sample));
    const auto& samples = std::as_const(buffer).samples;
    for (int i = 0; i != 3; ++i)
        EXPECT_EQ(&samples[i].transforms.at(kMarker), &samples[3].transforms.at(kMarker)) << i;

    buffer.samples[1].transforms[kMarker].matrix[3][0] = 5.0;
    EXPECT_EQ(xOf(buffer.samples[1]), 5.0);
    for (int i : {0, 2, 3}) EXPECT_EQ(xOf(buffer.samples[i]), 2.0) << i;
    EXPECT_EQ(xOf(sample), 2.0);
}

TEST(BuffersBufferComponent, StoredSamplesAreDeepCopies) {
    TmSimulationBufferComponent buffer;
    TmSimulationSample sample = at(1.0);
    EXPECT_EQ(TmStatus::kSuccess, buffer.insert(0, &sample));
    sample.transforms[kMarker].matrix[3][0] = 7.0;
    sample.contacts[kMarker].clear();
    EXPECT_EQ(xOf(buffer.samples[0]), 1.0);
    EXPECT_EQ(buffer.samples[0].contacts.at(kMarker).size(), 1u);
}

TEST(BuffersBufferComponent, SampleIsClampedAndNullWhenEmpty) {
    TmSimulationBufferComponent buffer;
    TmBufferComponent& base = buffer;
    EXPECT_EQ(base.sample(0), nullptr);

    for (int i = 0; i != 3; ++i) buffer.samples.push_back(at(i));
    EXPECT_EQ(buffer.sample(0), &buffer.samples[0]);
    EXPECT_EQ(buffer.sample(1), &buffer.samples[1]);
    EXPECT_EQ(buffer.sample(100), &buffer.samples[2]);
    EXPECT_EQ(base.sample(~0ul), &buffer.samples[2]);
}

TEST(BuffersBufferComponent, AnIndexNoBufferCanReachThrowsAndChangesNothing) {
    TmOutputBufferComponent buffer;
    const TmOutputSample sample;
    EXPECT_EQ(TmStatus::kSuccess, buffer.insert(1, &sample));
    EXPECT_THROW((void)buffer.insert(~0ul, &sample), std::length_error);
    EXPECT_EQ(buffer.size(), 2u);
}

TEST(BuffersBufferComponent, BuffersAreRegistryComponentsOwningTheirSamples) {
    ecs::registry registry;
    const ecs::entity solver = registry.create();
    auto& simulation = registry.emplace<TmSimulationBufferComponent>(solver);
    registry.emplace<TmAnimationBufferComponent>(solver);
    registry.emplace<TmOutputBufferComponent>(solver);
    const TmSimulationSample sample = at(3.0);
    EXPECT_EQ(TmStatus::kSuccess, simulation.insert(1, &sample));
    simulation.currentIndex = 1;

    const auto& stored = registry.get<TmSimulationBufferComponent>(solver);
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.currentIndex, 1u);
    EXPECT_TRUE(registry.get<TmAnimationBufferComponent>(solver).empty());
    EXPECT_TRUE(registry.get<TmOutputBufferComponent>(solver).empty());
}

}  // namespace
