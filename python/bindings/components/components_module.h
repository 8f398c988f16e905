#pragma once

#include <pybind11/pybind11.h>

// tumbrac.components: Python classes of the registry-context singletons and
// of the track component, and the root's enumeration `UiChange`.
namespace Tumbra::Bindings::components {

/// Registers `UiChange` on `root`, then fills the submodule "components".
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::components
