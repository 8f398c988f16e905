#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <tuple>

#include "core/buffers/sampler.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"
#include "tests/core/components/field_checks.h"
#include "tests/core/math/math_test_util.h"

namespace {

using namespace Tumbra;
using Math::Testing::near;

const ecs::entity kMarker = ecs::make_entity(1, 0);
const ecs::entity kLateMarker = ecs::make_entity(2, 0);
const ecs::entity kCluster = ecs::make_entity(3, 0);
const ecs::entity kAbsent = ecs::make_entity(4, 0);

Math::Matrix4d pose(double x, double angle) {
    Math::Matrix4d m = Math::translationMatrix(Math::Vector3d(x, 0, 0));
    return Math::preRotate(m, TmEulerRotation{0, 0, angle});
}

TmTransformComponent transform(double x, double angle) {
    TmTransformComponent t;
    t.matrix = pose(x, angle);
    t.previousMatrix = pose(-x, 0);
    t.linearVelocity = Math::Vector3d(x, x, x);
    return t;
}

// Sample i: the marker at x = i, turned by i / 2 radians; a cluster of
// pieces at x = i + p; the rigid records tell the samples apart by friction.
template <typename Sample>
Sample numbered(int i, std::size_t pieces = 4) {
    Sample sample;
    sample.state = TmSampleState::kActive;
    sample.transforms[kMarker] = transform(i, 0.5 * i);
    auto& cluster = sample.clusterTransforms[kCluster];
    for (std::size_t p = 0; p != pieces; ++p)
        cluster.transforms.push_back(transform(i + double(p), 0.1 * i));
    cluster.brokenConstraints.assign(3, i % 2 == 1);
    return sample;
}

template <typename Buffer>
Buffer threeSamples() {
    Buffer buffer;
    for (int i = 0; i != 3; ++i) buffer.samples.push_back(numbered<typename Buffer::SampleType>(i));
    return buffer;
}

double xOf(const TmBufferSample& sample) {
    return sample.transforms.at(kMarker).matrix[3][0];
}

TEST(BuffersSamplerAt, IndexIsClampedToTheLastSample) {
    auto animation = threeSamples<TmAnimationBufferComponent>();
    auto simulation = threeSamples<TmSimulationBufferComponent>();
    auto output = threeSamples<TmOutputBufferComponent>();
    for (const auto& [index, expected] :
         {std::pair{0ul, 0}, {1ul, 1}, {2ul, 2}, {7ul, 2}, {~0ul, 2}}) {
        EXPECT_EQ(&Sampler::at(animation, index), &animation.samples[expected]) << index;
        EXPECT_EQ(&Sampler::at(simulation, index), &simulation.samples[expected]) << index;
        EXPECT_EQ(&Sampler::at(output, index), &output.samples[expected]) << index;
    }
}

TEST(BuffersSamplerAt, EmptyBufferThrows) {
    TmAnimationBufferComponent animation;
    TmSimulationBufferComponent simulation;
    TmOutputBufferComponent output;
    EXPECT_THROW(Sampler::at(animation, 0), std::out_of_range);
    EXPECT_THROW(Sampler::at(simulation, 3), std::out_of_range);
    EXPECT_THROW(Sampler::at(output, 0), std::out_of_range);
    EXPECT_THROW(Sampler::at(simulation, 1, 0.5), std::out_of_range);
}

TEST(BuffersSamplerAtMap, PresentValueIsCopied) {
    TmAnimationSample sample;
    sample.rigids[kMarker].friction = 0.3f;
    sample.transforms[kMarker] = transform(2, 0);
    EXPECT_EQ(Sampler::at(sample.rigids, kMarker).friction, 0.3f);
    EXPECT_TRUE(near(Sampler::at(sample.transforms, kMarker).matrix, pose(2, 0)));
    EXPECT_EQ(sample.rigids.size(), 1u);
}

// The neighbour's values are all of their own, so none may leak into the default.
TEST(BuffersSamplerAtMap, AbsentEntityGivesTheDefaultAndInsertsNothing) {
    TmAnimationSample animation;
    animation.rigids[kMarker] = FieldChecks::distinctFields<TmRigidComponent>();
    EXPECT_TRUE(
        FieldChecks::sameFields(Sampler::at(animation.rigids, kAbsent), TmRigidComponent{}));
    EXPECT_EQ(animation.rigids.size(), 1u);

    TmSimulationSample simulation;
    simulation.coms[kMarker] = FieldChecks::distinctFields<TmComComponent>();
    simulation.transforms[kMarker] = FieldChecks::distinctFields<TmTransformComponent>();
    EXPECT_TRUE(FieldChecks::sameFields(Sampler::at(simulation.coms, kAbsent), TmComComponent{}));
    EXPECT_TRUE(FieldChecks::sameFields(Sampler::at(simulation.transforms, kAbsent),
                                        TmTransformComponent{}));
    EXPECT_EQ(simulation.coms.size(), 1u);
    EXPECT_EQ(simulation.transforms.size(), 1u);
}

TEST(BuffersSamplerAtMap, ExistsTellsWhetherTheMapHoldsTheEntity) {
    const auto sample = numbered<TmOutputSample>(0);
    EXPECT_TRUE(Sampler::exists(sample.transforms, kMarker));
    EXPECT_FALSE(Sampler::exists(sample.transforms, kAbsent));
}

// Interpolation behaves alike on the animation and simulation buffers.
template <typename Buffer>
class BuffersSamplerBetween : public ::testing::Test {};
using InterpolatedBuffers =
    ::testing::Types<TmAnimationBufferComponent, TmSimulationBufferComponent>;
TYPED_TEST_SUITE(BuffersSamplerBetween, InterpolatedBuffers);

TYPED_TEST(BuffersSamplerBetween, EndsAndExactFractionsCopyWholeSamples) {
    const auto buffer = threeSamples<TypeParam>();
    struct Case {
        unsigned long index;
        double fraction;
        double x;
    };
    for (const Case c :
         {Case{2, 0.0, 1}, {2, 1.0, 2}, {3, 0.5, 2}, {100, 0.0, 2}, {0, 0.5, 0}, {0, 1.0, 0}}) {
        const auto sample = Sampler::at(buffer, c.index, c.fraction);
        EXPECT_EQ(xOf(sample), c.x) << c.index << " at " << c.fraction;
        EXPECT_EQ(sample.transforms.at(kMarker).matrix,
                  buffer.samples[std::size_t(c.x)].transforms.at(kMarker).matrix);
    }
}

TYPED_TEST(BuffersSamplerBetween, HalfwayInterpolatesMatricesHeldByBothSamples) {
    auto buffer = threeSamples<TypeParam>();
    auto& later = buffer.samples[2];
    later.state = TmSampleState::kCopied;
    later.transforms[kLateMarker] = transform(5, 0.2);

    const auto sample = Sampler::at(buffer, 2, 0.5);

    EXPECT_TRUE(near(sample.transforms.at(kMarker).matrix, pose(1.5, 0.75)));
    // Only the first matrix is interpolated.
    EXPECT_EQ(sample.transforms.at(kMarker).previousMatrix,
              later.transforms.at(kMarker).previousMatrix);
    EXPECT_EQ(sample.transforms.at(kMarker).linearVelocity,
              later.transforms.at(kMarker).linearVelocity);
    EXPECT_EQ(sample.transforms.at(kLateMarker).matrix, pose(5, 0.2));
    EXPECT_EQ(sample.state, TmSampleState::kCopied);
    EXPECT_EQ(buffer.samples[2].transforms.at(kMarker).matrix, pose(2, 1.0));  // buffer untouched
}

TYPED_TEST(BuffersSamplerBetween, ClusterPiecesInterpolateUpToTheSmallerCount) {
    using Sample = typename TypeParam::SampleType;
    TypeParam buffer;
    buffer.samples.push_back(numbered<Sample>(0));
    buffer.samples.push_back(numbered<Sample>(1, 4));
    buffer.samples.push_back(numbered<Sample>(2, 5));

    const auto sample = Sampler::at(buffer, 2, 0.25);

    const auto& pieces = sample.clusterTransforms.at(kCluster);
    ASSERT_EQ(pieces.transforms.size(), 5u);
    // A quarter of the way from (1 + p, 0.1 rad) to (2 + p, 0.2 rad).
    for (std::size_t p = 0; p != 4; ++p)
        EXPECT_TRUE(near(pieces.transforms[p].matrix, pose(1.25 + double(p), 0.125)))
            << "piece " << p;
    EXPECT_EQ(pieces.transforms[4].matrix, pose(6, 0.2));
    EXPECT_EQ(pieces.brokenConstraints, std::vector<bool>(3, false));  // the later sample's
}

// The blend holds its ends: below 0 the earlier pose, above 1 the later one.
TYPED_TEST(BuffersSamplerBetween, FractionsOutsideTheUnitRangeStillGoThroughTheBlend) {
    const auto buffer = threeSamples<TypeParam>();
    for (const auto& [fraction, x, angle] : {std::tuple{-0.5, 1.0, 0.5}, {1.5, 2.0, 1.0}})
        EXPECT_EQ(Sampler::at(buffer, 2, fraction).transforms.at(kMarker).matrix, pose(x, angle))
            << "fraction " << fraction;
}

TEST(BuffersSamplerScratch, ReadsWholeSamplesInPlaceAndBlendsIntoTheScratchStorage) {
    auto buffer = threeSamples<TmAnimationBufferComponent>();
    buffer.samples[2].rigids[kMarker].friction = 0.25f;
    TmAnimationSample scratch;
    struct Case {
        unsigned long index;
        double fraction;
        std::size_t sample;
    };
    for (const Case c : {Case{2, 1.0, 2}, {2, 0.0, 1}, {0, 0.5, 0}, {100, 0.5, 2}})
        EXPECT_EQ(&Sampler::at(buffer, c.index, c.fraction, scratch), &buffer.samples[c.sample])
            << c.index << " at " << c.fraction;

    const TmTransformComponent* storage = nullptr;
    for (const double fraction : {0.5, 0.25}) {
        SCOPED_TRACE(fraction);
        const TmAnimationSample& blended = Sampler::at(buffer, 2, fraction, scratch);
        ASSERT_EQ(&blended, &scratch);
        const TmAnimationSample copy = Sampler::at(buffer, 2, fraction);
        EXPECT_EQ(blended.transforms.at(kMarker).matrix, copy.transforms.at(kMarker).matrix);
        EXPECT_EQ(blended.clusterTransforms.at(kCluster).transforms[3].matrix,
                  copy.clusterTransforms.at(kCluster).transforms[3].matrix);
        EXPECT_EQ(blended.rigids.at(kMarker).friction, 0.25f) << "the later sample's";
        // The second blend writes over the first one's storage.
        if (storage) {
            EXPECT_EQ(&blended.transforms.begin()->second, storage);
        }
        storage = &blended.transforms.begin()->second;
    }
    // Storage a copy shares is not written over: the copy keeps its values.
    const TmAnimationSample kept = scratch;
    const Math::Matrix4d quarter = kept.transforms.at(kMarker).matrix;
    (void)Sampler::at(buffer, 2, 0.75, scratch);
    EXPECT_EQ(kept.transforms.at(kMarker).matrix, quarter);
    EXPECT_TRUE(near(scratch.transforms.at(kMarker).matrix, pose(1.75, 0.875)));
    EXPECT_EQ(buffer.samples[2].transforms.at(kMarker).matrix, pose(2, 1.0));  // buffer untouched
}

TEST(BuffersSamplerInsert, MovesTheSampleInLikeTheBuffersInsert) {
    TmSimulationBufferComponent buffer;
    auto sample = numbered<TmSimulationSample>(4);
    sample.state = TmSampleState::kInactive;
    EXPECT_EQ(Sampler::insert(buffer, std::move(sample), 3), TmStatus::kSuccess);
    ASSERT_EQ(buffer.size(), 4u);
    for (int i = 0; i != 3; ++i) EXPECT_EQ(buffer.samples[i].state, TmSampleState::kCopied);
    EXPECT_EQ(buffer.samples[3].state, TmSampleState::kActive);
    for (const auto& stored : buffer.samples) EXPECT_EQ(xOf(stored), 4.0);

    EXPECT_EQ(TmStatus::kSuccess, Sampler::insert(buffer, numbered<TmSimulationSample>(9), 1));
    EXPECT_EQ(buffer.size(), 4u);
    EXPECT_EQ(xOf(buffer.samples[1]), 9.0);
    EXPECT_EQ(buffer.samples[1].state, TmSampleState::kActive);
    EXPECT_EQ(buffer.currentIndex, 0u);
}

// A buffer of n samples in state kActive, sample i at x = i.
TmOutputBufferComponent activeBuffer(int n, std::uint64_t touched) {
    TmOutputBufferComponent buffer;
    for (int i = 0; i != n; ++i) buffer.samples.push_back(numbered<TmOutputSample>(i));
    buffer.touchedIndex = touched;
    buffer.currentIndex = touched;
    return buffer;
}

std::vector<TmSampleState> states(const TmOutputBufferComponent& buffer) {
    std::vector<TmSampleState> result;
    for (const auto& sample : buffer.samples) result.push_back(sample.state);
    return result;
}

constexpr TmSampleState A = TmSampleState::kActive;
constexpr TmSampleState C = TmSampleState::kCopied;
constexpr TmSampleState I = TmSampleState::kInactive;

TEST(BuffersSamplerTouch, ForwardFillsTheSkippedSamplesWithCopiesOfTheTouchedOne) {
    auto buffer = activeBuffer(11, 3);
    EXPECT_EQ(Sampler::touch(buffer, 10), TmStatus::kSuccess);
    EXPECT_EQ(states(buffer), (std::vector{A, A, A, A, C, C, C, C, C, C, A}));
    for (int i = 4; i != 10; ++i) EXPECT_EQ(xOf(buffer.samples[i]), 3.0) << i;
    EXPECT_EQ(xOf(buffer.samples[10]), 10.0);  // left for the next step to write
    EXPECT_EQ(buffer.currentIndex, 10u);
    EXPECT_EQ(buffer.touchedIndex, 10u);

    EXPECT_EQ(Sampler::touch(buffer, 2), TmStatus::kSuccess);
    EXPECT_EQ(states(buffer), (std::vector{A, A, A, I, I, I, I, I, I, I, I}));
    EXPECT_EQ(xOf(buffer.samples[5]), 3.0);  // contents stay
    EXPECT_EQ(buffer.currentIndex, 2u);
    EXPECT_EQ(buffer.touchedIndex, 2u);
}

TEST(BuffersSamplerTouch, OneStepOrNoneOnlyMovesTheCursors) {
    for (unsigned long index : {3ul, 4ul}) {
        auto buffer = activeBuffer(6, 3);
        buffer.currentIndex = 0;
        EXPECT_EQ(TmStatus::kSuccess, Sampler::touch(buffer, index));
        EXPECT_EQ(states(buffer), std::vector<TmSampleState>(6, A)) << index;
        EXPECT_EQ(buffer.currentIndex, index);
        EXPECT_EQ(buffer.touchedIndex, index);
    }
}

TEST(BuffersSamplerTouch, TargetIsClampedToTheLastSample) {
    auto buffer = activeBuffer(4, 0);
    EXPECT_EQ(TmStatus::kSuccess, Sampler::touch(buffer, 1'000'000));
    EXPECT_EQ(states(buffer), (std::vector{A, C, C, A}));
    EXPECT_EQ(buffer.touchedIndex, 3u);
    EXPECT_EQ(buffer.currentIndex, 3u);
}

TEST(BuffersSamplerTouch, StaleTouchedIndexBeyondTheBufferMovesBack) {
    for (std::uint64_t stale : {std::uint64_t{20}, ~std::uint64_t{0}}) {
        auto buffer = activeBuffer(4, stale);
        EXPECT_EQ(Sampler::touch(buffer, 1), TmStatus::kSuccess);
        EXPECT_EQ(states(buffer), (std::vector{A, A, I, I}));
        EXPECT_EQ(buffer.touchedIndex, 1u);
    }
}

TEST(BuffersSamplerTouch, EmptyBufferFailsAndChangesNothing) {
    TmSimulationBufferComponent buffer;
    buffer.touchedIndex = 2;
    buffer.currentIndex = 5;
    EXPECT_EQ(Sampler::touch(buffer, 1), TmStatus::kFailure);
    EXPECT_EQ(buffer.touchedIndex, 2u);
    EXPECT_EQ(buffer.currentIndex, 5u);
}

}  // namespace
