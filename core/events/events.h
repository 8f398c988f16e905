#pragma once

#include <utility>

#include "core/context/registry.h"
#include "core/ecs/dispatcher.h"
#include "core/ecs/signal.h"

// The four event functions over the one dispatcher in the registry context,
// which start-up creates; none may be used before it exists.
//     TmOn<TmOptionSetEvent>().connect<&onOptionSet>();
//     TmEmit<TmOptionSetEvent>("drawGrid");

/// Builds a T from args and calls every handler of T now, in connection order.
/// A handler's exception reaches the caller; the rest of that delivery does not run.
template <typename T, typename... Args>
void TmEmit(Args&&... args) {
    TmGlobals->get<Tumbra::ecs::dispatcher>().trigger<T>(std::forward<Args>(args)...);
}

/// Builds a T from args and queues it; no handler runs.
template <typename T, typename... Args>
void TmEnqueue(Args&&... args) {
    TmGlobals->get<Tumbra::ecs::dispatcher>().enqueue<T>(std::forward<Args>(args)...);
}

/// Delivers the events of T queued before the call, in queue order; events
/// queued meanwhile wait for the next flush.
template <typename T>
void TmFlush() {
    TmGlobals->get<Tumbra::ecs::dispatcher>().update<T>();
}

/// The handler list of T. Connecting a handler again moves it to the end
/// instead of adding a second connection.
template <typename T>
Tumbra::ecs::sink<void(T&)> TmOn() {
    return TmGlobals->get<Tumbra::ecs::dispatcher>().sink<T>();
}
