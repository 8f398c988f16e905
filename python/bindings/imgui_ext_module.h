#pragma once

#include <pybind11/pybind11.h>

// tumbrac.imgui_ext: off-screen draw lists composited with effects at the
// end of the 2D frame, vertex transforms of a draw list, and two input
// widgets drawing into a given list (interface/2d_gui/imgui_ext.h).
namespace Tumbra::Bindings::imgui_ext {

/// Creates the submodule "imgui_ext" of `root`. The module imgui (ImVec2,
/// ImDrawList), the value classes of `types` (Color) and the module layout
/// (its released objects) must be registered first.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::imgui_ext
