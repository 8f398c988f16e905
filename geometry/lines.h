#pragma once

#include <vector>

#include "core/components/mesh_component.h"
#include "core/export.h"
#include "core/math/types.h"
#include "geometry/checks.h"

namespace Tumbra::Geometry {

/// The line segment from -1 to +1 along that axis: 2 vertices, line indices 0-1.
TM_API TmMeshComponent LineX();
TM_API TmMeshComponent LineY();
TM_API TmMeshComponent LineZ();

/// The wire square with corners at -1 and +1 in that plane: 4 corners, going
/// round from (-1, -1) through (1, -1) and (1, 1) to (-1, 1) in the plane's
/// first and second axis, and line indices 0-1, 1-2, 2-3, 3-0.
TM_API TmMeshComponent PlaneXYWireframe();
TM_API TmMeshComponent PlaneYZWireframe();
TM_API TmMeshComponent PlaneXZWireframe();

/// `count` points of the unit arc in the YZ plane, at angles evenly spaced
/// from -angle to +angle (radians) about X, angle 0 being (0, 1, 0) and
/// positive angles turning towards +Z. Throws std::invalid_argument for a
/// count outside 2 to kMaxCount or an angle that is not finite.
TM_API std::vector<Math::Vector3d> ArcLineStrip(double angle, unsigned count);

}  // namespace Tumbra::Geometry
