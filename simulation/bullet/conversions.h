#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "core/math/types.h"

// Between the library's math types and Bullet's; both are double precision,
// so nothing is narrowed.
namespace Tumbra::Physics {

btVector3 toBtVector3(const Math::Vector3d& v);
Math::Vector3d toTmPoint(const btVector3& v);
/// (x, y, z, w) to (x, y, z, w).
btQuaternion toBtQuaternion(const Math::Quaterniond& q);
Math::Quaterniond toTmQuaternion(const btQuaternion& q);
/// The rotation and translation of a rigid 4x4 matrix (a scale would be
/// taken into the rotation: descale first).
btTransform toBtTransform(const Math::Matrix4d& m);
Math::Matrix4d toTmMatrix(const btTransform& t);

}  // namespace Tumbra::Physics
