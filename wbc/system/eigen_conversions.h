#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "core/math/transform.h"
#include "core/math/types.h"

// Between the library's math types and Eigen's.
namespace Tumbra::EigenConversions {

inline Eigen::Vector3d toEigen(const Math::Vector3d& v) {
    return {v.x, v.y, v.z};
}

inline Math::Vector3d toMath(const Eigen::Vector3d& v) {
    return Math::Vector3d(v.x(), v.y(), v.z());
}

inline Eigen::Quaterniond toEigen(const Math::Quaterniond& q) {
    return Eigen::Quaterniond(q.w, q.x, q.y, q.z);
}

/// The rigid transform of m (scale and shear removed), its translation
/// times `scale`: scene units to physics units.
inline Eigen::Isometry3d poseOf(const Math::Matrix4d& m, double scale) {
    Eigen::Isometry3d pose = Eigen::Isometry3d::Identity();
    pose.linear() = toEigen(Math::rotation(m)).normalized().toRotationMatrix();
    pose.translation() = scale * toEigen(Math::translation(m));
    return pose;
}

/// The matrix of a rigid transform, its translation divided by `scale`:
/// physics units to scene units (poseOf undone).
inline Math::Matrix4d matrixOf(const Eigen::Isometry3d& pose, double scale) {
    Math::Matrix4d m(1.0);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) m[c][r] = pose.linear()(r, c);
    for (int r = 0; r < 3; ++r) m[3][r] = pose.translation()[r] / scale;
    return m;
}

}  // namespace Tumbra::EigenConversions
