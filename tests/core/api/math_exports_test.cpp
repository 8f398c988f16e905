#include <gtest/gtest.h>

#include "core/api/math.h"
#include "core/math/math_functions.h"

namespace {

using namespace Tumbra::Math;

TEST(MathExports, FitMapsWithoutClamping) {
    struct Case {
        double x, a, b, c, d, expected;
    };
    const Case cases[] = {
        {5, 0, 1, 0, 10, 0.5},
        {15, 0, 1, 0, 10, 1.5},
        {-5, 0, 1, 0, 10, -0.5},
        {2, 10, 20, 1, 3, 15},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(TmMathFit(c.x, c.a, c.b, c.c, c.d), c.expected);
    }
}

TEST(MathExports, ScaleVectors) {
    EXPECT_EQ(TmToApplicationScale(Vector3d(1, -2, 3), 0), Vector3d(0));
    EXPECT_EQ(TmToApplicationScale(Vector3d(1, -2, 3), 2), Vector3d(0.5, -1, 1.5));
    EXPECT_EQ(TmToPhysicalScale(Vector3d(1, -2, 3), 2), Vector3d(2, -4, 6));
}

TEST(MathExports, ForwardToTheMathFunctions) {
    const Matrix4d m = translationMatrix({1, 2, 3}) * toMatrix(TmEulerRotation{0.3, -0.2, 0.9}) *
                       scalingMatrix({2, 3, 4});
    EXPECT_EQ(TmMathRotation(m), TmRotation(m));
    EXPECT_EQ(TmRotation(m), rotation(m));
    EXPECT_EQ(TmScaleFromMatrix(m), scaleFromMatrix(m));
    EXPECT_EQ(TmToEulerRotation(m), toEulerRotation(m));
    EXPECT_EQ(TmTransformPoint(m, {1, 1, 1}), transformPoint(m, {1, 1, 1}));

    Matrix4d edited = m;
    EXPECT_EQ(&TmPreTranslate(edited, {1, 0, 0}), &edited);
    Matrix4d expected = m;
    EXPECT_EQ(edited, preTranslate(expected, {1, 0, 0}));

    Matrix4d scaled = m;
    TmToPhysicalScale(&scaled, 3);
    EXPECT_EQ(scaled, TmToPhysicalScale(m, 3));

    Vector3d point(0);
    double t = 0;
    EXPECT_TRUE(TmMathLinePlaneIntersection({0, 0, 1}, {0, 0, 1}, {0, 0, 0}, {0, 0, 2}, point, t));
    EXPECT_EQ(t, 0.5);
}

}  // namespace
