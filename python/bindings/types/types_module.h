#pragma once

#include <pybind11/pybind11.h>

namespace Tumbra::Bindings::types {

/// Creates `tumbrac.types` ("Types module") and registers, in their fixed
/// order, the value classes, the containers of the root, the records and
/// handles and the enumerations. The first submodule the root makes, so
/// every later module may name these classes.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::types
