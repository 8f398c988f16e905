#pragma once

#include <pybind11/pybind11.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Python objects that bindings keep between calls (the handler lists, an
// installed Python host, enumeration classes) must be let go while the
// interpreter still runs: a reference dropped after finalisation would touch
// freed memory. They are held by one object, made at its first use and
// destroyed by `releaseBindingState`, which "tumbrac" registers as the exit
// handler that runs last.
namespace Tumbra::Bindings {

class Handlers;

struct BindingState {
    /// Run last first by `releaseBindingState`, for objects kept elsewhere.
    std::vector<std::function<void()>> releases;
    /// The event layer's lists (events/handlers.h), made on their first use.
    std::unique_ptr<Handlers> handlers;
    /// Every host interface installed from Python, kept alive until the
    /// interpreter ends: code keeps the first host pointer it is given. Made
    /// on the first installation.
    std::optional<pybind11::list> installedInterfaces;

    BindingState();
    ~BindingState();
};

/// The state, made when there is none; the interpreter must run, with its
/// lock held.
BindingState& bindingState();

/// The state, or null before its first use and after its release.
BindingState* findBindingState();

/// Runs `release` once, at the next releaseBindingState.
void onRelease(std::function<void()> release);

/// Destroys the state (the installed interfaces, then the handler lists),
/// then runs every registered release, latest first; the interpreter must
/// still run, with its lock held.
void releaseBindingState();

}  // namespace Tumbra::Bindings
