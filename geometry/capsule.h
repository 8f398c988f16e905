#pragma once

#include "core/components/mesh_component.h"
#include "core/export.h"
#include "geometry/checks.h"

namespace Tumbra::Geometry {

/// A capsule of radius 1 along X: the cylinder runs from -halfLength to
/// +halfLength and the poles lie at -(halfLength + 1) and +(halfLength + 1).
/// `hemisphereRings` face rings per cap, `cylinderRings` face rings along the
/// cylinder, `segments` around X; unit outward normals, triangles
/// counter-clockwise from outside. A half length of 0 gives the sphere of
/// 2 * hemisphereRings rings. An empty mesh when both ring counts are 0 and
/// segments are at most 2. Otherwise throws std::invalid_argument unless both
/// ring counts are 1 to kMaxCount, segments 3 to kMaxCount, and the half
/// length is finite and not negative.
TM_API TmMeshComponent Capsule3DSolid(unsigned hemisphereRings, unsigned cylinderRings,
                                      unsigned segments, double halfLength);

/// The wire capsule of the same vertices (no normals): rings and meridians as
/// line indices. An empty mesh when both ring counts are 0; otherwise the
/// same failures as Capsule3DSolid.
TM_API TmMeshComponent Capsule3DWireframe(unsigned hemisphereRings, unsigned cylinderRings,
                                          unsigned segments, double halfLength);

}  // namespace Tumbra::Geometry
