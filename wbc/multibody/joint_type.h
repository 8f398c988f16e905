#pragma once

#include <cstdint>

namespace Tumbra::Multibody {

/// How a link moves relative to its parent (or the world, for a root).
/// Quaternions in the configuration are stored (x, y, z, w); angular
/// velocities are in the link's own axes.
enum class JointType : std::uint8_t {
    /// 7 positions: the origin in the joint frame, then the quaternion; 6 velocities:
    /// the origin's linear velocity, then the angular velocity, both in link axes.
    kFree,
    kSpherical,  ///< 4 positions (quaternion), 3 velocities (angular), link axes
    kRevolute,   ///< 1 position (rad) and velocity (rad/s) about the joint axis
    kPrismatic,  ///< 1 position (length) and velocity (length/s) along the joint axis
    kFixed,      ///< welded: no position or velocity
};

/// Entries of the joint in the configuration vector.
constexpr int positionCount(JointType type) {
    constexpr int kCounts[] = {7, 4, 1, 1, 0};
    return kCounts[static_cast<int>(type)];
}

/// Entries of the joint in the velocity vector.
constexpr int velocityCount(JointType type) {
    constexpr int kCounts[] = {6, 3, 1, 1, 0};
    return kCounts[static_cast<int>(type)];
}

}  // namespace Tumbra::Multibody
