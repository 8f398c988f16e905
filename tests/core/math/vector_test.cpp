#include <gtest/gtest.h>

#include <numbers>

#include "core/math/vector.h"
#include "tests/core/math/math_test_util.h"

namespace {

using namespace Tumbra::Math;
using Tumbra::Math::Testing::near;

constexpr double kPi = std::numbers::pi;

TEST(MathVector, AngleClampsAndDoesNotNormalise) {
    struct Case {
        Vector3d a, b;
        double angle;
    };
    const Case cases[] = {
        {{1, 0, 0}, {2, 0, 0}, 0.0},
        {{1, 0, 0}, {0.5, 0.5, 0}, kPi / 3},
        {{1, 0, 0}, {-3, 0, 0}, kPi},
        {{1, 0, 0}, {0, 1, 0}, kPi / 2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(angle(c.a, c.b), c.angle, 1e-15);
    }
}

TEST(MathVector, TolerancesAreStrict) {
    EXPECT_TRUE(isEqual(Vector3d(1, 2, 3), Vector3d(1.05, 2, 3), 0.1));
    EXPECT_FALSE(isEqual(Vector3d(1, 2, 3), Vector3d(1.5, 2, 3), 0.5));
    EXPECT_TRUE(isZero(Vector3d(0.01, -0.01, 0), 0.1));
    EXPECT_FALSE(isZero(Vector3d(0, 0, -0.1), 0.1));
    EXPECT_FALSE(isZero(0.25, 0.25));
    EXPECT_TRUE(isZero(-0.2, 0.25));
    EXPECT_TRUE(isEqual(Vector2i(1, 2), Vector2i(1, 2)));
    EXPECT_FALSE(isEqual(Vector2i(1, 2), Vector2i(1, 3)));
}

TEST(MathVector, SignTests) {
    EXPECT_TRUE(anyLessThanZero(Vector3d(1, -1e-300, 1)));
    EXPECT_FALSE(anyLessThanZero(Vector3d(0, 0, 0)));
    EXPECT_TRUE(greaterThanZero(Vector3d(-1, -1, 1e-300)));
    EXPECT_FALSE(greaterThanZero(Vector3d(0, -1, 0)));
    EXPECT_TRUE(greaterThanZero(Vector3f(-1, 0.5f, -1)));
    EXPECT_FALSE(greaterThanZero(Vector3f(0, 0, 0)));
    EXPECT_EQ(minimum(Vector3f(1, 5, -2), Vector3f(3, 2, -1)), Vector3f(1, 2, -2));
    EXPECT_EQ(maximum(Vector3f(1, 5, -2), Vector3f(3, 2, -1)), Vector3f(3, 5, -1));
}

TEST(MathVector, LengthsAndDistances) {
    EXPECT_TRUE(near(normalise(Vector3d(0, 3, 4)), {0, 0.6, 0.8}));
    EXPECT_EQ(distance(Vector3d(1, 1, 1), Vector3d(1, 4, 5)), 5.0);
    EXPECT_EQ(distance(Vector2d(1, 1), Vector2d(4, 5)), 5.0);
    for (const Vector3d& v : {Vector3d(1, 0, 0), Vector3d(0, 0, 3), Vector3d(1, 2, 3)}) {
        const Vector3d p = anyPerpendicular(v);
        EXPECT_NEAR(Tumbra::Math::dot(p, v), 0.0, 1e-15);
        EXPECT_NEAR(Tumbra::Math::length(p), 1.0, 1e-15);
    }
}

TEST(MathVector, DegreesAndRadians) {
    EXPECT_EQ(degreesToRadians(180.0), kPi);
    EXPECT_EQ(radiansToDegrees(kPi), 180.0);
    EXPECT_FLOAT_EQ(degreesToRadians(90.0f), std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(degreesToRadians(90), std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(radiansToDegrees(std::numbers::pi_v<float>), 180.0f);
}

TEST(MathVector, FuzzyEqualityIsRelative) {
    EXPECT_TRUE(fuzzyEqual(1e10, 1e10 + 1e-5));
    EXPECT_FALSE(fuzzyEqual(1.0, 1.0 + 1e-12));
    EXPECT_TRUE(fuzzyEqual(0.0, 1e-15));
    EXPECT_FALSE(fuzzyEqual(0.0, 1e-13));
}

TEST(MathAngle, StrongRadianType) {
    const Radd a(1.5);
    EXPECT_EQ(static_cast<double>(a + Radd(0.5)), 2.0);
    EXPECT_EQ((a * 2.0).value(), 3.0);
    EXPECT_EQ((2.0 * a).value(), 3.0);
    EXPECT_EQ(a / Radd(0.5), 3.0);
    EXPECT_LT(Radd(1.0), a);
    EXPECT_EQ(-a, Radd(-1.5));
    static_assert(!std::is_convertible_v<double, Radd>, "no implicit angle from a number");
    static_assert(!std::is_convertible_v<Radd, double>, "no implicit number from an angle");
}

}  // namespace
