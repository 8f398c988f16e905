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

Matrix4d trs(const Vector3d& t, const TmEulerRotation& r, const Vector3d& s) {
    return translationMatrix(t) * toMatrix(r) * scalingMatrix(s);
}

const TmEulerRotation kTilt{0.3, -0.7, 1.2};

TEST(MathTransform, ScaleFromMatrixReportsAReflectionOnZ) {
    struct Case {
        Vector3d scale, expected;
    };
    const Case cases[] = {
        {{-2, 0.5, 3}, {2, 0.5, -3}},
        {{2, 0.5, 3}, {2, 0.5, 3}},
        {{1, 1, -4}, {1, 1, -4}},
        {{-1, -1, 2}, {1, 1, 2}},  // two reflections are a rotation
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(scaleFromMatrix(trs({1, 2, 3}, kTilt, c.scale)), c.expected));
    }
    EXPECT_TRUE(near(scaleFromMatrix(trs({1, 2, 3}, kTilt, {0, 1, 1})), {0, 1, 1}));
}

TEST(MathTransform, DescaleRemovesScaleAndShearKeepingTranslation) {
    Matrix4d sheared(1.0);
    sheared[0] = Vector4d(2, 0, 0, 0);
    sheared[1] = Vector4d(1, 3, 0, 0);
    sheared[2] = Vector4d(4, 4, -7, 0);  // plays no part
    sheared[3] = Vector4d(5, 6, 7, 1);
    Matrix4d expected(1.0);
    expected[3] = sheared[3];
    EXPECT_TRUE(near(descaleMatrix(sheared), expected));

    const Matrix4d m = trs({1, 2, 3}, kTilt, {2, 3, 4});
    EXPECT_TRUE(near(descaleMatrix(m), trs({1, 2, 3}, kTilt, {1, 1, 1})));
}

TEST(MathTransform, RotationOfTrsIsItsRotation) {
    const Quaterniond q = toQuaternion(kTilt);
    for (const Vector3d& s : {Vector3d(1), Vector3d(2, 3, 4), Vector3d(0.01, 5, 1)}) {
        const Matrix4d m = trs({1, 2, 3}, kTilt, s);
        EXPECT_TRUE(sameRotation(rotation(m), q));
        EXPECT_TRUE(sameRotation(rotationFast(m), q));
        EXPECT_TRUE(near(toEulerRotation(m), kTilt));
    }
}

TEST(MathTransform, RotationOfAZeroScaleIsFinite) {
    const Matrix4d m = trs({1, 2, 3}, kTilt, {0, 1, 1});
    const Quaterniond q = rotation(m);
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
                std::isfinite(q.w));
    EXPECT_NEAR(Tumbra::Math::length(q), 1.0, 1e-12);
}

TEST(MathTransform, ZeroColumnsGiveNonNumbersWhereDefinedSo) {
    // descaleMatrix and the axis queries divide by the column lengths.
    const Matrix4d m = trs({1, 2, 3}, kTilt, {0, 1, 1});
    EXPECT_TRUE(std::isnan(descaleMatrix(m)[0][0]));
    EXPECT_TRUE(std::isnan(xAxis(m).x));
    EXPECT_TRUE(std::isnan(normalise(Vector3d(0.0)).x));
    EXPECT_TRUE(near(yAxis(m), Vector3d(toMatrix(kTilt)[1])));
}

TEST(MathTransform, AxesAreNormalisedColumns) {
    const Matrix4d m = trs({1, 2, 3}, kTilt, {2, 3, 4});
    const Matrix4d r = toMatrix(kTilt);
    EXPECT_TRUE(near(xAxis(m), Vector3d(r[0])));
    EXPECT_TRUE(near(yAxis(m), Vector3d(r[1])));
    EXPECT_TRUE(near(zAxis(m), Vector3d(r[2])));
}

TEST(MathTransform, TranslateBeforeAndAfter) {
    const Vector3d p(1, 2, 3), v(-4, 0.5, 2);
    Matrix4d pre = translationMatrix(p);
    Matrix4d post = translationMatrix(p);
    EXPECT_TRUE(near(preTranslate(pre, v), translationMatrix(p + v)));
    EXPECT_TRUE(near(postTranslate(post, v), translationMatrix(p + v)));

    // With rotation and scale, a pre-translation moves along the local axes.
    const Matrix4d m = trs(p, kTilt, {2, 2, 2});
    Matrix4d local = m;
    Matrix4d world = m;
    EXPECT_TRUE(near(translation(preTranslate(local, v)), p + transformVector(m, v)));
    EXPECT_TRUE(near(translation(postTranslate(world, v)), p + v));
    EXPECT_TRUE(near(Matrix3d(local), Matrix3d(m)));
}

TEST(MathTransform, RotateAndScaleBeforeAndAfter) {
    const Matrix4d m = trs({1, 2, 3}, kTilt, {2, 3, 4});
    const Quaterniond q = toQuaternion(TmEulerRotation{0.5, 0.1, -0.2});
    const Vector3d s(2, -1, 0.5);
    Matrix4d a = m, b = m, c = m, d = m, e = m, f = m;
    EXPECT_TRUE(near(preRotate(a, q), m * toMatrix(q)));
    EXPECT_TRUE(near(postRotate(b, q), toMatrix(q) * m));
    EXPECT_TRUE(near(preRotate(c, kTilt), m * toMatrix(kTilt)));
    EXPECT_TRUE(near(postRotate(d, kTilt), toMatrix(kTilt) * m));
    EXPECT_TRUE(near(preScale(e, s), m * scalingMatrix(s)));
    EXPECT_TRUE(near(postScale(f, s), scalingMatrix(s) * m));
}

TEST(MathTransform, SetRotationKeepsTranslationAndScales) {
    for (const Vector3d& s : {Vector3d(1), Vector3d(2, 3, 4), Vector3d(0.5, 7, 0.1)}) {
        const Matrix4d m = trs({1, -2, 3}, kTilt, s);
        Matrix4d same = m;
        EXPECT_TRUE(near(setRotation(same, rotation(m)), m, 1e-12));
        Matrix4d other = m;
        const TmEulerRotation turn{-1, 0.2, 0.4};
        EXPECT_TRUE(near(setRotation(other, toQuaternion(turn)), trs({1, -2, 3}, turn, s), 1e-12));
    }
}

TEST(MathTransform, SetScaleKeepsRotationAndTranslation) {
    Matrix4d m = trs({1, -2, 3}, kTilt, {2, 3, 4});
    EXPECT_TRUE(near(setScale(m, {5, 6, 7}), trs({1, -2, 3}, kTilt, {5, 6, 7})));
    Matrix4d flat = trs({1, -2, 3}, kTilt, {0, 0, 0});
    EXPECT_TRUE(finite(setScale(flat, {1, 1, 1})));
    EXPECT_TRUE(near(translation(flat), {1, -2, 3}));
}

TEST(MathTransform, SetTranslationAndScaleMapping) {
    Matrix4d m = trs({1, 2, 3}, kTilt, {2, 2, 2});
    m[3][3] = 3;
    const Matrix4d physical = toPhysicalScale(m, 10);
    EXPECT_EQ(physical[3], Vector4d(10, 20, 30, 1));
    EXPECT_EQ(Matrix3d(physical), Matrix3d(m));

    Matrix4d app = physical;
    toApplicationScale(&app, 10);
    EXPECT_TRUE(near(translation(app), {1, 2, 3}));
    Matrix4d unchanged = m;
    toApplicationScale(&unchanged, 0);
    EXPECT_EQ(unchanged, m);

    EXPECT_EQ(setTranslation(m, {4, 5, 6})[3], Vector4d(4, 5, 6, 1));
}

TEST(MathTransform, TransformPointDividesByW) {
    Matrix4d m = translationMatrix({1, 2, 3});
    EXPECT_TRUE(near(transformPoint(m, {1, 1, 1}), {2, 3, 4}));
    m[3][3] = 2;  // h = (2, 3, 4, 2)
    EXPECT_TRUE(near(transformPoint(m, {1, 1, 1}), {1, 1.5, 2}));
    EXPECT_TRUE(near(transformVector(m, {1, 1, 1}), {1, 1, 1}));
    EXPECT_TRUE(near(transformVector(Matrix3d(2.0), {1, 2, 3}), {2, 4, 6}));
}

TEST(MathTransform, LookAtAimsAlongX) {
    const Matrix4d m = lookAt({1, 2, 3}, {0, 0, -5}, {0, 1, 0});
    EXPECT_TRUE(near(Vector3d(m[0]), {0, 0, -1}));
    EXPECT_TRUE(near(Vector3d(m[1]), {-1, 0, 0}));
    EXPECT_TRUE(near(Vector3d(m[2]), Tumbra::Math::cross(Vector3d(m[0]), Vector3d(m[1]))));
    EXPECT_EQ(m[3], Vector4d(1, 2, 3, 1));

    // An up vector along the direction still gives an orthonormal frame.
    const Matrix4d d = lookAt({0, 0, 0}, {0, 2, 0}, {0, 1, 0});
    EXPECT_TRUE(finite(d));
    EXPECT_TRUE(near(Tumbra::Math::transpose(Matrix3d(d)) * Matrix3d(d), Matrix3d(1.0)));
}

TEST(MathTransform, InvertUndoes) {
    const Matrix4d m = trs({1, 2, 3}, kTilt, {2, 3, 4});
    EXPECT_TRUE(near(invert(m) * m, Matrix4d(1.0), 1e-12));
}

TEST(MathTransform, InverseTransformTurnsRigidOnesBackAndInvertsTheRest) {
    Matrix4d mirrored = trs({4, 0, -1}, kTilt, {1, 1, 1});
    mirrored[2] = -mirrored[2];
    Matrix4d sheared = trs({1, 2, 3}, kTilt, {1, 1, 1});
    sheared[1] += 0.25 * sheared[0];
    Matrix4d projective = trs({1, 2, 3}, kTilt, {1, 1, 1});
    projective[0][3] = 0.5;
    struct Case {
        const char* name;
        Matrix4d m;
        bool rigid;
    };
    for (const Case& c :
         {Case{"rotated and moved", trs({1, -2, 30}, kTilt, {1, 1, 1}), true},
          Case{"mirrored", mirrored, true}, Case{"scaled", trs({1, 2, 3}, kTilt, {2, 2, 2}), false},
          Case{"sheared", sheared, false}, Case{"projective", projective, false}}) {
        SCOPED_TRACE(c.name);
        const Matrix4d inverse = inverseTransform(c.m);
        EXPECT_TRUE(near(inverse * c.m, Matrix4d(1.0), 1e-12));
        if (c.rigid)
            EXPECT_EQ(Matrix3d(inverse), transpose(Matrix3d(c.m)));
        else
            EXPECT_EQ(inverse, invert(c.m));
    }
}

}  // namespace
