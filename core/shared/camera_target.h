#pragma once

#include "core/math/types.h"

/// Where a camera is navigating to.
struct TmCameraTarget {
    double speed = 0.0;
    double distance = 0.0;  ///< from the position, scene units
    double epsilon = 0.0;
    Tumbra::Math::Vector3d position{0.0};
    double easeFactor = 0.0;
    double pitch = 0.0;  ///< rad
    double yaw = 0.0;    ///< rad
    double roll = 0.0;   ///< rad
};
