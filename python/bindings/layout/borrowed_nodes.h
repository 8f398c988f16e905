#pragma once

#include <pybind11/pybind11.h>

// Python objects made for nodes that no Python object owns (a widget's inner
// nodes, reached through getChild) do not keep their node alive. When such a
// node is destroyed each of its objects is emptied and turned into a
// released node, whose every attribute raises RuntimeError, so that no later
// call reaches the dead node.
namespace Tumbra::Bindings::layout {

/// Defines the released-node class on `m` and listens to node destruction
/// until the binding state is released.
void watchBorrowedNodes(pybind11::module_& m);

}  // namespace Tumbra::Bindings::layout
