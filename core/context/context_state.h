#pragma once

#include "core/shared/enums.h"

// The state flags and the interaction mode of the library, as the scene model
// reads and sets them.
namespace Tumbra::Scene {

/// The state flags of `TmContext`.
TmContextState getContextState();

/// Sets the given bits; kSuccess.
TmStatus setContextState(TmContextState state);

/// Clears the given bits; kSuccess.
TmStatus unsetContextState(TmContextState state);

/// The mode of `TmManipulator` while it is active, else kPlaybackMode.
TmMode getMode();

/// Stores the mode in `TmManipulator`; then, through the installed mode
/// hooks, re-enters the mode when it equals the stored one, else exits the
/// stored mode and enters the new one; raises the mode counter of
/// `TmUiInvalidation`. kSuccess.
TmStatus setMode(TmMode mode);

/// What `setMode` runs after it stored the mode: the manipulator's steps,
/// which start-up installs (the layer that owns them lies above this one).
/// A hook left null does nothing; their results are not used.
struct ModeHooks {
    TmStatus (*enterMode)(TmMode mode) = nullptr;
    TmStatus (*reenterMode)(TmMode mode) = nullptr;
    TmStatus (*exitMode)(TmMode mode) = nullptr;
};

/// The installed mode hooks, for reading and for installing.
ModeHooks& modeHooks();

}  // namespace Tumbra::Scene
