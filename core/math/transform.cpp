#include "core/math/transform.h"

#include <cmath>

#include "core/math/rotation.h"
#include "core/math/vector.h"

namespace Tumbra::Math {

namespace {

Vector3d column(const Matrix4d& m, int i) {
    return Vector3d(m[i]);
}

Matrix3d axes(const Matrix4d& m) {
    return Matrix3d(m);
}

/// T(t) · R · S(s).
Matrix4d compose(const Vector3d& t, const Matrix3d& r, const Vector3d& s) {
    Matrix4d result(r);
    for (int i = 0; i != 3; ++i) {
        result[i] *= s[i];
    }
    return setTranslation(result, t);
}

bool finite(const Vector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Orthonormal axes to within 1e-12 and a last row 0 0 0 1.
bool isRigid(const Matrix4d& m) {
    constexpr double kTolerance = 1e-12;
    if (m[0][3] != 0.0 || m[1][3] != 0.0 || m[2][3] != 0.0 || m[3][3] != 1.0) return false;
    for (int i = 0; i != 3; ++i)
        for (int j = i; j != 3; ++j)
            if (!(std::abs(glm::dot(column(m, i), column(m, j)) - (i == j ? 1.0 : 0.0)) <=
                  kTolerance))
                return false;
    return true;
}

}  // namespace

Vector3d scaleFromMatrix(const Matrix4d& m) {
    const Vector3d lengths(glm::length(column(m, 0)), glm::length(column(m, 1)),
                           glm::length(column(m, 2)));
    const Matrix3d normalised(column(m, 0) / lengths.x, column(m, 1) / lengths.y,
                              column(m, 2) / lengths.z);
    const double sign = glm::determinant(normalised) < 0.0 ? -1.0 : 1.0;
    return {lengths.x, lengths.y, sign * lengths.z};
}

Matrix4d descaleMatrix(const Matrix4d& m) {
    const Vector3d x = normalise(column(m, 0));
    const Vector3d c1 = column(m, 1);
    const Vector3d y = normalise(c1 - glm::dot(c1, x) * x);
    const Vector3d z = normalise(glm::cross(x, y));
    Matrix4d result(Matrix3d(x, y, z));
    result[3] = m[3];
    return result;
}

Quaterniond rotation(const Matrix4d& m) {
    return quaternionFromMatrix(gramSchmidtOrthonormalize(axes(descaleMatrix(m))));
}

TmEulerRotation toEulerRotation(const Matrix4d& m) {
    return toEulerRotation(rotation(m));
}

Quaterniond rotationFast(const Matrix4d& m) {
    return quaternionFromMatrix(Matrix3d(xAxis(m), yAxis(m), zAxis(m)));
}

Vector3d xAxis(const Matrix4d& m) {
    return normalise(column(m, 0));
}

Vector3d yAxis(const Matrix4d& m) {
    return normalise(column(m, 1));
}

Vector3d zAxis(const Matrix4d& m) {
    return normalise(column(m, 2));
}

Matrix4d& setTranslation(Matrix4d& m, const Vector3d& v) {
    m[3] = Vector4d(v, 1.0);
    return m;
}

Matrix4d& preTranslate(Matrix4d& m, const Vector3d& v) {
    return m = m * translationMatrix(v);
}

Matrix4d& postTranslate(Matrix4d& m, const Vector3d& v) {
    return m = translationMatrix(v) * m;
}

Matrix4d& preRotate(Matrix4d& m, const Quaterniond& q) {
    return m = m * toMatrix(q);
}

Matrix4d& postRotate(Matrix4d& m, const Quaterniond& q) {
    return m = toMatrix(q) * m;
}

Matrix4d& preRotate(Matrix4d& m, const TmEulerRotation& e) {
    return preRotate(m, toQuaternion(e));
}

Matrix4d& postRotate(Matrix4d& m, const TmEulerRotation& e) {
    return postRotate(m, toQuaternion(e));
}

Matrix4d& preScale(Matrix4d& m, const Vector3d& v) {
    return m = m * scalingMatrix(v);
}

Matrix4d& postScale(Matrix4d& m, const Vector3d& v) {
    return m = scalingMatrix(v) * m;
}

Matrix4d& setRotation(Matrix4d& m, const Quaterniond& q) {
    const Vector3d scale(glm::length(column(m, 0)), glm::length(column(m, 1)),
                         glm::length(column(m, 2)));
    return m = compose(translation(m), toMatrix3(q), scale);
}

Matrix4d& setScale(Matrix4d& m, const Vector3d& v) {
    Matrix3d r = axes(descaleMatrix(m));
    if (!finite(r[0]) || !finite(r[1]) || !finite(r[2])) {
        r = gramSchmidtOrthonormalize(r);  // a zero scale leaves no axes to keep
    }
    return m = compose(translation(m), r, v);
}

Matrix4d toPhysicalScale(Matrix4d m, double k) {
    toPhysicalScale(&m, k);
    return m;
}

void toPhysicalScale(Matrix4d* m, double k) {
    setTranslation(*m, translation(*m) * k);
}

void toApplicationScale(Matrix4d* m, double k) {
    if (k != 0.0) {
        setTranslation(*m, translation(*m) / k);
    }
}

Vector3d toApplicationScale(const Vector3d& v, double k) {
    return k == 0.0 ? Vector3d(0.0) : v / k;
}

Vector3d transformPoint(const Matrix4d& m, const Vector3d& p) {
    const Vector4d h = m * Vector4d(p, 1.0);
    return Vector3d(h) / h.w;
}

Vector3d transformVector(const Matrix4d& m, const Vector3d& v) {
    return axes(m) * v;
}

Vector3d transformVector(const Matrix3d& m, const Vector3d& v) {
    return m * v;
}

Matrix4d lookAt(const Vector3d& position, const Vector3d& direction, const Vector3d& up) {
    const Vector3d x = normalise(direction);
    Vector3d y = normalise(glm::cross(up, x));
    if (!finite(y)) {
        y = anyPerpendicular(x);
    }
    Matrix4d result(Matrix3d(x, y, glm::cross(x, y)));
    return setTranslation(result, position);
}

Matrix4d invert(const Matrix4d& m) {
    return glm::inverse(m);
}

Matrix4d inverseTransform(const Matrix4d& m) {
    if (!isRigid(m)) return invert(m);
    const Matrix3d turned = glm::transpose(axes(m));
    Matrix4d inverse(turned);
    inverse[3] = Vector4d(-(turned * column(m, 3)), 1.0);
    return inverse;
}

Matrix4d translationMatrix(const Vector3d& v) {
    Matrix4d result(1.0);
    return setTranslation(result, v);
}

Matrix4d scalingMatrix(const Vector3d& v) {
    return Matrix4d(Vector4d(v.x, 0, 0, 0), Vector4d(0, v.y, 0, 0), Vector4d(0, 0, v.z, 0),
                    Vector4d(0, 0, 0, 1));
}

Vector3d translation(const Matrix4d& m) {
    return column(m, 3);
}

}  // namespace Tumbra::Math
