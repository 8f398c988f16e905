#include "python/bindings/types/entities.h"

#include <string>

#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/shared/archetype_component.h"
#include "python/bindings/casters.h"
#include "python/bindings/types/entity_items.h"
#include "scene/entities/names.h"
#include "scene/selection/selection_set.h"

namespace Tumbra::Bindings::types {

namespace py = pybind11;

namespace {

bool isValid(const EntityHandle& handle) {
    return TmRegistry.valid(handle.value);
}

std::string unsignedText(const EntityHandle& handle) {
    return std::to_string(ecs::to_integral(handle.value));
}

/// An Archetype member: the entity's archetype shares a bit with it; a
/// SelectionState member: the entity's selection state is it; else nothing.
std::optional<bool> compareWith(const EntityHandle& handle, const py::object& other) {
    if (const auto archetype = enumClass<TmArchetype>().value(other, false))
        return handle.value == fromPythonValue<TmArchetype>(*archetype);
    if (const auto state = enumClass<TmSelectionState>().value(other, false))
        return Scene::getSelectionState(handle.value) == fromPythonValue<TmSelectionState>(*state);
    return std::nullopt;
}

bool hostHasProperty(const EntityHandle& handle, const std::string& name) {
    return Host::getInterface()->hasProperty(handle.value, name);
}

}  // namespace

void defineEntity(py::module_& types) {
    using H = EntityHandle;
    py::class_<H> cls(types, "Entity");
    cls.def(py::init([](std::uint32_t value) { return H{ecs::entity{value}}; }))
        .def(
            "__eq__", [](const H& a, const H& b) { return a.value == b.value; }, py::is_operator())
        .def(
            "__ne__", [](const H& a, const H& b) { return a.value != b.value; }, py::is_operator());
    defineItemAccess(cls);
    cls.def("__contains__", &hostHasProperty)
        .def("hasProperty", &hostHasProperty)
        .def("__repr__",
             [](const H& handle) {
                 if (!isValid(handle)) return "'" + unsignedText(handle) + "' <invalid entity>";
                 return "'" + Scene::getName(handle.value) + "' <" + unsignedText(handle) + ">";
             })
        .def("__str__",
             [](const H& handle) {
                 return isValid(handle) ? Scene::getName(handle.value) : std::string();
             })
        .def(
            "__eq__",
            [](const H& handle, const py::object& other) {
                return compareWith(handle, other).value_or(false);
            },
            py::is_operator())
        .def(
            "__ne__",
            [](const H& handle, const py::object& other) {
                return !compareWith(handle, other).value_or(false);
            },
            py::is_operator())
        .def("__int__",
             [](const H& handle) {
                 return static_cast<std::int32_t>(ecs::to_integral(handle.value));
             })
        .def("__hash__",
             [](const H& handle) {
                 return static_cast<std::int32_t>(ecs::to_integral(handle.value));
             })
        .def("__bool__", &isValid);
}

}  // namespace Tumbra::Bindings::types
