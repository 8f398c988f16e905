#pragma once

/// An Euler rotation in radians: about the fixed axes, X is applied first,
/// then Y, then Z (the quaternion qz · qy · qx).
struct TmEulerRotation {
    double x = 0.0;  ///< rad
    double y = 0.0;  ///< rad
    double z = 0.0;  ///< rad

    friend bool operator==(const TmEulerRotation&, const TmEulerRotation&) = default;
};
