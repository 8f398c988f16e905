#pragma once

#include <pybind11/pybind11.h>

// tumbrac.properties: an entity's property block and the dependency graph.
namespace Tumbra::Bindings::properties {

/// Fills the submodule "properties" of `root`.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::properties
