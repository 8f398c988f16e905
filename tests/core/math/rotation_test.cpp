#include "core/math/rotation.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "core/math/transform.h"
#include "tests/core/math/math_test_util.h"

namespace {

using namespace Tumbra::Math;
using Tumbra::Math::Testing::near;
using Tumbra::Math::Testing::sameRotation;

constexpr double kPi = std::numbers::pi;

TEST(MathRotation, QuaternionIsStoredXyzw) {
    const Quaterniond q = quaternion(0.1, 0.2, 0.3, 0.9);
    EXPECT_EQ(q.x, 0.1);
    EXPECT_EQ(q.y, 0.2);
    EXPECT_EQ(q.z, 0.3);
    EXPECT_EQ(q.w, 0.9);
}

TEST(MathRotation, EulerAppliesXThenYThenZ) {
    struct Case {
        TmEulerRotation e;
        Vector3d in, out;
    };
    const Case cases[] = {
        {{0, 0, kPi / 2}, {1, 0, 0}, {0, 1, 0}},
        {{kPi / 2, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, kPi / 2, 0}, {0, 0, 1}, {1, 0, 0}},
        // X first: (0, 1, 0) -> (0, 0, 1), then Y: -> (1, 0, 0).
        {{kPi / 2, kPi / 2, 0}, {0, 1, 0}, {1, 0, 0}},
        // Y first: (1, 0, 0) -> (0, 0, -1), then Z leaves it.
        {{0, kPi / 2, kPi / 2}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(transformVector(c.e, c.in), c.out));
        EXPECT_TRUE(near(transformVector(toMatrix(c.e), c.in), c.out));
    }
}

TEST(MathRotation, EulerRoundTripsWithinRanges) {
    const TmEulerRotation cases[] = {
        {0.4, -0.9, 1.3}, {0, 0, 0}, {-3.1, 1.5, 3.1}, {2.5, -1.2, -2.9}, {0.001, 0.002, -0.003},
    };
    for (const TmEulerRotation& e : cases) {
        EXPECT_TRUE(near(toEulerRotation(toQuaternion(e)), e, 1e-12));
    }
}

TEST(MathRotation, EulerOutsideRangesComesBackEquivalent) {
    struct Case {
        TmEulerRotation in, out;
    };
    const Case cases[] = {
        {{0.3, 2, 0.1}, {-2.8416, 1.1416, -3.0416}},
        {{0.3, -2, 0.1}, {0.3 - kPi, -(kPi - 2), 0.1 - kPi}},
    };
    for (const Case& c : cases) {
        const TmEulerRotation back = toEulerRotation(toQuaternion(c.in));
        EXPECT_TRUE(near(back, c.out, 1e-4));
        EXPECT_TRUE(sameRotation(toQuaternion(back), toQuaternion(c.in)));
    }
}

TEST(MathRotation, EulerAtThePolesIsFiniteAndEquivalent) {
    for (const double y : {kPi / 2, -kPi / 2, kPi / 2 - 1e-9, -kPi / 2 + 1e-10}) {
        const TmEulerRotation e{0.7, y, -0.4};
        const TmEulerRotation back = toEulerRotation(toQuaternion(e));
        EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
        EXPECT_TRUE(near(toMatrix(back), toMatrix(e), 1e-12));
    }
}

TEST(MathRotation, MatrixToQuaternionRoundTripsInEveryBranch) {
    std::vector<Quaterniond> rotations = {
        quaternion(0, 0, 0, 1),
        quaternion(1, 0, 0, 0),                                    // half turn about X
        quaternion(0, 1, 0, 0),                                    // about Y
        quaternion(0, 0, 1, 0),                                    // about Z
        Tumbra::Math::normalize(quaternion(1, 1, 0, 0)),           // half turn, two axes
        Tumbra::Math::normalize(quaternion(0.1, 0.2, 0.9, 0.05)),  // near a half turn
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> component(-1, 1);
    for (int i = 0; i != 200; ++i) {
        rotations.push_back(Tumbra::Math::normalize(quaternion(
            component(random), component(random), component(random), component(random))));
    }
    for (const Quaterniond& q : rotations) {
        const Matrix3d m = toMatrix3(q);
        const Quaterniond back = quaternionFromMatrix(m);
        EXPECT_TRUE(sameRotation(back, q, 1e-12));
        EXPECT_TRUE(near(toMatrix3(back), m, 1e-12));
    }
}

TEST(MathRotation, ToMatrixUsesTheQuaternionAsGiven) {
    // R(q) is not normalised first: a doubled quaternion scales the off-diagonal terms.
    const Quaterniond q = quaternion(0, 0, 2 * std::sin(0.25), 2 * std::cos(0.25));
    const Matrix4d m = toMatrix(q);
    EXPECT_DOUBLE_EQ(m[0][0], 1 - 2 * (q.z * q.z));
    EXPECT_DOUBLE_EQ(m[0][1], 2 * q.z * q.w);
    EXPECT_EQ(m[3], Vector4d(0, 0, 0, 1));
}

TEST(MathRotation, GramSchmidtMakesAnOrthonormalBasis) {
    const Matrix3d cases[] = {
        Matrix3d(Vector3d(2, 0, 0), Vector3d(1, 3, 0), Vector3d(1, 1, 5)),  // sheared
        Matrix3d(Vector3d(0, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)),  // zero column
        Matrix3d(Vector3d(1, 1, 0), Vector3d(2, 2, 0), Vector3d(0, 0, 1)),  // parallel columns
        Matrix3d(0.0),
    };
    for (const Matrix3d& m : cases) {
        const Matrix3d r = gramSchmidtOrthonormalize(m);
        EXPECT_TRUE(near(Tumbra::Math::transpose(r) * r, Matrix3d(1.0), 1e-12));
    }
    const Matrix3d sheared = gramSchmidtOrthonormalize(cases[0]);
    EXPECT_TRUE(near(sheared[0], Vector3d(1, 0, 0)));
    EXPECT_TRUE(near(sheared[1], Vector3d(0, 1, 0)));
}

TEST(MathRotation, RotationBetweenDirections) {
    const Vector3d x(1, 0, 0), y(0, 1, 0);
    EXPECT_TRUE(near(transformVector(rotation(x * 3.0, y * 0.5), x), y));
    EXPECT_EQ(rotation(x, x * 2.0), quaternion(0, 0, 0, 1));
    EXPECT_EQ(rotation(Vector3d(0.0), y), quaternion(0, 0, 0, 1));
    const Vector3d from = Tumbra::Math::normalize(Vector3d(1, 2, 3));
    const Quaterniond opposite = rotation(from, -from);
    EXPECT_TRUE(near(transformVector(opposite, from), -from));
}

TEST(MathRotation, TransformVectorByANonUnitQuaternionOnlyRotates) {
    const Quaterniond unit = toQuaternion(TmEulerRotation{0.3, -0.2, 1.1});
    const Vector3d v(1, 2, 3);
    EXPECT_TRUE(near(transformVector(unit * 3.0, v), transformVector(unit, v)));
    EXPECT_NEAR(Tumbra::Math::length(transformVector(unit * 3.0, v)), Tumbra::Math::length(v),
                1e-12);
}

}  // namespace
