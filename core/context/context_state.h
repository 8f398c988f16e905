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

/// Stores the mode in `TmManipulator` and raises the mode counter of
/// `TmUiInvalidation`; kSuccess.
TmStatus setMode(TmMode mode);

}  // namespace Tumbra::Scene
