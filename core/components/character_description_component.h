#pragma once

#include <cstdint>

#include "core/math/types.h"

/// The settings of a character's whole-body-control program, copied from its
/// properties at its start state.
struct TmCharacterDescriptionComponent {
    bool enabled = true;  ///< not written by the character's computes
    std::int32_t substeps = 2;
    double maxTime = 0.1;  ///< s per iteration
    std::int32_t maxIterations = 100;
    double directTrackingTaskWeight = 0.001;
    double directTrackingTaskWeightExternal = 1.0;
    double directTrackingTaskWeightControllable = 10.0;
    double directTrackingTaskWeightFeet = 0.001;
    double directTrackingTaskKp = 10.0;
    double directTrackingTaskKd = 10.0;
    double comAccelerationTaskWeight = 100.0;
    bool enableExternalForces = false;
    std::int16_t comTargetType = 1;  ///< 0 manual, 1 automatic
    double balanceTrackRatio = 0.5;  ///< 0 to 1
    bool comIgnoreHeight = true;
    Tumbra::Math::Vector3d comManualTarget{0.0};  ///< scene units
    Tumbra::Math::Vector3d comKp{20.0};
    Tumbra::Math::Vector3d comKd{8.0};
};
