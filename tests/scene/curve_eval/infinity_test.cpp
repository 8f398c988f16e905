#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "test_curve.h"

using namespace CurveEvalTest;

namespace {

// A linear ramp from (0, 0) to (1, 1).
TestCurve ramp(InfinityType pre, InfinityType post) {
    TestCurve curve;
    curve.add(0.0, 0.0).add(1.0, 1.0);
    curve.pre = pre;
    curve.post = post;
    return curve;
}

struct InfinityCase {
    InfinityType type;
    double t;
    double expected;  ///< by hand, from the ramp's value t inside [0, 1]
};

}  // namespace

TEST(CurveEvalInfinity, RampBeyondBothEnds) {
    const InfinityCase cases[] = {
        {InfinityType::kConstant, -5.0, 0.0},
        {InfinityType::kConstant, 5.0, 1.0},
        {InfinityType::kLinear, -3.0, -3.0},
        {InfinityType::kLinear, 5.5, 5.5},
        {InfinityType::kCycle, -0.25, 0.75},
        {InfinityType::kCycle, 1.25, 0.25},
        {InfinityType::kCycle, 7.5, 0.5},
        {InfinityType::kCycle, 2.0, 0.0},
        {InfinityType::kCycleRelative, -0.25, -0.25},
        {InfinityType::kCycleRelative, -7.5, -7.5},
        {InfinityType::kCycleRelative, 1.25, 1.25},
        {InfinityType::kCycleRelative, 3.5, 3.5},
        {InfinityType::kOscillate, -0.25, 0.25},
        {InfinityType::kOscillate, -1.25, 0.75},
        {InfinityType::kOscillate, 1.25, 0.75},
        {InfinityType::kOscillate, 2.25, 0.25},
        {InfinityType::kOscillate, 3.0, 1.0},
    };
    for (const InfinityCase& c : cases) {
        const TestCurve curve = ramp(c.type, c.type);
        EXPECT_NEAR(curve(c.t), c.expected, 1e-12) << static_cast<int>(c.type) << " at " << c.t;
    }
}

TEST(CurveEvalInfinity, SidesAreIndependentAndRepeatTheWholeShape) {
    TestCurve curve;
    curve.add(0.0, 0.0).add(1.0, 2.0).add(2.0, 1.0);
    curve.pre = InfinityType::kConstant;
    curve.post = InfinityType::kCycleRelative;
    EXPECT_EQ(curve(-10.0), 0.0);
    EXPECT_NEAR(curve(2.5), 2.0, 1e-12);  // 1 at 0.5, plus one rise of 1
    EXPECT_NEAR(curve(5.0), 4.0, 1e-12);  // 2 at 1.0, plus two rises
    EXPECT_NEAR(curve(6.0), 3.0, 1e-12);  // the second repetition ends at 1 + 2

    // Linear infinity follows the end key's outer tangent.
    TestCurve flatEnds;
    flatEnds.add(0.0, 1.0, TangentType::kFlat)
        .add(1.0, 2.0, {TangentType::kFixed, 1.0f, 3.0f}, {TangentType::kFixed, 2.0f, -1.0f});
    flatEnds.pre = InfinityType::kLinear;
    flatEnds.post = InfinityType::kLinear;
    EXPECT_EQ(flatEnds(-4.0), 1.0);
    EXPECT_NEAR(flatEnds(5.0), 2.0 - 0.5 * 4.0, 1e-12);
}

TEST(CurveEvalInfinity, DegenerateCurvesGiveDocumentedValues) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const InfinityType types[] = {InfinityType::kConstant, InfinityType::kLinear,
                                  InfinityType::kCycle, InfinityType::kCycleRelative,
                                  InfinityType::kOscillate};
    for (InfinityType type : types) {
        // No key: 0 everywhere.
        TestCurve empty;
        empty.pre = empty.post = type;
        for (double t : {-inf, -1e9, 0.0, 1e9, inf}) EXPECT_EQ(empty(t), 0.0);

        // One key: its value everywhere, linear infinity included.
        TestCurve single;
        single.add(3.0, -2.0);
        single.pre = single.post = type;
        for (double t : {-inf, -1e9, 3.0, 1e9, inf}) EXPECT_EQ(single(t), -2.0);

        // Keys sharing one time: the first of them at that time, the ends
        // outside; a repetition of no length holds the end.
        TestCurve together;
        together.add(1.0, 1.0).add(1.0, 3.0);
        together.pre = together.post = type;
        EXPECT_EQ(together(1.0), 1.0);
        if (type != InfinityType::kLinear) {
            EXPECT_EQ(together(0.0), 1.0);
            EXPECT_EQ(together(2.0), 3.0);
        }

        // Far away: finite; an infinite time holds the end key.
        const TestCurve far = ramp(type, type);
        for (double t : {-1e12, 1e12, -1e300, 1e300})
            EXPECT_TRUE(std::isfinite(far(t))) << static_cast<int>(type) << " at " << t;
        EXPECT_EQ(far(-inf), 0.0);
        EXPECT_EQ(far(inf), 1.0);
        EXPECT_TRUE(std::isnan(far(std::nan(""))));
    }
    EXPECT_EQ(ramp(InfinityType::kCycle, InfinityType::kCycle)(1e12 + 0.5), 0.5);
    EXPECT_EQ(ramp(InfinityType::kOscillate, InfinityType::kOscillate)(-1e12 - 0.25), 0.25);
    EXPECT_EQ(ramp(InfinityType::kLinear, InfinityType::kLinear)(1e12), 1e12);
}

TEST(CurveEvalInfinity, KeysSharingATimeSplitTheCurve) {
    TestCurve curve;
    curve.add(0.0, 0.0).add(1.0, 1.0).add(1.0, 5.0).add(2.0, 5.0, TangentType::kSmooth);
    EXPECT_EQ(curve(0.5), 0.5);
    EXPECT_EQ(curve(1.0), 1.0);
    EXPECT_TRUE(std::isfinite(curve(1.5)));
    EXPECT_NEAR(curve(1.0 + 1e-9), 5.0, 1e-6);
}
