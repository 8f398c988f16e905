#pragma once

#include <pybind11/pybind11.h>

namespace Tumbra::Bindings::layout {

/// The class Node over Yoga::Node. A node made from Python is owned by its
/// Python object; a node a call returns comes back as the object that
/// already stands for it, else as one that does not own it.
void defineNodeClass(pybind11::module_& m);

}  // namespace Tumbra::Bindings::layout
