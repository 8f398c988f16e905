#pragma once

#include "core/events/window_event.h"
#include "widgets/input/key_tables.h"
#include "widgets/input/keyboard_events.h"
#include "widgets/input/window_events.h"

// The keyboard handlers: each keeps the keyboard device up to date, forwards
// the key to Dear ImGui, runs the headless frame and publishes a window
// event. Host thread; the device records must exist (InputSystem::init).

namespace Tumbra::KeyboardInput {

/// Records the key as held, forwards it down and publishes "PRESS".
void pressEvent(const KeyEvent& event);
/// Records the key as released, forwards it up and publishes "RELEASE".
void releaseEvent(const KeyEvent& event);
/// Publishes "REPEAT" and nothing else.
void repeatEvent(const KeyEvent& event);
/// Hands the character to Dear ImGui and runs the headless frame; no event.
void charEvent(const CharEvent& event);

/// The keyboard event of a key: its name as type, device "KEYBOARD", the
/// modifier flags; value empty, times, positions and hit at their start.
TmWindowEvent toWindowEvent(KeyEvent event);

/// A left or right modifier key goes to Dear ImGui as that modifier; the
/// event's modifier bits do not.
void forwardImGuiModifiers(const KeyEvent& event, bool down);

}  // namespace Tumbra::KeyboardInput
