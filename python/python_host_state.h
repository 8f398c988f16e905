#pragma once

#include "python/embedded/compiled_source.h"
#include "python/python_system.h"

// What the Python host keeps while its interpreter runs, in one object:
// made at its first use (start-up), destroyed by `PythonSystem::destroy`
// once the interpreter has ended. The interpreter itself, the console
// buffer and the capture streams are the process's: the runtime starts once
// per process. Host thread only.
namespace Tumbra::PythonSystem {

struct HostState {
    LibraryCalls library;          ///< what scripts call of the start-up layer
    bool eventsInstalled = false;  ///< the event layer (event_layer.h)
    /// The per-frame "tick()" and "draw()"; cleared before the interpreter ends.
    PythonEmbedded::CompiledSource tick;
    PythonEmbedded::CompiledSource draw;
};

/// The host's state, made when there is none.
HostState& hostState();

/// Destroys the host's state; the next use makes a new one.
void releaseHostState();

}  // namespace Tumbra::PythonSystem
