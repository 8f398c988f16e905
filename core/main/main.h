#pragma once

#include <string>
#include <vector>

#include "core/host/host_interface.h"
#include "core/shared/enums.h"

namespace Tumbra {

/// The library's lifecycle: one start-up per process, the per-frame
/// housekeeping and the shut-down. Host thread only.
class Main {
public:
    Main() = delete;

    /// True from the first `init` on, even after `destroy`.
    static bool isInitialised();

    /// Keeps the argument vector for the Python host; kFailure, and nothing
    /// kept, once the library has started.
    static TmStatus preInitPythonArgv(const std::vector<std::string>& argv);

    /// Starts the library with the host's interface (the default one when
    /// null) and applies the requested state; kFailure on any later call, and
    /// at once when the Python host fails to start (kInitialising stays set).
    static TmStatus init(Host::Interface* host, TmContextState state);

    /// The housekeeping of one host frame: the Live Mode frame advance, the
    /// script layer's "tick()", the host's `flush`, the graphs' events;
    /// neither evaluates nor simulates.
    /// kUninitialised, doing nothing, before `init`.
    static TmStatus nextFrame();

    /// Tears the library down: the renderers the host left running (their GL
    /// objects with them, in the context current now), then the Python
    /// interpreter; it cannot start again in this process.
    /// kUninitialised, doing nothing, before `init`.
    static TmStatus destroy();
};

}  // namespace Tumbra
