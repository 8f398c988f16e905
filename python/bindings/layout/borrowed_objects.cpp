#include "python/bindings/layout/borrowed_objects.h"

#include <string>
#include <vector>

#include "python/bindings/binding_state.h"
#include "widgets/layout_node/layout_node.h"
#include "widgets/layout_node/node_registry.h"

namespace Tumbra::Bindings::layout {

namespace py = pybind11;

namespace {

/// What a Python object of a gone native object becomes: it holds nothing.
struct Released {};

/// Turns `object` into a released object: its value pointer emptied and
/// its class the released class, whose instances have the same layout.
void release(py::detail::instance* object, void* value, PyTypeObject* releasedType) {
    for (py::detail::value_and_holder held : py::detail::values_and_holders(object)) {
        if (held.value_ptr() != value) continue;
        py::detail::deregister_instance(object, value, held.type);
        held.set_instance_registered(false);
        held.value_ptr() = nullptr;
    }
    PyTypeObject* previous = Py_TYPE(object);
    Py_INCREF(releasedType);
    Py_SET_TYPE(object, releasedType);
    Py_DECREF(previous);
}

void releaseNode(Yoga::Node* node) {
    releaseBorrowed(node);
}

}  // namespace

void releaseBorrowed(void* value) {
    // Nodes die outside Python too (the toolkit's own, at exit); Python
    // objects are touched only with the interpreter's lock held.
    if (!Py_IsInitialized() || !PyGILState_Check()) return;
    auto& registered = py::detail::get_internals().registered_instances;
    const auto [first, last] = registered.equal_range(value);
    std::vector<py::detail::instance*> borrowed;
    // Owned objects are the ones destroying what they stand for.
    for (auto it = first; it != last; ++it)
        if (!it->second->owned) borrowed.push_back(it->second);
    if (borrowed.empty()) return;
    const py::handle releasedType = py::detail::get_type_handle(typeid(Released), true);
    for (py::detail::instance* object : borrowed)
        release(object, value, reinterpret_cast<PyTypeObject*>(releasedType.ptr()));
}

void watchBorrowedObjects(py::module_& m) {
    py::class_<Released>(m, "_Released")
        .def("__getattr__", [](py::handle, const std::string& name) -> py::object {
            throw std::runtime_error("The object was destroyed by its owner: no " + name);
        });
    Yoga::NodeRegistry::instance().setDestroyListener(&releaseNode);
    onRelease([] { Yoga::NodeRegistry::instance().setDestroyListener(nullptr); });
}

}  // namespace Tumbra::Bindings::layout
