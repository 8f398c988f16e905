#pragma once

#include <pybind11/pybind11.h>

// tumbrac.instrument: the instrument base class that Python subclasses, and
// the registration of instruments by name.
namespace Tumbra::Bindings::instrument {

/// Creates the submodule "instrument" of `root`. Its table of registered
/// instruments is emptied, in the native registry too, when the binding
/// state is released.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::instrument
