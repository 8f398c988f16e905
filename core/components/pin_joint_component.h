#pragma once

#include <cstdint>

#include "core/math/types.h"

/// Marks a pin constraint for the physics world.
struct TmPinJointComponent {
    bool value = false;
};

/// The user-facing settings of a pin constraint.
struct TmPinJointUIComponent {
    float linearStiffness = 1.0f;
    float linearDampingRatio = 0.1f;
    float angularStiffness = 1.0f;
    float angularDampingRatio = 0.1f;
    Tumbra::Math::Vector3f linearStiffnessXYZ{1.0f};
    float angularStiffnessSwing = 1.0f;
    float angularStiffnessTwist = 1.0f;
    bool useScale = false;
    /// 0 animation, 1 simulation, 2 constrained location; not simulated.
    std::int16_t userLocation = 0;
};
