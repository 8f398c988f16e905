#pragma once

#include <string>
#include <vector>

#include "core/export.h"
#include "core/host/host_interface.h"
#include "core/shared/enums.h"

/// A new string holding the library's version, "2026.03.11"; valid before
/// TmInit and after TmDestroy.
TM_API std::string TmVersionString();

/// Starts the library once per process with the host's interface (null: the
/// default one, every hook at its default) and the requested context state.
/// kFailure when the library has started before, even if it was destroyed,
/// and when the Python host fails to start (its failure logged on "Python").
TM_API TmStatus TmInit(Tumbra::Host::Interface* host, TmContextState state);

/// Keeps the argument vector for the Python host; call it before TmInit
/// (kFailure afterwards).
TM_API TmStatus TmPreInitPythonArgv(const std::vector<std::string>& argv);

/// The housekeeping of one host frame: the script layer's "tick()", the host's
/// `flush` and the frame counter. An exception of theirs (a host written in
/// Python whose `flush` raises, for example) reaches the caller.
TM_API TmStatus TmMainNextFrame();

/// The same as TmMainNextFrame.
TM_API TmStatus TmTick();

/// Tears the library down, finalising the Python interpreter (the script
/// layer's atexit handlers run); it cannot be started again in this process.
TM_API TmStatus TmDestroy();
