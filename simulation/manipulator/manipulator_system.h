#pragma once

#include "core/shared/enums.h"

// The engine side of the viewport manipulator and of the interaction modes:
// switching the manipulator on and off, what each mode does to the current
// scene when it is entered, re-entered or left, and the Live Mode frame
// advance. Owns no component; reads and writes the registry context's
// TmManipulator, TmSymmetry, TmLiveManipulator and option cache. Host thread
// only.
namespace Tumbra::ManipulatorSystem {

/// Connects the TmManipulatorActiveEvent handler, which sets
/// TmManipulator::active to the event's flag (once, however often it is
/// called). Start-up calls it after the events start. kSuccess.
TmStatus init();

/// Asks for the manipulator on (enter) or off (exit): while a script runs
/// (kExecutingScript) the TmManipulatorActiveEvent is delivered at once,
/// otherwise queued for the next render frame's start. kSuccess.
TmStatus enter();
TmStatus exit();

/// Called by the render frame's start when the active flag turned on: the
/// manipulator options into TmManipulator::display and TmSymmetry, the ray
/// cast scene rebuilt when the current scene is at simulation frame 0, the
/// mode it was left in restored, then TmManipulatorEnteredEvent. kSuccess.
TmStatus onEntered();
/// The same when it turned off: the options back to the host, symmetry off,
/// nothing hovered, the current scene's drawables rebuilt, the mode saved
/// and kPlaybackMode set, then TmManipulatorExitedEvent. kSuccess.
TmStatus onExited();

/// What Tumbra::Scene::setMode runs after it stored a new mode (exitMode of
/// the old one, then enterMode), or the same one again (reenterMode); each
/// acts on the current scene (which must be valid) and answers kSuccess.
///
/// | mode                                   | enterMode                                          |
/// |----------------------------------------|----------------------------------------------------|
/// | kShapeMode, kLimitMode, kSceneScaleMode | index 0 touched, host "currentIndex" 0             |
/// | kLiveMode                              | reenterMode(kLiveMode)                             |
/// | kPerformanceMode, kPlaybackMode        | index max(f, 0) touched, "currentIndex" f, f the host's relative frame |
/// | any other                              | the scene prepared for ray casts at its current frame |
///
/// reenterMode of kLiveMode restarts Live Mode: index and simulation frame
/// 0, the transient entities removed through the host (last first) and the
/// host flushed, simulation frame target 5, "currentIndex" 0, every masked
/// and frozen tag dropped. For every mode it then reads the scene's
/// "startState" through the host, so that the scene is evaluated at once.
/// exitMode of kLiveMode removes the transient entities and drops the tags;
/// of any other mode nothing.
TmStatus enterMode(TmMode mode);
TmStatus reenterMode(TmMode mode);
TmStatus exitMode(TmMode mode);

/// The Live Mode frame advance, first thing in every TmMainNextFrame: moves
/// the current scene's index, and the "currentIndex" of every solver and
/// clip, one frame past the simulation frame, unless the index is there
/// already (that frame is not simulated yet), the target is reached or the
/// solver is disabled (all kSuccess). kIgnored outside Live Mode or while
/// scrubbing; kFailure, with a note on the debug stream, without a valid
/// current scene.
TmStatus update();

}  // namespace Tumbra::ManipulatorSystem
