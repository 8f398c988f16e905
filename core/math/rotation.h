#pragma once

#include "core/math/types.h"
#include "core/shared/euler_rotation.h"

// Conversions between Euler rotations, quaternions and rotation matrices.
// Quaternions are (x, y, z, w); products are Hamilton products.
namespace Tumbra::Math {

/// The quaternion (x, y, z, w) in its stored order (the constructor of
/// Quaterniond takes w first).
Quaterniond quaternion(double x, double y, double z, double w);

/// qz · qy · qx from half-angle sines and cosines.
Quaterniond toQuaternion(const TmEulerRotation& e);

/// R(q) of the quaternion as given (not normalised first), zero translation.
Matrix4d toMatrix(const Quaterniond& q);
/// toMatrix(toQuaternion(e)).
Matrix4d toMatrix(const TmEulerRotation& e);
/// The upper 3 by 3 part of toMatrix(q).
Matrix3d toMatrix3(const Quaterniond& q);

/// The inverse of toQuaternion: x and z in [-pi, pi], y in [-pi/2, pi/2];
/// other angles come back as the equivalent triple in those ranges. Finite
/// for any finite q, and near the poles (y = ±pi/2) x and z stay consistent.
TmEulerRotation toEulerRotation(const Quaterniond& q);

/// The quaternion of a rotation matrix (Shoemake's branches: by the trace when
/// positive, else by the largest diagonal element). Not normalised.
Quaterniond quaternionFromMatrix(const Matrix3d& m);

/// Orthonormalises the columns in order: each is normalised, then its
/// projection is taken from every later one. A column that is zero or
/// parallel to the earlier ones is replaced by a unit vector completing a
/// right-handed basis, so the result is always finite for finite input.
Matrix3d gramSchmidtOrthonormalize(Matrix3d m);

/// The rotation turning the direction of `from` into that of `to`: acos of
/// their normalised dot product about normalise(from × to). The identity for
/// a zero vector or equal directions; a half turn about an axis perpendicular
/// to `from` for opposite directions.
Quaterniond rotation(const Vector3d& from, const Vector3d& to);

/// q · v · q⁻¹ with the true inverse (conjugate / |q|²): a non-unit
/// quaternion still only rotates.
Vector3d transformVector(const Quaterniond& q, const Vector3d& v);
/// transformVector(toQuaternion(e), v).
Vector3d transformVector(const TmEulerRotation& e, const Vector3d& v);

}  // namespace Tumbra::Math
