#pragma once

#include <pybind11/pybind11.h>

// The engine's own values of what the bindings expose, filled in natively:
// every bound enumeration's enumerators, and each bound record with a value
// of its own in every field, for the scripts to read back.
void defineBindingProbes(pybind11::module_& module);
