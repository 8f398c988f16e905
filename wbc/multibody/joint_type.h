#pragma once

#include <cstdint>

namespace Tumbra::Multibody {

/// How a link moves relative to its parent (or the world, for a root).
/// Quaternions in the configuration are stored (x, y, z, w); angular
/// velocities are in the link's own axes.
enum class JointType : std::uint8_t {
    kFree,       ///< 7 positions (origin, quaternion), 6 velocities (linear; angular), link axes
    kSpherical,  ///< 4 positions (quaternion), 3 velocities (angular), link axes
    kRevolute,   ///< 1 position (rad) and velocity (rad/s) about the joint axis
    kPrismatic,  ///< 1 position (length) and velocity (length/s) along the joint axis
    kFixed,      ///< welded: no position or velocity
};

/// Entries of the joint in the configuration vector.
constexpr int positionCount(JointType type) {
    switch (type) {
    case JointType::kFree:
        return 7;
    case JointType::kSpherical:
        return 4;
    case JointType::kRevolute:
    case JointType::kPrismatic:
        return 1;
    case JointType::kFixed:
        return 0;
    }
    return 0;
}

/// Entries of the joint in the velocity vector.
constexpr int velocityCount(JointType type) {
    switch (type) {
    case JointType::kFree:
        return 6;
    case JointType::kSpherical:
        return 3;
    case JointType::kRevolute:
    case JointType::kPrismatic:
        return 1;
    case JointType::kFixed:
        return 0;
    }
    return 0;
}

}  // namespace Tumbra::Multibody
