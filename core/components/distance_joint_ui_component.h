#pragma once

/// The user-facing settings of a distance constraint.
struct TmDistanceJointUIComponent {
    float stiffness = 0.1f;
    float dampingRatio = 0.01f;
    bool useScale = false;
    bool useScaleForDistance = false;
};
