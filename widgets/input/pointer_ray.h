#pragma once

#include "core/math/types.h"
#include "core/shared/raycast_hit.h"
#include "widgets/input/devices.h"

// The 3D view of the pointer: its world ray through the active viewport and
// that ray in the current scene's physical space.

namespace Tumbra::MouseInput {

/// Sets the device's near and far points under `mousePosition`, through the
/// current scene's "activeViewport" (the default viewport when that is not
/// alive). A viewport whose camera is gone leaves both as they were.
void _viewportToWorld(Device& device);

/// The pointer's ray in the current scene's physical space.
struct PointerRay {
    double scale = 1.0;             ///< s, the scene's physical units per scene unit
    double inverseScale = 1.0;      ///< r = 1 / s, single precision widened
    Math::Vector3d origin{0.0};     ///< p, the near point in the scene's rest frame
    Math::Vector3d direction{0.0};  ///< unit, from the near to the far point; 0 without a ray
};

PointerRay pointerRay(const Device& device);

/// The point at `distance` (physical units) along the ray, in world units:
/// (s p + distance dir) r.
Math::Vector3d pointAlong(const PointerRay& ray, double distance);

/// The first body of the current scene along the device's ray; positions
/// in world units, the distance in physical units. A miss while the device
/// has no ray (near and far points equal).
TmRaycastHit raycast(const Device& device);

/// The same for the mouse device of the registry context (TmMouseRaycast).
TmRaycastHit raycast();

}  // namespace Tumbra::MouseInput
