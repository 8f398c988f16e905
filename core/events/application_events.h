#pragma once

#include <string>

// Events of the application around the scene: options, commands, undo and playback.

/// The option of this key was just set.
struct TmOptionSetEvent {
    std::string key;
};

/// A command for whoever listens: sent at once by `TmExecuteCommand`, queued
/// by `TmEnqueueCommand`.
struct TmExecuteCommandEvent {
    std::string command;
};

/// The undo history no longer matches the scene; only the script layer listens.
struct TmUndoInvalidated {};

/// The playback range changed; only the script layer listens.
struct TmPlaybackRangeChangedEvent {};
