#pragma once

#include "core/components/mesh_component.h"
#include "core/export.h"

namespace Tumbra::Geometry {

/// Points on the arc of a twist fan and on the rim of a swing cone.
inline constexpr unsigned kLimitShapePoints = 32;

/// The wire swing cone of unit length about +X: the apex at the origin
/// (vertex 0) and kLimitShapePoints rim points (from +Y towards +Z), each at
/// the swing angle of its direction on the ellipse whose semi-axes are
/// `swing2` (towards Y, a turn about Z) and `swing1` (towards Z, a turn about
/// Y), radians. Lines: the rim as a closed loop, and four spokes from the apex
/// towards +Y, +Z, -Y and -Z. Every vertex carries `color`. The magnitudes of
/// the angles are used; throws std::invalid_argument for an angle that is not
/// finite.
TM_API TmMeshComponent SwingWireframe2(double swing1, double swing2, TmColor color);

/// The wire twist fan about X: the centre at the origin (vertex 0) and
/// kLimitShapePoints + 1 points of the unit arc in the YZ plane from
/// `minimum` to `maximum` (radians; angle 0 at +Y, positive towards +Z).
/// Lines: centre to the first point, along the arc, the last point back to
/// the centre. Every vertex carries `color`. Throws std::invalid_argument for
/// an angle that is not finite.
TM_API TmMeshComponent TwistWireframe2(double minimum, double maximum, TmColor color);

}  // namespace Tumbra::Geometry
