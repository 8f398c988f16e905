#include "python/bindings/registry_module.h"

#include <string>
#include <vector>

#include "core/components/track_component.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "python/bindings/casters.h"
#include "python/bindings/components/context_objects.h"
#include "python/bindings/registry_components.h"
#include "scene/entities/create.h"
#include "scene/entities/names.h"
#include "scene/serialise/document_writer.h"
#include "scene/states/destruction.h"

namespace Tumbra::Bindings::registry {

namespace py = pybind11;

namespace {

using ecs::entity;

/// The entities carrying T, newest first.
template <typename T>
std::vector<entity> carriers() {
    std::vector<entity> found;
    for (const entity e : TmRegistry.view<T>()) found.push_back(e);
    return found;
}

std::vector<entity> view(const std::string& name) {
    if (name == "ArchetypeComponent") return carriers<TmArchetypeComponent>();
    if (name == "TrackComponent") return carriers<TmTrackComponent>();
    return {};
}

/// A valid entity goes with everything the scene model holds of it (graph
/// nodes, connections, names, selection, member caches), so that nothing
/// is left naming a dead entity; false when it was not destroyed.
bool destroy(entity e) {
    if (!TmRegistry.valid(e)) return false;
    return Scene::destroyNow(e) == TmStatus::kSuccess && !TmRegistry.valid(e);
}

void defineEntityFunctions(py::module_& m) {
    m.def(
        "name", [](entity e) { return Scene::nameQuery(e, &Scene::getName); },
        "Get name of a given entity");
    m.def("view", &view, "Return a list of all entities carrying this component");
    m.def(
        "get", [](const std::string& name, entity) -> py::object { throw py::value_error(name); },
        "Return this component");
    m.def(
        "has", [](const std::string& name, entity e) { return hasComponent(name, e); },
        "Check whether the entity has this component");
    m.def("create", &Scene::create, py::arg("archetype"), py::arg("name"), py::arg("parent") = 0,
          "Create this archetype");
    m.def(
        "emplace", [](const std::string& name, entity e) { emplaceComponent(name, e); },
        "Emplace this component");
    m.def(
        "replace",
        [](entity e, const py::object&) {
            if (!TmRegistry.valid(e))
                throw py::value_error("Could not replace component, invalid entity");
            throw py::value_error("Could not replace component, unsupported component");
        },
        "Replace this component");
    m.def(
        "erase", [](const std::string& name, entity e) { eraseComponent(name, e); },
        "Erase this component");
    m.def("ctx", &components::contextObject, "Return a component from the global context");
}

void defineQueries(py::module_& m) {
    m.def(
        "valid", [](entity e) { return TmRegistry.valid(e); },
        "Is the entity valid, or destroyed?");
    m.def("destroy", &destroy, "Destroy an entity and all of its components");
    m.def(
        "size", [] { return TmRegistry.size(); }, "The total number of entities in the registry");
    m.def(
        "alive", [] { return TmRegistry.alive(); }, "The number of active entities");
    m.def(
        "archetype",
        [](entity e) {
            return TmRegistry.valid(e) ? Archetypes::archetype(e) : TmArchetype::kNone;
        },
        "Return archetype for an entity");
    m.def(
        "archetypeName",
        [](entity e) {
            const bool typed = TmRegistry.all_of<TmArchetypeComponent>(e);
            return typed ? std::string(Archetypes::name(e)) : std::string();
        },
        "Return archetype name for an entity");
    m.def("dumps", &Serialise::toJson, py::arg("debug") = false,
          py::arg("includeAnimation") = false, py::arg("includeSimulation") = false,
          "Return a JSON formatted string of the registry content");
    m.def("isA", &Archetypes::isarchetype);
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("registry", "Registry module");
    defineEntityFunctions(m);
    defineQueries(m);
    m.attr("null") = py::cast(entity{ecs::null});
}

}  // namespace Tumbra::Bindings::registry
