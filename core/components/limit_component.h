#pragma once

#include <cstdint>

/// The limits of a joint. For each axis a value below 0 locks it, exactly 0
/// frees it and a value above 0 limits it to that distance or angle.
struct TmLimitComponent {
    bool enabled = false;
    bool autoOrient = false;
    std::int32_t pyramid = 0;  ///< not 0: a pyramid swing limit, else a cone
    float x = -1.0f;           ///< scene units
    float y = -1.0f;
    float z = -1.0f;
    float twist = -1.0f;   ///< rad
    float swing1 = -1.0f;  ///< rad
    float swing2 = -1.0f;  ///< rad
    float angularStiffness = 1000000.0f;
    float angularDamping = 10000.0f;
    float linearStiffness = 1000000.0f;
    float linearDamping = 10000.0f;
};
