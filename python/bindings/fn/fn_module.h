#pragma once

#include <pybind11/pybind11.h>

// tumbrac.fn: the function sets, small handle classes over a solver, a
// scene, a track, a clip or a physics object.
namespace Tumbra::Bindings::fn {

/// Creates the submodule "fn" of `root` with its classes. The value classes,
/// Entity and the enumerations must be registered first: defaults are made here.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::fn
