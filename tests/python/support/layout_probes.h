#pragma once

#include <pybind11/pybind11.h>

// A layout tree built natively, for the scripts to build the same and compare.
void defineLayoutProbes(pybind11::module_& module);
