#pragma once

#include <cstdint>

/// How a force applied to a body is read.
enum class TmForceMode : std::int16_t {
    kForce = 0,           ///< kg units/s², over the step
    kImpulse = 1,         ///< kg units/s, at once
    kVelocityChange = 2,  ///< units/s, at once, whatever the mass
    kAcceleration = 3,    ///< units/s², over the step, whatever the mass
};
