#pragma once

#include <pybind11/pybind11.h>

// tumbrac.ui: the interface fonts, the captured interpreter output, the
// graph views, the velocity plot and the console and text-editor stand-ins.
namespace Tumbra::Bindings::ui {

/// Creates the submodule "ui" of `root`; the enumeration Status and the
/// layout module's Node must be registered first.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::ui
