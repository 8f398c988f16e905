#pragma once

#include "core/math/types.h"
#include "core/shared/euler_rotation.h"

// Decomposing, editing and applying 4 by 4 transforms. Columns 0 to 2 are the
// local axes (their lengths the scale), column 3 the translation; matrices act
// on column vectors, so in A · B the transform B acts first. Transforms are
// composed as T · R · S. The editing functions change m in place and return it.
namespace Tumbra::Math {

/// The column lengths (|c0|, |c1|, s · |c2|), s = -1 when the normalised
/// columns have a negative determinant: a reflection shows on the Z scale.
Vector3d scaleFromMatrix(const Matrix4d& m);

/// m with its scale and shear removed: x = normalise(c0),
/// y = normalise(c1 - (c1 · x) x), z = normalise(x × y); translation kept.
/// A zero or collinear first two columns give non-numbers.
Matrix4d descaleMatrix(const Matrix4d& m);

/// The quaternion of descaleMatrix(m), orthonormalised again (finite for a
/// zero scale too).
Quaterniond rotation(const Matrix4d& m);
/// toEulerRotation(rotation(m)).
TmEulerRotation toEulerRotation(const Matrix4d& m);
/// The quaternion of the three first columns, each only normalised.
Quaterniond rotationFast(const Matrix4d& m);

/// Column 0, 1 or 2 normalised (a zero column gives non-numbers).
Vector3d xAxis(const Matrix4d& m);
Vector3d yAxis(const Matrix4d& m);
Vector3d zAxis(const Matrix4d& m);

/// Column 3 becomes (v, 1).
Matrix4d& setTranslation(Matrix4d& m, const Vector3d& v);
/// m ← m · T(v): the offset in m's local axes and scale.
Matrix4d& preTranslate(Matrix4d& m, const Vector3d& v);
/// m ← T(v) · m.
Matrix4d& postTranslate(Matrix4d& m, const Vector3d& v);
/// m ← m · R(q) and m ← R(q) · m.
Matrix4d& preRotate(Matrix4d& m, const Quaterniond& q);
Matrix4d& postRotate(Matrix4d& m, const Quaterniond& q);
Matrix4d& preRotate(Matrix4d& m, const TmEulerRotation& e);
Matrix4d& postRotate(Matrix4d& m, const TmEulerRotation& e);
/// m ← m · S(v) (column i times v_i) and m ← S(v) · m (row i times v_i).
Matrix4d& preScale(Matrix4d& m, const Vector3d& v);
Matrix4d& postScale(Matrix4d& m, const Vector3d& v);
/// m ← T(t) · R(q) · S(|c0|, |c1|, |c2|): translation and scales stay.
Matrix4d& setRotation(Matrix4d& m, const Quaterniond& q);
/// m ← T(t) · R · S(v) with R the rotation of descaleMatrix(m).
Matrix4d& setScale(Matrix4d& m, const Vector3d& v);

/// The translation times k, element 15 set to 1; the axes stay.
Matrix4d toPhysicalScale(Matrix4d m, double k);
void toPhysicalScale(Matrix4d* m, double k);
/// The translation divided by k and element 15 set to 1; nothing when k is 0.
void toApplicationScale(Matrix4d* m, double k);
/// v divided by k, component-wise; the zero vector when k is 0.
Vector3d toApplicationScale(const Vector3d& v, double k);

/// h = m · (p, 1), returns h.xyz / h.w.
Vector3d transformPoint(const Matrix4d& m, const Vector3d& p);
/// The upper 3 by 3 part of m times v.
Vector3d transformVector(const Matrix4d& m, const Vector3d& v);
Vector3d transformVector(const Matrix3d& m, const Vector3d& v);

/// X axis normalise(direction), Y normalise(up × X), Z = X × Y, translation
/// position. When up is parallel to the direction, Y is any perpendicular.
Matrix4d lookAt(const Vector3d& position, const Vector3d& direction, const Vector3d& up);

/// The general 4 by 4 inverse.
Matrix4d invert(const Matrix4d& m);
/// The inverse of a transform: of a rigid one (orthonormal axes to within
/// 1e-12 and a last row 0 0 0 1) the axes transposed and the translation
/// turned back, of any other the general inverse.
Matrix4d inverseTransform(const Matrix4d& m);

/// T(v), S(v) and the translation column of m.
Matrix4d translationMatrix(const Vector3d& v);
Matrix4d scalingMatrix(const Vector3d& v);
Vector3d translation(const Matrix4d& m);

}  // namespace Tumbra::Math
