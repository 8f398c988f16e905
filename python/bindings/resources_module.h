#pragma once

#include <pybind11/pybind11.h>

// tumbrac.resources: read access to the compiled-in resource group "data".
namespace Tumbra::Bindings::resources {

/// Creates the submodule "resources" of `root` with its functions.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::resources
