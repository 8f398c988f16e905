#pragma once

#include <functional>

// Python objects that bindings keep between calls (enumeration classes, the
// handler lists, an installed Python host) must be let go while the
// interpreter still runs: a reference dropped after finalisation would touch
// freed memory.
namespace Tumbra::Bindings {

/// Runs `release` once, at the next releaseBindingState.
void onRelease(std::function<void()> release);

/// Runs every registered release, latest first; the interpreter must still
/// run, with its lock held. "tumbrac" registers it as the exit handler that
/// runs last.
void releaseBindingState();

}  // namespace Tumbra::Bindings
