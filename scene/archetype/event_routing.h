#pragma once

#include "core/shared/enums.h"

namespace Tumbra::Event {

/// Routes the property changed, connected and disconnected events to the
/// archetype object of the event's entity; kSuccess. Start-up calls it once.
TmStatus init();

}  // namespace Tumbra::Event
