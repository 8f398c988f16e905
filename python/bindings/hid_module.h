#pragma once

#include <pybind11/pybind11.h>

// tumbrac.hid: mouse and keyboard input injected as a host injects it, the
// five input records, the button and key enumerations, and the ray cast
// under the mouse.
namespace Tumbra::Bindings::hid {

/// Creates the submodule "hid" of `root`. The value classes of `types` and
/// RaycastHit must be registered first.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::hid
