#pragma once

// Change flags: one step sets them, another clears them after rebuilding.
// Handlers connected to a flag's update signal run on every write of it,
// true or false. TmDrawableChangedComponent and TmMembersChangedComponent
// have files of their own.

/// A marker's joint must be rebuilt.
struct TmJointChangedComponent {
    bool value = true;
};

/// A marker's shape changed: `physics` asks for a new cook and body,
/// `render` for a new drawn mesh (the renderer clears it).
struct TmMeshChangedComponent {
    bool physics = true;
    bool render = false;
};

/// The solver must redraw its scene; the renderer clears it.
struct TmSceneRenderComponent {
    bool value = true;
};

namespace Tumbra {

/// The entity's scale changed.
struct TmScaleChangedComponent {
    bool value = true;
};

/// The solver's physics scene must be rebuilt before the next step.
struct TmNewSceneComponent {
    bool value = false;
};

/// The solver's frame buffers must be rebuilt.
struct TmBufferChangedComponent {
    bool value = true;
};

/// The solver's force fields changed.
struct TmFieldsChangedComponent {
    bool value = true;
};

/// The solver's roots must be found again.
struct TmRootChangedComponent {
    bool value = true;
};

/// Set after every computation of the solver's start or current state.
struct TmSolverChangedComponent {
    bool value = false;
};

}  // namespace Tumbra
