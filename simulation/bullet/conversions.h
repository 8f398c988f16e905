#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "core/math/types.h"

// Our math values and Bullet's (both double precision, so nothing is narrowed).
namespace Tumbra::Physics {

inline btVector3 toBt(const Math::Vector3d& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion toBt(const Math::Quaterniond& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Math::Vector3d toTm(const btVector3& v) {
    return Math::Vector3d(v.x(), v.y(), v.z());
}
inline Math::Quaterniond toTm(const btQuaternion& q) {
    return Math::Quaterniond(q.w(), q.x(), q.y(), q.z());
}
/// The rotation and translation of a rigid 4x4 matrix (a scale would be
/// taken into the rotation: descale first).
btTransform toBt(const Math::Matrix4d& m);
Math::Matrix4d toTm(const btTransform& t);

}  // namespace Tumbra::Physics
