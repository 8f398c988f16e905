#pragma once

#include <pybind11/pybind11.h>

// tumbrac.registry: the entity registry's functions and `null`.
namespace Tumbra::Bindings::registry {

/// Fills the submodule "registry" of `root`.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::registry
