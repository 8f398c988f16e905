#pragma once

#include <pybind11/pybind11.h>

// Python objects made for native objects that no Python object owns (a
// widget's inner nodes reached through getChild, a node's off-screen draw
// list) do not keep them alive. When such an object goes, each Python object
// that stands for it is emptied and turned into a released object, whose
// every attribute raises RuntimeError, so that no later call reaches it.
namespace Tumbra::Bindings::layout {

/// Defines the released-object class on `m` and releases the objects of
/// every destroyed node until the binding state is released.
void watchBorrowedObjects(pybind11::module_& m);

/// Releases the Python objects that stand for `object` without owning it.
/// With the interpreter's lock held; nothing without an interpreter.
void releaseBorrowed(void* object);

}  // namespace Tumbra::Bindings::layout
