#include <gtest/gtest.h>

#include <numbers>

#include "core/math/bounding_box_math.h"
#include "core/math/intersection.h"
#include "core/math/reflection.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"
#include "tests/core/math/math_test_util.h"

namespace {

using namespace Tumbra::Math;
using Tumbra::Math::Testing::near;
using Tumbra::Math::Testing::sameRotation;

TEST(MathBoundingBox, ContainsIsStrict) {
    const TmBoundingBox box{{0, 0, 0}, {1, 2, 3}};
    EXPECT_TRUE(contains(box, {0.5, 1, 1.5}));
    EXPECT_FALSE(contains(box, {1, 1, 1}));  // on a face
    EXPECT_FALSE(contains(box, {0.5, 0, 1}));
    EXPECT_FALSE(contains(box, {0.5, 1, 4}));
}

TEST(MathBoundingBox, ExpandTransformCentroid) {
    TmBoundingBox box;
    expand(box, Vector3d(-1, 2, 0.5));
    EXPECT_TRUE(near(box.minPos, {-1, 0, 0}));
    EXPECT_TRUE(near(box.maxPos, {0, 2, 0.5}));
    expand(box, TmBoundingBox{{-3, 1, 0}, {4, 1, 1}});
    EXPECT_TRUE(near(box.minPos, {-3, 0, 0}));
    EXPECT_TRUE(near(box.maxPos, {4, 2, 1}));
    EXPECT_TRUE(near(centroid(box), {0.5, 1, 0.5}));

    // Only the two corners move: a half turn leaves minPos above maxPos.
    TmBoundingBox turned{{0, 0, 0}, {1, 1, 1}};
    transform(turned, toMatrix(TmEulerRotation{0, 0, std::numbers::pi}));
    EXPECT_TRUE(near(turned.minPos, {0, 0, 0}));
    EXPECT_TRUE(near(turned.maxPos, {-1, -1, 1}));
}

TEST(MathBoundingBox, EqualityIsFuzzy) {
    const TmBoundingBox a{{0, 1, 2}, {3, 4, 5}};
    EXPECT_EQ(a, (TmBoundingBox{{0, 1, 2}, {3, 4, 5 + 1e-15}}));
    EXPECT_NE(a, (TmBoundingBox{{0, 1, 2}, {3, 4, 5.001}}));
    EXPECT_EQ(TmBoundingBox{}, (TmBoundingBox{{0, 0, 0}, {0, 0, 0}}));
}

TEST(MathReflect, XAndZAgreeAndYDiffers) {
    const Quaterniond q = toQuaternion(TmEulerRotation{0.3, -0.4, 1.1});
    EXPECT_EQ(reflect(q, TmAxis::kX), reflect(q, TmAxis::kZ));
    EXPECT_EQ(reflect(q, TmAxis::kY), reflect(q, static_cast<TmAxis>(7)));
    // f is about (0, -1, 0, 0): (x, -y, -z, w) · f.
    const Quaterniond m = quaternion(q.x, -q.y, -q.z, q.w) * quaternion(0, -1, 0, 0);
    EXPECT_TRUE(sameRotation(reflect(q, TmAxis::kX), m));
    EXPECT_TRUE(sameRotation(reflect(quaternion(0, 0, 0, 1), TmAxis::kY), quaternion(0, -1, 0, 0)));
}

TEST(MathReflect, MatrixKeepsTranslationAndScales) {
    const Matrix4d m = translationMatrix({1, 2, 3}) * toMatrix(TmEulerRotation{0.3, -0.4, 1.1}) *
                       scalingMatrix({2, 3, 4});
    const Matrix4d r = reflect(m, TmAxis::kY);
    EXPECT_EQ(r[3], m[3]);
    EXPECT_TRUE(near(scaleFromMatrix(r), {2, 3, 4}));
    EXPECT_TRUE(sameRotation(rotation(r), reflect(rotation(m), TmAxis::kY)));
}

TEST(MathIntersection, LinePlane) {
    const Vector3d normal(0, 0, 1), origin(0, 0, 1);
    struct Case {
        Vector3d start, end;
        bool onSegment;
        Vector3d point;
        double t;
    };
    const Case cases[] = {
        {{1, 1, 0}, {1, 1, 2}, true, {1, 1, 1}, 0.5},
        {{0, 0, 0}, {0, 0, 0.5}, false, {0, 0, 1}, 2.0},  // ends before the plane
        {{0, 0, 2}, {0, 0, 3}, false, {0, 0, 1}, -1.0},
        {{2, 0, 1}, {2, 0, 0}, true, {2, 0, 1}, 0.0},
    };
    for (const Case& c : cases) {
        Vector3d point(99);
        double t = 99;
        EXPECT_EQ(linePlaneIntersection(normal, origin, c.start, c.end, point, t), c.onSegment);
        EXPECT_TRUE(near(point, c.point));
        EXPECT_DOUBLE_EQ(t, c.t);
    }
    Vector3d untouched(99);
    double t = 99;
    EXPECT_FALSE(linePlaneIntersection(normal, origin, {0, 0, 0}, {1, 0, 0}, untouched, t));
    EXPECT_EQ(untouched, Vector3d(99));
    EXPECT_EQ(t, 99);
}

TEST(MathIntersection, LineLine) {
    struct Case {
        Vector3d a0, a1, b0, b1, expected;
    };
    const Case cases[] = {
        {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}},  // crossing
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, {1, 0, 0}},   // skew: point on A
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0}},    // parallel
        {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0.5, 0}},  // A degenerate
        {{0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {1, 2, 0}, {1, 1, 0}},    // B degenerate
        {{0, 0, 0}, {0, 0, 0}, {2, 2, 2}, {2, 2, 2}, {1, 1, 1}},    // both
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(lineLineIntersection(c.a0, c.a1, c.b0, c.b1, 1e-9f), c.expected));
    }
}

}  // namespace
