#pragma once

#include <pybind11/pybind11.h>

// tumbrac.render.immediate: the render back end's immediate-mode state and
// primitive queue; the queued primitives are drawn with the next scene the
// renderer submits.
namespace Tumbra::Bindings::render::immediate {

/// Creates the submodule "immediate" of `render` with its functions.
void init(pybind11::module_& render);

}  // namespace Tumbra::Bindings::render::immediate
