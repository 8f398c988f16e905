#pragma once

#include <cstdint>

#include "core/events/window_event.h"
#include "widgets/input/mouse_events.h"

namespace Tumbra::MouseInput {

/// The event's shift, alt, ctrl and super flags from Modifier bits.
inline void setModifierFlags(TmWindowEvent& event, std::int32_t modifiers) {
    event.shift = (modifiers & kShift) != 0;
    event.alt = (modifiers & kAlt) != 0;
    event.ctrl = (modifiers & kCtrl) != 0;
    event.super = (modifiers & kSuper) != 0;
}

}  // namespace Tumbra::MouseInput
