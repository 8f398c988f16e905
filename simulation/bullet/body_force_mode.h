#pragma once

#include <btBulletDynamicsCommon.h>

#include "core/shared/force_mode.h"

namespace Tumbra::Physics {

class Body;

/// How Body forces act (TmForceMode's meanings).
enum class ForceMode : std::uint8_t {
    kForce,           ///< over the next step, kg units/s²
    kImpulse,         ///< at once, kg units/s
    kVelocityChange,  ///< at once, units/s, whatever the mass
    kAcceleration,    ///< over the next step, units/s², whatever the mass
};

/// Each mode to its own; any other value is an acceleration.
ForceMode toPxForceMode(TmForceMode mode);

/// A force (or torque, `angular`) on the body at its centre of mass, world axes.
void addForce(Body& body, const btVector3& value, ForceMode mode, bool angular = false);

}  // namespace Tumbra::Physics
