#pragma once

#include <span>

#include "core/math/types.h"

// Mass properties of solids and of bodies made of several solids. Units are
// those of the caller: lengths in the frame's units, mass = density × volume
// (at density 1 the mass is the volume).
namespace Tumbra::Mass {

/// The mass, centre of mass and inertia tensor of a solid or a body.
struct MassProperties {
    double mass = 0.0;                 ///< kg, or units³ at density 1; at least 0
    Math::Vector3d centerOfMass{0.0};  ///< in the solid's frame, units
    /// About the centre of mass, along the frame's axes, kg · units²; symmetric.
    Math::Matrix3d inertia{0.0};
};

/// The same solid seen from a parent frame in which the solid's frame has
/// the given rotation and translation: c' = R c + t, I' = R I Rᵀ.
MassProperties transformed(const MassProperties& solid, const Math::Quaterniond& rotation,
                           const Math::Vector3d& translation);

/// The solid scaled by s > 0 on every axis at the same density: mass × s³,
/// centre × s, inertia × s⁵.
MassProperties scaled(const MassProperties& solid, double s);

/// The union of solids given in one frame (parallel-axis theorem): total
/// mass, mass-weighted centre, and Σ Iᵢ + mᵢ (|dᵢ|² E - dᵢ dᵢᵀ) with dᵢ the
/// offset of each centre from the total one. Massless solids add nothing;
/// no mass at all gives zero properties.
MassProperties combined(std::span<const MassProperties> solids);

/// Mass and inertia multiplied by the density (kg/units³ when the solid is
/// given at density 1). Throws std::invalid_argument for a density that is not
/// a finite number above 0.
MassProperties withDensity(const MassProperties& solid, double density);

/// Mass and inertia scaled so that the mass becomes `mass` (the density scaled
/// to it; the centre stays). Throws std::invalid_argument for a mass that is
/// not a finite number above 0, or a solid without mass to scale.
MassProperties withMass(const MassProperties& solid, double mass);

}  // namespace Tumbra::Mass
