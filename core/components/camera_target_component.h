#pragma once

#include "core/math/types.h"

/// Where a camera's view is heading: written by the camera compute from the
/// camera's properties, clamped; the renderer moves the current view of
/// TmCameraComponent towards it.
struct TmCameraTargetComponent {
    double distance = 0.0;    ///< scene units, 0.01 to 9999
    double zoom = 0.0;        ///< world units per viewport pixel, 0.01 to 9999
    double easeFactor = 0.0;  ///< fraction of the remaining way moved per frame, 0 to 10
    Tumbra::Math::Vector3d position{0.0};  ///< world space, the aim point
    double pitch = 0.0;                    ///< rad
    double yaw = 0.0;                      ///< rad
    double roll = 0.0;                     ///< rad
};
