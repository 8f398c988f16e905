#pragma once

#include "simulation/mass/mass_properties.h"

// Closed forms for the primitive solids at density 1, centred on their frame's
// origin. Each throws std::invalid_argument for a size that is not a finite
// number above 0 (a capsule's half height may be 0).
namespace Tumbra::Mass {

/// V = 4/3 π r³, I = 2/5 V r² on every axis.
MassProperties sphere(double radius);

/// A box of half extents (a, b, c): V = 8abc, Ixx = V (b² + c²) / 3 and so on.
MassProperties box(const Math::Vector3d& halfExtents);

/// A capsule along X: a cylinder of radius r from x = -h to x = h closed by
/// two half spheres. Ixx = Vc r²/2 + 2/5 Vs r², Iyy = Izz = Vc (h²/3 + r²/4)
/// + Vs (2/5 r² + 3/4 h r + h²), with Vc the cylinder's and Vs the sphere's volume.
MassProperties capsuleX(double radius, double halfHeight);

}  // namespace Tumbra::Mass
