#pragma once

// Whether the library runs: between the start of TmInit and the start of
// TmDestroy. Calls that need the scene refuse outside it.
namespace Tumbra::Context {

/// True from `TmInit` until `TmDestroy` starts.
bool initialised();

/// Throws std::logic_error "<call>: the library is not initialised" outside
/// `initialised`.
void requireInitialised(const char* call);

}  // namespace Tumbra::Context
