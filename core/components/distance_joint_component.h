#pragma once

#include <cstdint>

/// A distance constraint between two anchor points.
struct TmDistanceJointComponent {
    /// 0 the distance at the start, 1 at least `minimum`, 2 at most
    /// `maximum`, 3 between the two.
    std::int16_t method = 0;
    float minimum = 0.0f;  ///< scene units, already multiplied by `scale`
    float maximum = 0.0f;  ///< scene units, already multiplied by `scale`
    float scale = 1.0f;
    float stiffness = 1000.0f;
    float damping = 10.0f;
    float tolerance = 0.0f;
};
