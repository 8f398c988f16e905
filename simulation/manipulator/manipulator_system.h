#pragma once

#include "core/shared/enums.h"

// The viewport manipulator's side of the render frame: what runs when the
// manipulator's active flag changed on delivery of its queued events. Host
// thread only.
namespace Tumbra::ManipulatorSystem {

/// The manipulator became active: emits TmManipulatorEnteredEvent; kSuccess.
/// The hand-over of its options and interaction mode comes with the
/// manipulator itself.
TmStatus onEntered();

/// The manipulator became inactive: emits TmManipulatorExitedEvent; kSuccess.
TmStatus onExited();

}  // namespace Tumbra::ManipulatorSystem
