#pragma once

#include <pybind11/pybind11.h>

// tumbrac.https: background downloads that scripts poll each frame.
namespace Tumbra::Bindings::https {

/// Creates the submodule "https" of `root` with the class `Response` (no
/// constructor, read-only properties) and the function `get`.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::https
