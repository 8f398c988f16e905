#pragma once

#include <pybind11/pybind11.h>

namespace Tumbra::Bindings::host {

/// Creates `tumbrac.host` ("Host module"): the class `Interface` over the
/// library's host interface (subclassable in Python), `setInterface` and
/// `getInterface`.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::host
