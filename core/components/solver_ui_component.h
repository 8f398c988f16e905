#pragma once

#include <cstdint>

#include "core/math/types.h"

/// The solver-wide defaults that markers and constraints inherit.
struct TmSolverUIComponent {
    std::int16_t maxMassRatio = 0;
    double sceneScale = 1.0;
    Tumbra::Math::Vector3d gravity{0.0, -982.0, 0.0};  ///< scene units per s²
    float linearLimitStiffness = 1e9f;
    float linearLimitDamping = 1e7f;
    float angularLimitStiffness = 1e9f;
    float angularLimitDamping = 1e7f;
    float linearConstraintStiffness = 10000.0f;
    float linearConstraintDamping = 1000.0f;
    float angularConstraintStiffness = 100000.0f;
    float angularConstraintDamping = 10000.0f;
    float linearDriveStiffness = 10000.0f;
    float linearDriveDamping = 1000.0f;
    float angularDriveStiffness = 100000.0f;
    float angularDriveDamping = 10000.0f;
    float contactStiffness = 10000.0f;
    float contactDamping = 1000.0f;
};
