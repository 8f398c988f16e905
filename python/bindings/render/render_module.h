#pragma once

#include <pybind11/pybind11.h>

// tumbrac.render: projections into the viewport, the camera matrices of the
// render state, drawing a viewport's scenes, outlines and trails for the next
// frame and the viewport as an image; and its submodule immediate.
namespace Tumbra::Bindings::render {

/// Creates the submodule "render" of `root` with its functions, then
/// "render.immediate" with its own.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::render
