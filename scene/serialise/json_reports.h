#pragma once

#include <string>

namespace Tumbra::Serialise {

/// The simulation's running statistics as a JSON document:
/// {"tumbra": {"version": 20260311, then the minimum, maximum and average of
/// the setup, compute and simulation times (ms) and the minimum and maximum of
/// the rigid and constraint counts, read from TmTelemetry}}.
std::string report();

}  // namespace Tumbra::Serialise
