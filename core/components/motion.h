#pragma once

#include <cstdint>

/// How a marker or group moves: inherited, animated or simulated.
enum class TmBehaviour : std::int16_t {
    kInherit = 0,
    kKinematic = 2,
    kDynamic = 3,
};

/// The linear freedom of a joint.
enum class TmMotion : std::int16_t {
    kInherit = -1,
    kLocked = 0,
    kLimited = 1,
    kFree = 2,
};
