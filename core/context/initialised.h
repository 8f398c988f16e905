#pragma once

#include "core/context/registry.h"

// Whether the library runs: between the start of TmInit and the start of
// TmDestroy. Calls that need the scene refuse outside it.
namespace Tumbra::Context {

/// True from `TmInit` until `TmDestroy` starts.
bool initialised();

/// Throws std::logic_error "<call>: the library is not initialised (before
/// TmInit or after TmDestroy)".
[[noreturn]] void refuseUninitialised(const char* call);

/// Refuses (`refuseUninitialised`) outside `initialised`.
void requireInitialised(const char* call);

/// The registry-context object T, which TmInit makes and TmDestroy leaves;
/// refused (`refuseUninitialised`) while there is none.
template <typename T>
T& require(const char* call) {
    if (T* object = TmGlobals->find<T>()) return *object;
    refuseUninitialised(call);
}

}  // namespace Tumbra::Context
