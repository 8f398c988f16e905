#pragma once

#include <pybind11/pybind11.h>

namespace Tumbra::Bindings::types {

/// The nineteen container classes on the root, in order, then `Entities`
/// (the built-in list).
void defineContainers(pybind11::module_& root);

}  // namespace Tumbra::Bindings::types
