#pragma once

#include "core/events/window_event.h"

namespace Tumbra::MouseInput {

/// Triggers a copy of the event on the dispatcher with kHandlingEvent set:
/// every connected handler runs before it returns. The flag is cleared
/// afterwards unless it was set before (an event published by a handler).
void emitWindowEvent(const TmWindowEvent& event);

}  // namespace Tumbra::MouseInput

namespace Tumbra::KeyboardInput {

using MouseInput::emitWindowEvent;

}  // namespace Tumbra::KeyboardInput
