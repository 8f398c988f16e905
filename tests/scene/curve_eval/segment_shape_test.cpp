#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_curve.h"

using namespace CurveEvalTest;

namespace {

const Tangent kFlat{TangentType::kFlat, 0.0f, 0.0f};
const Tangent kLinear{TangentType::kLinear, 0.0f, 0.0f};

Tangent fixed(float x, float y) {
    return {TangentType::kFixed, x, y};
}

struct ShapeCase {
    std::string name;
    TestCurve curve;
    double t;
    double expected;  ///< worked out by hand
};

TestCurve twoKeys(Tangent out, Tangent in, double v1 = 1.0) {
    TestCurve curve;
    curve.add(0.0, 0.0, kLinear, out).add(1.0, v1, in, kLinear);
    return curve;
}

}  // namespace

// Values of single segments, each worked out by hand from the cubic with the
// slopes that the tangent types name (s is the fraction of the segment).
TEST(CurveEvalSegment, ShapesMatchHandWorkedValues) {
    TestCurve smooth;
    smooth.add(0.0, 0.0, TangentType::kSmooth)
        .add(1.0, 1.0, TangentType::kSmooth)
        .add(2.0, 0.0, TangentType::kSmooth);
    const ShapeCase cases[] = {
        // Flat on both sides: 3s^2 - 2s^3.
        {"flat smoothstep s=0.25", twoKeys(kFlat, kFlat), 0.25, 0.15625},
        {"flat smoothstep s=0.5", twoKeys(kFlat, kFlat), 0.5, 0.5},
        {"flat smoothstep s=0.75", twoKeys(kFlat, kFlat), 0.75, 0.84375},
        // Slopes 2 and -2 at the ends of a segment from 0 to 0: 2s(1 - s).
        {"fixed arch s=0.25", twoKeys(fixed(1.0f, 2.0f), fixed(1.0f, -2.0f), 0.0), 0.25, 0.375},
        {"fixed arch s=0.5", twoKeys(fixed(0.5f, 1.0f), fixed(2.0f, -4.0f), 0.0), 0.5, 0.5},
        // Linear leaving (slope 1), flat arriving: s + s^2 - s^3.
        {"linear into flat s=0.5", twoKeys(kLinear, kFlat), 0.5, 0.625},
        // The middle key of 0, 1, 0 has the spline slope 0; the first key's
        // slope is the secant 1: as the line above.
        {"smooth rise s=0.5", smooth, 0.5, 0.625},
        {"smooth fall s=0.5", smooth, 1.5, 0.625},
        {"step holds", twoKeys({TangentType::kStep, 0.0f, 0.0f}, kLinear), 0.999, 0.0},
        {"step next jumps", twoKeys({TangentType::kStepNext, 0.0f, 0.0f}, kLinear), 0.001, 1.0},
        // A fixed tangent without length has no direction: flat.
        {"fixed of zero length", twoKeys(fixed(0.0f, 5.0f), kFlat), 0.5, 0.5},
        // A type the evaluator does not know is a spline (secant 1 here).
        {"unknown type",
         twoKeys({static_cast<TangentType>(11), 0.0f, 0.0f}, {TangentType::kSmooth, 0.0f, 0.0f}),
         0.5, 0.5},
    };
    for (const ShapeCase& c : cases) EXPECT_NEAR(c.curve(c.t), c.expected, 1e-12) << c.name;
}

TEST(CurveEvalSegment, LinearAndStepKeysAreExact) {
    TestCurve linear;
    linear.add(10.0, 2.0).add(14.0, 4.0).add(15.0, -1.0);
    EXPECT_EQ(linear(10.0), 2.0);
    EXPECT_EQ(linear(11.0), 2.5);
    EXPECT_EQ(linear(13.0), 3.5);
    EXPECT_EQ(linear(14.0), 4.0);
    EXPECT_EQ(linear(14.5), 1.5);
    EXPECT_EQ(linear(15.0), -1.0);

    TestCurve step;
    step.add(0.0, 3.0, TangentType::kStep)
        .add(2.0, 7.0, TangentType::kStep)
        .add(3.0, 1.0, TangentType::kStep);
    EXPECT_EQ(step(0.0), 3.0);
    EXPECT_EQ(step(1.999999), 3.0);
    EXPECT_EQ(step(2.0), 7.0);
    EXPECT_EQ(step(2.5), 7.0);
    EXPECT_EQ(step(3.0), 1.0);

    TestCurve stepNext;
    stepNext.add(0.0, 3.0, TangentType::kStepNext).add(2.0, 7.0, TangentType::kStepNext);
    EXPECT_EQ(stepNext(0.0), 3.0);
    EXPECT_EQ(stepNext(1e-9), 7.0);

    // The key's own switch makes the segment after it a line whatever its tangents.
    TestCurve switched;
    switched.add(0.0, 0.0, TangentType::kFlat).add(4.0, 8.0, TangentType::kFlat);
    switched.keys[0].linearInterpolation = true;
    EXPECT_EQ(switched(1.0), 2.0);
}

// On a weighted curve a fixed tangent's length counts: the segment is a
// Bezier in (time, value) with handles (x, y) / 3.
TEST(CurveEvalSegment, WeightedTangentsFollowTheBezierHandles) {
    // Handles at a third of the way along the line make the line itself.
    TestCurve line = twoKeys(fixed(3.0f, 3.0f), fixed(3.0f, 3.0f));
    line.keys[1].time = 3.0;
    line.keys[1].value = 3.0;
    line.weighted = true;
    for (double t : {0.3, 1.2, 2.9}) EXPECT_NEAR(line(t), t, 1e-12);

    // A long flat handle at the start: compare with the Bezier traced point
    // by point, P0 (0, 0), P1 (1, 0) (the handle of length 2 stops at the
    // segment's end), P2 (2/3, 1), P3 (1, 1).
    TestCurve held = twoKeys(fixed(6.0f, 0.0f), fixed(1.0f, 0.0f));
    held.weighted = true;
    const auto bezier = [](double s, double p1, double p2, double p3) {
        return 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s * p3;
    };
    for (int i = 1; i < 20; ++i) {
        const double s = i / 20.0;
        EXPECT_NEAR(held(bezier(s, 1.0, 2.0 / 3.0, 1.0)), bezier(s, 0.0, 1.0, 1.0), 1e-9) << s;
    }
    held.weighted = false;
    EXPECT_NEAR(held(0.5), 0.5, 1e-12);

    // Tangent types other than fixed have no length: weighted or not, the same.
    TestCurve flat = twoKeys(kFlat, kFlat);
    flat.weighted = true;
    EXPECT_NEAR(flat(0.25), 0.15625, 1e-12);
}

namespace {

TestCurve wavyCurve(TangentType type) {
    TestCurve curve;
    curve.add(0.0, 0.0, type)
        .add(0.5, 2.0, type)
        .add(2.0, -1.0, type)
        .add(2.2, 3.0, type)
        .add(5.0, 3.0, type);
    return curve;
}

double derivative(const TestCurve& curve, double t, double h) {
    return (curve(t + h) - curve(t)) / h;
}

}  // namespace

// Every type passes through its keys; those with one slope on both sides of
// a key are also smooth there.
TEST(CurveEvalSegment, ContinuousAtKeys) {
    const TangentType types[] = {TangentType::kLinear,  TangentType::kFlat,    TangentType::kSmooth,
                                 TangentType::kClamped, TangentType::kPlateau, TangentType::kAuto};
    for (TangentType type : types) {
        const TestCurve curve = wavyCurve(type);
        for (const Keyframe& key : curve.keys) {
            EXPECT_NEAR(curve(key.time - 1e-9), key.value, 1e-7)
                << static_cast<int>(type) << " at " << key.time;
            EXPECT_NEAR(curve(key.time + 1e-9), key.value, 1e-7)
                << static_cast<int>(type) << " at " << key.time;
            if (type == TangentType::kLinear || key.index == 0 || key.index == 4) continue;
            EXPECT_NEAR(derivative(curve, key.time, -1e-8), derivative(curve, key.time, 1e-8), 1e-4)
                << static_cast<int>(type) << " at " << key.time;
        }
    }
}

namespace {

// Rising keys with uneven gaps, a steep jump and a flat stretch: a plain
// spline overshoots here.
TestCurve risingCurve(TangentType type) {
    TestCurve curve;
    const double keys[][2] = {{0, 0}, {1, 0.1}, {1.2, 5}, {5, 5.2}, {6, 10}, {6.1, 10}, {9, 11}};
    for (const auto& key : keys) curve.add(key[0], key[1], type);
    return curve;
}

bool monotoneWithinKeys(const TestCurve& curve) {
    for (std::size_t i = 0; i + 1 < curve.keys.size(); ++i) {
        const Keyframe& a = curve.keys[i];
        const Keyframe& b = curve.keys[i + 1];
        double previous = a.value;
        for (int j = 1; j <= 200; ++j) {
            const double value = curve(a.time + (b.time - a.time) * j / 200.0);
            if (value < previous - 1e-12 || value > b.value + 1e-12) return false;
            previous = value;
        }
    }
    return true;
}

}  // namespace

TEST(CurveEvalSegment, ShapePreservingTypesStayMonotone) {
    EXPECT_FALSE(monotoneWithinKeys(risingCurve(TangentType::kSmooth)));
    for (TangentType type : {TangentType::kClamped, TangentType::kPlateau, TangentType::kAuto})
        EXPECT_TRUE(monotoneWithinKeys(risingCurve(type))) << static_cast<int>(type);

    // At a key between a rise and a fall they are flat, so nothing overshoots it.
    for (TangentType type : {TangentType::kClamped, TangentType::kPlateau, TangentType::kAuto}) {
        TestCurve peak;
        peak.add(0.0, 0.0, type).add(1.0, 1.0, type).add(1.1, 0.0, type);
        for (double t = 0.0; t <= 1.1; t += 0.01)
            EXPECT_LE(peak(t), 1.0 + 1e-12) << static_cast<int>(type);
    }
}

// What sets the end types apart: clamped leaves the first and last key along
// the secant, plateau and auto leave them flat.
TEST(CurveEvalSegment, EndKeysOfShapePreservingTypes) {
    TestCurve clamped = twoKeys({TangentType::kClamped, 0, 0}, {TangentType::kClamped, 0, 0});
    TestCurve plateau = twoKeys({TangentType::kPlateau, 0, 0}, {TangentType::kPlateau, 0, 0});
    TestCurve automatic = twoKeys({TangentType::kAuto, 0, 0}, {TangentType::kAuto, 0, 0});
    EXPECT_NEAR(clamped(0.25), 0.25, 1e-12);
    EXPECT_NEAR(plateau(0.25), 0.15625, 1e-12);
    EXPECT_NEAR(automatic(0.25), 0.15625, 1e-12);
}
