#pragma once

#include <string>

#include "core/export.h"
#include "core/shared/raycast_hit.h"
#include "widgets/input/keyboard_events.h"
#include "widgets/input/mouse_events.h"

// The exported input functions: the host (and the script layer) forwards
// its keyboard and mouse input here, each event unchanged to the handler of
// the input devices, which publishes it as a TmWindowEvent. Host thread,
// between TmInit and TmDestroy.

TM_API void TmKeyboardPressed(const Tumbra::KeyboardInput::KeyEvent& event);
TM_API void TmKeyboardReleased(const Tumbra::KeyboardInput::KeyEvent& event);
TM_API void TmKeyboardRepeated(const Tumbra::KeyboardInput::KeyEvent& event);
TM_API void TmKeyboardChar(const Tumbra::KeyboardInput::CharEvent& event);
/// The key's upper-case name, "UNKNOWN" for a code without one; the string
/// stays valid for the whole run.
TM_API const std::string& TmKeyboardKeyToString(int key);
TM_API void TmMousePressed(const Tumbra::MouseInput::ButtonEvent& event);
TM_API void TmMouseReleased(const Tumbra::MouseInput::ButtonEvent& event);
TM_API void TmMouseMoved(const Tumbra::MouseInput::MoveEvent& event);
TM_API void TmMouseScrolled(const Tumbra::MouseInput::ScrollEvent& event);
/// The first body of the current scene under the pointer (positions in
/// world units, distance in physical units); the null entity on a miss.
TM_API TmRaycastHit TmMouseRaycast();
