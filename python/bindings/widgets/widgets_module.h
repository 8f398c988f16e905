#pragma once

#include <pybind11/pybind11.h>

// tumbrac.widgets: the widget base (subclassable from Python, its hooks
// routed to Python methods), the toolkit's ready-made widgets and their
// return records, the note drawing and the mouse area.
namespace Tumbra::Bindings::widgets {

/// Creates the submodule "widgets" of `root`; tumbrac.layout must exist.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::widgets
