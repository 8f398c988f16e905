#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/api/lifecycle.h"
#include "core/api/logging.h"

// What the harnesses share: the library started once, its logs discarded.
namespace TumbraFuzz {

/// Starts the library once, headless, with its logging dropped.
inline void startLibrary() {
    static std::ostringstream discarded;
    TmSetLoggingOutStream(&discarded);
    TmSetLoggingErrorStream(&discarded);
    if (TmInit(nullptr, TmContextState::kIdle) != TmStatus::kSuccess) std::abort();
}

/// Stops the run when a promise of the library does not hold.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace TumbraFuzz
