#include "core/math/interpolation.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/math/rotation.h"
#include "core/math/transform.h"
#include "core/math/vector.h"
#include "tests/core/math/math_test_util.h"

namespace {

using namespace Tumbra::Math;
using Tumbra::Math::Testing::finite;
using Tumbra::Math::Testing::near;
using Tumbra::Math::Testing::sameRotation;

constexpr double kPi = std::numbers::pi;

Matrix4d trs(const Vector3d& t, const TmEulerRotation& r, const Vector3d& s) {
    return translationMatrix(t) * toMatrix(r) * scalingMatrix(s);
}

TEST(MathInterpolation, EndsAreExactScaleIncluded) {
    const Matrix4d a = trs({1, 2, 3}, {0.1, 0.2, 0.3}, {2, 2, 2});
    const Matrix4d b = trs({-1, 0, 5}, {1, -0.5, 2}, {0.5, 3, 1});
    for (const double t : {0.0, -0.5}) {
        EXPECT_EQ(interpolateMatrix(a, b, t), a);
    }
    for (const double t : {1.0, 1.5}) {
        EXPECT_EQ(interpolateMatrix(a, b, t), b);
    }
}

TEST(MathInterpolation, BetweenIsRigidAlongTheShorterArc) {
    const Matrix4d a = trs({0, 0, 0}, {0, 0, 0}, {2, 2, 2});
    const Matrix4d b = trs({2, 4, 6}, {0, 0, kPi / 2}, {3, 3, 3});
    const Matrix4d half = interpolateMatrix(a, b, 0.5);
    EXPECT_TRUE(near(scaleFromMatrix(half), {1, 1, 1}));
    EXPECT_TRUE(near(half, trs({1, 2, 3}, {0, 0, kPi / 4}, {1, 1, 1})));
    EXPECT_EQ(Vector4d(half[0][3], half[1][3], half[2][3], half[3][3]), Vector4d(0, 0, 0, 1));

    // 350 degrees about Z is -10: the blend goes through -5, not 175.
    const Matrix4d c = trs({0, 0, 0}, {0, 0, degreesToRadians(350.0)}, {1, 1, 1});
    EXPECT_TRUE(near(interpolateMatrix(Matrix4d(1.0), c, 0.5),
                     trs({0, 0, 0}, {0, 0, degreesToRadians(-5.0)}, {1, 1, 1})));
}

// At t the translation has gone the fraction t of the way and the turn t
// quarter turns; t away from 1/2 tells a blend from its reverse.
TEST(MathInterpolation, TranslationAndTurnGoTheFractionTOfTheWay) {
    const Matrix4d a = trs({1, -1, 0.5}, {0, 0, 0}, {1, 1, 1});
    const Matrix4d b = trs({3, 3, -5.5}, {0, 0, kPi / 2}, {1, 1, 1});
    for (const double t : {0.1, 0.25, 0.75, 0.9}) {
        const Matrix4d expected =
            trs({1 + 2 * t, -1 + 4 * t, 0.5 - 6 * t}, {0, 0, t * kPi / 2}, {1, 1, 1});
        EXPECT_TRUE(near(interpolateMatrix(a, b, t), expected)) << "t = " << t;
    }
}

TEST(MathInterpolation, MirroredAndDegenerateInputGiveARotation) {
    const Matrix4d mirrored = trs({0, 0, 0}, {0.3, 0, 0}, {-1, 1, 1});
    const Matrix4d flat = trs({0, 0, 0}, {0.3, 0, 0}, {0, 1, 1});
    Matrix4d skew(1.0);
    skew[1] = Vector4d(1, 1, 0, 0);
    for (const Matrix4d& odd : {mirrored, flat, skew}) {
        const Matrix4d m = interpolateMatrix(odd, Matrix4d(1.0), 0.25);
        EXPECT_TRUE(finite(m));
        EXPECT_NEAR(Tumbra::Math::determinant(Matrix3d(m)), 1.0, 1e-12);
    }
}

TEST(MathInterpolation, SlerpTakesTheShorterArc) {
    const Quaterniond a = toQuaternion(TmEulerRotation{0, 0, 0.2});
    const Quaterniond b = -toQuaternion(TmEulerRotation{0, 0, 0.6});
    EXPECT_TRUE(
        sameRotation(slerpShortestPath(a, b, 0.5), toQuaternion(TmEulerRotation{0, 0, 0.4})));
    EXPECT_TRUE(sameRotation(slerpShortestPath(a, a, 0.3), a));
}

TEST(MathInterpolation, MedianSortsInPlace) {
    double odd[] = {5, 1, 3};
    EXPECT_EQ(computeMedian(odd, 3), 3);
    EXPECT_EQ(odd[0], 1);
    EXPECT_EQ(odd[2], 5);
    double even[] = {4, 1, 3, 2};
    EXPECT_EQ(computeMedian(even, 4), 2.5);
    double one[] = {7};
    EXPECT_EQ(computeMedian(one, 1), 7);
}

}  // namespace
