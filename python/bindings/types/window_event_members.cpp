#include "core/events/window_event.h"

#include "python/bindings/casters.h"
#include "python/bindings/types/value_classes.h"

namespace Tumbra::Bindings::types {

namespace py = pybind11;

void defineWindowEvent(ValueClasses& classes) {
    using E = TmWindowEvent;
    // The hit fields are those of the embedded ray cast hit, but for its
    // relative position.
    classes.windowEvent.def(py::init<>(), "Constructor")
        .def_readwrite("type", &E::type, "Type of event")
        .def_readwrite("value", &E::value, "Value of event")
        .def_readwrite("device", &E::device, "Device from which event was made")
        .def_readwrite("shift", &E::shift)
        .def_readwrite("alt", &E::alt)
        .def_readwrite("ctrl", &E::ctrl)
        .def_readwrite("super", &E::super)
        .def_readwrite("time", &E::time)
        .def_readwrite("pressTime", &E::pressTime)
        .def_readwrite("releaseTime", &E::releaseTime)
        .def_readwrite("mousePosition", &E::mousePosition)
        .def_readwrite("mouseDeltaPosition", &E::mouseDeltaPosition)
        .def_readwrite("mouseRelativePosition", &E::mouseRelativePosition)
        .def_readwrite("mousePosition3d", &E::mousePosition3d)
        .def_readwrite("mouseDeltaPosition3d", &E::mouseDeltaPosition3d)
        .def_readwrite("mouseRelativePosition3d", &E::mouseRelativePosition3d)
        .def_readwrite("mousePivot3d", &E::mousePivot3d)
        .def_readwrite("nearPosition", &E::nearPosition)
        .def_readwrite("farPosition", &E::farPosition)
        .def_property(
            "hitEntity", [](const E& e) { return e.hit.entity; },
            [](E& e, ecs::entity entity) { e.hit.entity = entity; })
        .def_property(
            "hitPosition", [](E& e) -> Math::Vector3d& { return e.hit.position; },
            [](E& e, const Math::Vector3d& v) { e.hit.position = v; },
            py::return_value_policy::reference_internal)
        .def_property(
            "hitNormal", [](E& e) -> Math::Vector3d& { return e.hit.normal; },
            [](E& e, const Math::Vector3d& v) { e.hit.normal = v; },
            py::return_value_policy::reference_internal)
        .def_property(
            "hitDistance", [](const E& e) { return e.hit.distance; },
            [](E& e, double distance) { e.hit.distance = distance; });
}

}  // namespace Tumbra::Bindings::types
