#pragma once

#include "core/components/mesh_component.h"
#include "core/export.h"
#include "geometry/checks.h"

namespace Tumbra::Geometry {

/// The unit sphere with poles at (-1, 0, 0) and (1, 0, 0): `rings` face rings
/// from pole to pole (2 to kMaxCount) and `segments` around X (3 to
/// kMaxCount). Vertices: the two poles and rings - 1 rings of `segments`;
/// unit outward normals; 2 * segments * (rings - 1) triangles, counter-clockwise
/// from outside. Throws std::invalid_argument for counts out of range.
TM_API TmMeshComponent Sphere3DSolid(unsigned rings, unsigned segments);

/// The unit wire sphere of the same vertices (no normals): the rings as
/// closed loops and the meridians, as line indices; the wire capsule of half
/// length 0. The same counts and failures as Sphere3DSolid.
TM_API TmMeshComponent Sphere3DWireframe(unsigned rings, unsigned segments);

/// Two solid spheres of 32 rings and 32 segments in one mesh, with normals:
/// radius `radius` centred at x = -length / 2 and radius `radiusEnd` at
/// x = +length / 2, the half length taken in single precision. The last
/// argument is not used. Throws std::invalid_argument for a value that is not
/// finite.
TM_API TmMeshComponent CSphere(double length, double radius, double radiusEnd, int unused);

}  // namespace Tumbra::Geometry
