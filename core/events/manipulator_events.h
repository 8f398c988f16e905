#pragma once

// Sent by the viewport manipulator.

/// The manipulator became active or inactive; sent at once or queued, and the
/// queue is flushed when a render frame begins.
struct TmManipulatorActiveEvent {
    bool active = false;
};

struct TmManipulatorEnteredEvent {};
struct TmManipulatorExitedEvent {};
