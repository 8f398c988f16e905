#pragma once

#include <vector>

#include "core/components/mesh_component.h"

namespace Tumbra::Geometry {

/// One ring of a surface of revolution about the X axis: its position along
/// X, its radius, and the outward normal in the (X, radial) half plane. A
/// radius of 0 is a pole, one vertex instead of a ring.
struct ProfileRing {
    double x;
    double radius;
    double normalX;
    double normalRadial;
};

/// The rings of a capsule of radius 1 along X, pole to pole: hemisphere rings
/// on each cap, cylinder rings from -halfLength to +halfLength. Coincident
/// rings (a half length of 0) appear once.
std::vector<ProfileRing> capsuleProfile(unsigned hemisphereRings, unsigned cylinderRings,
                                        double halfLength);

/// The rings of the unit sphere, pole (-1, 0, 0) to pole (1, 0, 0), with
/// rings - 1 rings between the poles.
std::vector<ProfileRing> sphereProfile(unsigned rings);

/// The closed triangle surface through the profile, `segments` vertices per
/// ring starting at +Y and turning towards +Z, with normals; triangles run
/// counter-clockwise seen from outside.
TmMeshComponent revolveSolid(const std::vector<ProfileRing>& profile, unsigned segments);

/// The same vertices as revolveSolid without normals, and line indices: every
/// ring as a closed loop, and every meridian from ring to ring.
TmMeshComponent revolveWireframe(const std::vector<ProfileRing>& profile, unsigned segments);

}  // namespace Tumbra::Geometry
