#pragma once

#include <cstdint>

// What the renderer keeps for drawing a marker and its gizmos. The renderer
// owns these records; the archetypes create them and write only the flags
// named below.

namespace Tumbra {

/// The drawing flags of one frame, consolidated by the renderer.
struct TmRenderDrawableComponent {
    bool changed = true;  ///< the drawable or its mesh must be rebuilt this frame
    bool visible = true;
    bool selected = false;                ///< the entity or its solver is selected
    bool drawLimitsWhenSelected = false;  ///< the solver draws limits for the selection only
    std::int16_t displayType = 0;         ///< the effective display type (TmDrawableComponent's)
};

/// Whether the marker's constraint is drawn.
struct TmConstraintDrawableComponent {
    bool value = false;
};

}  // namespace Tumbra

/// The drive gizmo; the marker writes `drawDrive` from "drawDrive".
struct TmDriveDrawableComponent {
    bool drawDrive = true;
};

/// The limit gizmo; the marker writes `drawLimit` from "drawLimit".
struct TmLimitDrawableComponent {
    bool drawLimit = true;
};
