#include "python/bindings/layout/borrowed_nodes.h"

#include <string>
#include <vector>

#include "python/bindings/binding_state.h"
#include "widgets/layout_node/layout_node.h"
#include "widgets/layout_node/node_registry.h"

namespace Tumbra::Bindings::layout {

namespace py = pybind11;

namespace {

/// What a Python object of a destroyed node becomes: it holds nothing.
struct ReleasedNode {};

/// Turns `object` into a released node: its value pointer emptied and its
/// class the released-node class, whose instances have the same layout.
void release(py::detail::instance* object, Yoga::Node* node, PyTypeObject* releasedType) {
    for (py::detail::value_and_holder held : py::detail::values_and_holders(object)) {
        if (held.value_ptr() != node) continue;
        py::detail::deregister_instance(object, node, held.type);
        held.set_instance_registered(false);
        held.value_ptr() = nullptr;
    }
    PyTypeObject* previous = Py_TYPE(object);
    Py_INCREF(releasedType);
    Py_SET_TYPE(object, releasedType);
    Py_DECREF(previous);
}

/// Releases every object that stands for `node` without owning it; owned
/// objects are the ones destroying their node.
void releaseBorrowed(Yoga::Node* node) {
    // Nodes die outside Python too (the toolkit's own, at exit); Python
    // objects are touched only with the interpreter's lock held.
    if (!Py_IsInitialized() || !PyGILState_Check()) return;
    auto& registered = py::detail::get_internals().registered_instances;
    const auto [first, last] = registered.equal_range(node);
    std::vector<py::detail::instance*> borrowed;
    for (auto it = first; it != last; ++it)
        if (!it->second->owned) borrowed.push_back(it->second);
    if (borrowed.empty()) return;
    const py::handle releasedType = py::detail::get_type_handle(typeid(ReleasedNode), true);
    for (py::detail::instance* object : borrowed)
        release(object, node, reinterpret_cast<PyTypeObject*>(releasedType.ptr()));
}

}  // namespace

void watchBorrowedNodes(py::module_& m) {
    py::class_<ReleasedNode>(m, "_ReleasedNode")
        .def("__getattr__", [](py::handle, const std::string& name) -> py::object {
            throw std::runtime_error("The node was destroyed by its owner: no " + name);
        });
    Yoga::NodeRegistry::instance().setDestroyListener(&releaseBorrowed);
    onRelease([] { Yoga::NodeRegistry::instance().setDestroyListener(nullptr); });
}

}  // namespace Tumbra::Bindings::layout
