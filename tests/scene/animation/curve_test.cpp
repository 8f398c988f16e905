#include <gtest/gtest.h>

#include <vector>

#include "scene/animation/curve.h"

namespace {

const Tumbra::CurveEval::Tangent kLinear{Tumbra::CurveEval::TangentType::kLinear, 0.0f, 0.0f};
const Tumbra::CurveEval::Tangent kStep{Tumbra::CurveEval::TangentType::kStep, 0.0f, 0.0f};

// Keys at the given times; the value of each is ten times its time.
TmCurve curveAt(const std::vector<double>& times, Tumbra::CurveEval::Tangent tangent = kLinear) {
    TmCurve curve;
    for (double t : times)
        EXPECT_EQ(TmStatus::kSuccess, curve.setKeyframe(t, 10.0 * t, tangent, tangent));
    return curve;
}

void expectOrdered(const TmCurve& curve) {
    const auto& keys = curve.keyframes();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].index, static_cast<int>(i));
        if (i > 0) {
            EXPECT_LT(keys[i - 1].time, keys[i].time);
        }
    }
}

}  // namespace

TEST(ClipCurve, SetKeyframeInsertsInOrderAndRenumbers) {
    TmCurve curve = curveAt({5.0, 1.0, 3.0, -2.0});
    ASSERT_EQ(curve.keyframeCount(), 4u);
    expectOrdered(curve);
    EXPECT_EQ(curve.keyframes()[0].time, -2.0);
    EXPECT_EQ(curve.keyframes()[3].time, 5.0);
    const Tumbra::CurveEval::Keyframe& fresh = curve.keyframes()[1];
    EXPECT_EQ(fresh.quaternionW, 1.0);
    EXPECT_FALSE(fresh.linearInterpolation);
    EXPECT_EQ(fresh.tanIn.type, Tumbra::CurveEval::TangentType::kLinear);
}

TEST(ClipCurve, SetKeyframeWithinToleranceChangesOnlyTheValue) {
    TmCurve curve;
    EXPECT_EQ(
        TmStatus::kSuccess,
        curve.setKeyframe(2.0, 1.0, kStep, {Tumbra::CurveEval::TangentType::kFixed, 1.0f, 2.0f}));
    EXPECT_EQ(curve.setKeyframe(2.0 + 0.9e-6, 7.0, kLinear, kLinear), TmStatus::kSuccess);
    ASSERT_EQ(curve.keyframeCount(), 1u);
    const Tumbra::CurveEval::Keyframe& key = curve.keyframes()[0];
    EXPECT_EQ(key.time, 2.0);
    EXPECT_EQ(key.value, 7.0);
    EXPECT_EQ(key.tanIn.type, Tumbra::CurveEval::TangentType::kStep);
    EXPECT_EQ(key.tanOut.type, Tumbra::CurveEval::TangentType::kFixed);
    EXPECT_EQ(key.tanOut.y, 2.0f);
}

// A key exactly one tolerance after another is a new key, and goes after it.
TEST(ClipCurve, KeyOneToleranceLaterStaysInOrder) {
    TmCurve curve = curveAt({0.0, 1.0});
    EXPECT_EQ(TmStatus::kSuccess, curve.setKeyframe(1e-6, 5.0, kLinear, kLinear));
    ASSERT_EQ(curve.keyframeCount(), 3u);
    expectOrdered(curve);
    EXPECT_EQ(curve.keyframes()[1].value, 5.0);
}

// Keys a tolerance or less apart, in the orders that once broke the sort: the
// keys end sorted, a whole tolerance apart, each time set has its key, and the
// count is that of the distinct times.
TEST(ClipCurve, KeysNearTheToleranceStaySortedAndApart) {
    struct Case {
        std::vector<double> times;
        std::size_t count;
    };
    const std::vector<Case> cases{
        {{0.0, 1e-6, 1e-6, 2e-6}, 3},
        {{0.0, 1e-6}, 2},
        {{1e-6, 0.0}, 2},
        {{2e-6, 1e-6, 0.0, 1e-6, 2e-6}, 3},
        {{0.0, 0.5e-6, 1e-6, 1.5e-6, 2e-6}, 3},
    };
    for (const Case& c : cases) {
        const TmCurve curve = curveAt(c.times);
        const auto& keys = curve.keyframes();
        SCOPED_TRACE(::testing::PrintToString(c.times));
        EXPECT_EQ(keys.size(), c.count);
        for (std::size_t i = 1; i < keys.size(); ++i)
            EXPECT_GE(keys[i].time - keys[i - 1].time, TmCurve::kTimeTolerance)
                << "keys " << i - 1 << " and " << i << " at " << keys[i - 1].time << " and "
                << keys[i].time;
        for (double t : c.times) EXPECT_GE(curve.indexAtTime(t), 0) << "no key at " << t;
    }
}

TEST(ClipCurve, IndexAtTimeAndRemoval) {
    TmCurve curve = curveAt({0.0, 1.0, 2.0, 3.0});
    EXPECT_EQ(curve.indexAtTime(2.0 + 0.5e-6), 2);
    EXPECT_EQ(curve.indexAtTime(2.0 + 2e-6), -1);
    EXPECT_EQ(curve.indexAtTime(-2e-6), -1);

    EXPECT_EQ(curve.removeKeyframe(-1), TmStatus::kIgnored);
    EXPECT_EQ(curve.removeKeyframe(static_cast<int>(curve.keyframeCount())), TmStatus::kIgnored);
    EXPECT_EQ(curve.removeKeyframe(1.5), TmStatus::kIgnored);
    EXPECT_EQ(curve.keyframeCount(), 4u);

    EXPECT_EQ(curve.removeKeyframe(1.0 - 0.5e-6), TmStatus::kSuccess);
    EXPECT_EQ(curve.removeKeyframe(0), TmStatus::kSuccess);
    ASSERT_EQ(curve.keyframeCount(), 2u);
    expectOrdered(curve);
    EXPECT_EQ(curve.keyframes()[0].time, 2.0);
    EXPECT_EQ(curve.indexAtTime(3.0), 1);

    TmCurve empty;
    EXPECT_EQ(empty.removeKeyframe(0), TmStatus::kIgnored);
    EXPECT_EQ(empty.removeKeyframe(0.0), TmStatus::kIgnored);
}

TEST(ClipCurve, KeyframeLookupByTime) {
    const TmCurve curve = curveAt({0.0, 1.0, 2.0, 4.0, 8.0});
    Tumbra::CurveEval::Keyframe key;
    const std::pair<double, double> cases[] = {{-100.0, 0.0}, {0.0, 0.0},  {0.5, 1.0},
                                               {1.0, 1.0},    {2.5, 4.0},  {7.999, 8.0},
                                               {8.0, 8.0},    {100.0, 8.0}};
    for (const auto& [t, expected] : cases) {
        ASSERT_TRUE(curve.keyframe(t, key));
        EXPECT_EQ(key.time, expected) << t;
    }
    // The guess from the spacing misses on uneven keys; the search still finds them.
    const TmCurve uneven = curveAt({0.0, 0.001, 0.002, 50.0, 99.0, 100.0});
    for (const auto& [t, expected] :
         {std::pair{0.0015, 0.002}, {1.0, 50.0}, {99.5, 100.0}, {49.0, 50.0}}) {
        ASSERT_TRUE(uneven.keyframe(t, key));
        EXPECT_EQ(key.time, expected) << t;
    }
    // Exact comparison: a time a hair after a key finds the next one.
    ASSERT_TRUE(curve.keyframe(1.0 + 1e-9, key));
    EXPECT_EQ(key.time, 2.0);

    EXPECT_TRUE(curve.first(key));
    EXPECT_EQ(key.time, 0.0);
    EXPECT_TRUE(curve.last(key));
    EXPECT_EQ(key.time, 8.0);
    EXPECT_TRUE(curve.keyframeAtIndex(3, key));
    EXPECT_EQ(key.time, 4.0);
    EXPECT_FALSE(curve.keyframeAtIndex(5, key));
    EXPECT_FALSE(curve.keyframeAtIndex(-1, key));
}

TEST(ClipCurve, EmptyAndSingleKeyCurves) {
    TmCurve curve;
    Tumbra::CurveEval::Keyframe key;
    double alpha = -1.0, previous = -1.0, next = -1.0;
    EXPECT_TRUE(curve.isStatic());
    EXPECT_FALSE(curve.keyframe(0.0, key));
    EXPECT_FALSE(curve.first(key));
    EXPECT_FALSE(curve.last(key));
    EXPECT_FALSE(curve.getClosestKeyframe(0.0, key));
    EXPECT_FALSE(curve.getKeyframeAtIndex(0, key));
    EXPECT_FALSE(curve.getSurroundingValues(0.0, alpha, previous, next));
    EXPECT_EQ(curve.offset(1.0), TmStatus::kIgnored);
    EXPECT_EQ(curve.evaluate(3.0), 0.0);

    EXPECT_EQ(TmStatus::kSuccess, curve.setKeyframe(2.0, 6.0, kLinear, kLinear));
    EXPECT_TRUE(curve.isStatic());
    EXPECT_EQ(curve.evaluate(-1e9), 6.0);
    EXPECT_EQ(curve.evaluate(1e9), 6.0);
    EXPECT_EQ(TmStatus::kSuccess, curve.setKeyframe(3.0, 6.0, kLinear, kLinear));
    EXPECT_FALSE(curve.isStatic());
}

TEST(ClipCurve, RoundedKeyQueries) {
    const TmCurve curve = curveAt({-12.5, 0.25, 12.5});
    Tumbra::CurveEval::Keyframe key;
    const std::pair<double, double> cases[] = {
        {-20.0, -13.0}, {0.0, 0.0}, {0.3, 13.0}, {12.5, 13.0}};
    for (const auto& [t, rounded] : cases) {
        ASSERT_TRUE(curve.getClosestKeyframe(t, key));
        EXPECT_EQ(key.time, rounded) << t;
    }
    ASSERT_TRUE(curve.getClosestKeyframe(12.0, key));
    EXPECT_EQ(key.value, 125.0);
    ASSERT_TRUE(curve.getKeyframeAtIndex(0, key));
    EXPECT_EQ(key.time, -13.0);
    EXPECT_EQ(key.index, 0);
    EXPECT_FALSE(curve.getKeyframeAtIndex(3, key));
    // The curve itself keeps its times.
    EXPECT_EQ(curve.keyframes()[2].time, 12.5);
}

TEST(ClipCurve, SurroundingValues) {
    const TmCurve curve = curveAt({1.0, 2.0, 4.0});
    struct Case {
        double t, alpha, previous, next;
    };
    const Case cases[] = {
        {0.0, 0.0, 10.0, 10.0}, {1.0, 0.0, 10.0, 10.0}, {1.5, 0.5, 10.0, 20.0},
        {3.0, 0.5, 20.0, 40.0}, {4.0, 1.0, 20.0, 40.0}, {9.0, 1.0, 20.0, 40.0},
    };
    for (const Case& c : cases) {
        double alpha = -1.0, previous = -1.0, next = -1.0;
        ASSERT_TRUE(curve.getSurroundingValues(c.t, alpha, previous, next));
        EXPECT_EQ(alpha, c.alpha) << c.t;
        EXPECT_EQ(previous, c.previous) << c.t;
        EXPECT_EQ(next, c.next) << c.t;
    }
}

TEST(ClipCurve, OffsetAndInterpolation) {
    TmCurve curve = curveAt({0.0, 1.0, 2.0});
    EXPECT_EQ(curve.offset(10.0), TmStatus::kSuccess);
    expectOrdered(curve);
    EXPECT_EQ(curve.keyframes()[0].time, 10.0);
    EXPECT_EQ(curve.indexAtTime(12.0), 2);
    EXPECT_EQ(curve.evaluate(10.5), 5.0);
    Tumbra::CurveEval::Keyframe key;
    ASSERT_TRUE(curve.keyframe(10.5, key));
    EXPECT_EQ(key.time, 11.0);

    const Tumbra::CurveEval::Tangent in{Tumbra::CurveEval::TangentType::kFixed, 1.0f, 3.0f};
    EXPECT_EQ(curve.setInterpolation(-1, in, kStep), TmStatus::kIgnored);
    EXPECT_EQ(curve.setInterpolation(3, in, kStep), TmStatus::kIgnored);
    EXPECT_EQ(curve.setInterpolation(1, in, kStep), TmStatus::kSuccess);
    EXPECT_EQ(curve.keyframes()[1].tanIn.type, Tumbra::CurveEval::TangentType::kFixed);
    EXPECT_EQ(curve.keyframes()[1].tanIn.y, 3.0f);
    EXPECT_EQ(curve.keyframes()[1].tanOut.type, Tumbra::CurveEval::TangentType::kStep);
    EXPECT_EQ(curve.evaluate(11.7), 10.0);
}

TEST(ClipCurve, EvaluatesLinearAndStepKeysExactly) {
    const TmCurve linear = curveAt({0.0, 2.0, 3.0});
    EXPECT_EQ(linear.evaluate(-5.0), 0.0);
    EXPECT_EQ(linear.evaluate(0.5), 5.0);
    EXPECT_EQ(linear.evaluate(2.0), 20.0);
    EXPECT_EQ(linear.evaluate(2.5), 25.0);
    EXPECT_EQ(linear.evaluate(50.0), 30.0);

    const TmCurve step = curveAt({0.0, 2.0, 3.0}, kStep);
    EXPECT_EQ(step.evaluate(1.999), 0.0);
    EXPECT_EQ(step.evaluate(2.0), 20.0);
    EXPECT_EQ(step.evaluate(2.999), 20.0);
    EXPECT_EQ(step.evaluate(3.0), 30.0);
}
