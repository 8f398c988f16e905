#include "python/bindings/root_submodules.h"

#include <cfloat>

#include "core/context/registry.h"
#include "python/bindings/casters.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/transforms/buffer_matrices.h"
#include "simulation/dispatch/physics_system.h"

namespace Tumbra::Bindings {

namespace py = pybind11;

using ecs::entity;

namespace archetypes {

void init(py::module_& root) {
    py::module_ m = root.def_submodule("archetypes", "Archetype module");
    // The objects are the registry's: Python refers to them, never owns them.
    m.def(
        "ls", [] { return ArchetypeBases(TmGlobals->get<TmArchetypeRegistry>().ls()); },
        "Return all registered archetypes");
    m.def(
        "get",
        [](TmArchetype arch) -> const TmArchetypeBase* {
            return TmGlobals->get<TmArchetypeRegistry>().get(arch);
        },
        py::arg("arch"), py::return_value_policy::reference,
        "Return TmArchetypeBase instance from `arch`");
    m.def(
        "fromEntity", [](entity e) -> const TmArchetypeBase* { return Archetypes::objectOf(e); },
        py::arg("entity"), py::return_value_policy::reference,
        "Return TmArchetypeBase instance from `entity`");
}

}  // namespace archetypes

namespace animation {

void init(py::module_& root) {
    py::module_ m = root.def_submodule("animation", "Animation module");
    m.def(
        "getMatrix",
        [](entity e, entity scene) { return Math::Matrix4d(Scene::animationMatrix(e, scene)); },
        py::arg("entity"), py::arg("scene"), "");
}

}  // namespace animation

namespace physics {

namespace {

/// The frame steps of a solver, by the order scripts call them.
void defineSteps(py::module_& m) {
    m.def("reset", &PhysicsSystem::reset, py::arg("entity"), "");
    m.def("restore", &PhysicsSystem::restore, py::arg("entity"), py::arg("frame"), "");
    m.def("simulate", &PhysicsSystem::simulate, py::arg("entity"), py::arg("frame"), "");
    m.def("fetch", &PhysicsSystem::fetch, py::arg("entity"), py::arg("frame"), "");
}

/// The bodies' mass and pose, no status asked for.
void defineQueries(py::module_& m) {
    m.def("isKinematic", &PhysicsSystem::isKinematic, py::arg("entity"), "");
    m.def(
        "getMass", [](entity e) { return PhysicsSystem::getMass(e); }, py::arg("entity"), "");
    m.def(
        "getAngularMass", [](entity e) { return PhysicsSystem::getAngularMass(e); },
        py::arg("entity"), "");
    m.def("snapToAnimation", &PhysicsSystem::snapToAnimation, py::arg("solver"));
    // Of unlimited length.
    m.def(
        "raycast",
        [](entity scene, const Math::Vector3d& origin, const Math::Vector3d& direction) {
            return PhysicsSystem::raycast(scene, origin, direction, FLT_MAX);
        },
        py::arg("scene"), py::arg("origin"), py::arg("direction"));
    m.def(
        "getMatrix", [](entity e) { return PhysicsSystem::getMatrix(e); }, py::arg("entity"), "");
    m.def(
        "getCenterOfMass", [](entity e) { return PhysicsSystem::getCenterOfMass(e); },
        py::arg("entity"), "");
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("physics", "Physics module");
    defineSteps(m);
    defineQueries(m);
}

}  // namespace physics

}  // namespace Tumbra::Bindings
