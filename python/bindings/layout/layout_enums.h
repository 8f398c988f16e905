#pragma once

#include <pybind11/pybind11.h>

namespace Tumbra::Bindings::layout {

/// The nine style enumerations, under the engine's values.
void defineEnums(pybind11::module_& m);

}  // namespace Tumbra::Bindings::layout
