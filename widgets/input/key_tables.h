#pragma once

#include <string>

#include "widgets/input/keyboard_events.h"

// The names and Dear ImGui keys of the key codes 1 to 120; codes 0, 121 and
// 122 (and any other) have neither. Both tables never change.

namespace Tumbra::KeyboardInput {

/// The key's upper-case name, "UNKNOWN" for a code without one; valid for
/// the whole run.
const std::string& toString(Key key);

/// The Dear ImGui key of the event's code (ImGuiNamedKey), or 0.
int toImGuiKeyEvent(KeyEvent event);

}  // namespace Tumbra::KeyboardInput
