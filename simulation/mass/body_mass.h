#pragma once

#include "core/math/types.h"
#include "simulation/mass/mass_properties.h"

/// A body's mass properties in its principal frame, as queries report them.
struct TmMassProperties {
    float mass = 0.0f;  ///< kg
    /// Principal moments, kg · units², in the order of the inertia frame's axes.
    Tumbra::Math::Vector3d inertia{0.0};
    Tumbra::Math::Vector3d centerOfMass{0.0};  ///< in the body's frame, units
    /// The inertia frame's rotation relative to the body's frame, (x, y, z, w).
    Tumbra::Math::Quaterniond rotation{1.0, 0.0, 0.0, 0.0};
};

namespace Tumbra::Mass {

/// The properties with their inertia tensor diagonalised (`diagonalise`), the
/// mass narrowed to single precision.
TmMassProperties principalProperties(const MassProperties& body);

}  // namespace Tumbra::Mass
