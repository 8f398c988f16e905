#pragma once

#include <pybind11/pybind11.h>

// tumbrac.math: the engine's math functions over the value classes, and a few
// of its own (ImVec2 conversions, dot, toTranslation, the line-plane
// intersection as a tuple).
namespace Tumbra::Bindings::math {

/// Creates the submodule "math" of `root` with its functions. The value
/// classes and the imgui module's ImVec2 must be registered first.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::math
