#pragma once

#include <cstdint>

#include "core/shared/color.h"

/// How a solver and its members are drawn; read by the renderer. Filled from
/// the solver's properties of the same names.
struct TmSolverDrawableComponent {
    float drawVelocityScale = 1.0f;
    float drawLimitScale = 1.0f;
    float drawLineWidth = 1.0f;  ///< pixels
    float drawDepth = 0.0f;      ///< -0.1 to 0.1
    bool drawShapes = true;
    bool drawConstraints = true;
    bool drawDrives = true;
    bool drawHierarchy = false;
    bool drawDestinations = false;
    bool drawVelocities = false;
    bool drawTrajectories = false;
    bool drawFields = true;
    bool drawGhosts = false;
    bool drawComs = false;
    bool drawContacts = false;  ///< the physics scene records contacts only while set
    bool drawBuffer = false;
    bool drawPopulations = false;
    bool drawInertia = false;
    std::int16_t drawLimits = 1;           ///< 0 "Never", 1 "Selected", 2 "Always"
    std::int32_t drawGhostsPast = 3;       ///< frames
    std::int32_t drawGhostsFuture = 3;     ///< frames
    std::int32_t drawGhostsIncrement = 5;  ///< frames between two ghosts
    TmColor drawGhostsPastColor{0.449f, 0.659f, 1.0f, 1.0f};
    TmColor drawGhostsFutureColor{0.255f, 0.071f, 0.071f, 1.0f};
    std::int16_t drawGhostsDisplayType = 0;  ///< 0 "Constant", 1 "Shaded", 2 "Outline"
    std::int32_t drawFieldIterations = 10;   ///< never below 1
    float drawFieldScale = 1.0f;
    std::int16_t drawMode = 0;  ///< 0 "All", 1 "Selected"
};
