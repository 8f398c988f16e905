#pragma once

#include <pybind11/pybind11.h>

// tumbrac.scene: the scene model's functions, one to one, in their fixed order.
namespace Tumbra::Bindings::scene {

/// Creates the submodule "scene" of `root` with its functions. Entity and the
/// enumerations must be registered first: the defaults are made here.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::scene
