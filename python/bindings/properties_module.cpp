#include "python/bindings/properties_module.h"

#include <string>
#include <type_traits>

#include "core/context/registry.h"
#include "python/bindings/casters.h"
#include "scene/connections/connections.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_queries.h"

// Reads and writes go straight to the entity's property block: a read
// evaluates a dirty property first, a write dirties what lies downstream.
// An entity without a block raises RuntimeError from the registry. The
// engine's refusals (a missing name, another type) raise ValueError.

namespace Tumbra::Bindings::properties {

namespace py = pybind11;

namespace {

using ecs::entity;
using Block = TmPropertyBlock;

Block& blockOf(entity e) {
    return TmRegistry.get<Block>(e);
}

/// The names of the block's properties, only the dynamic ones when asked.
Strings ls(entity e, bool dynamic) {
    Strings names;
    for (const auto& [name, property] : blockOf(e).properties())
        if (!dynamic || property->hasFlag(TmPropertyFlags::kDynamic)) names.push_back(name);
    return names;
}

template <typename R>
void defineGetter(py::module_& m, const char* name, R (Block::*get)(const std::string&) const) {
    // By value: a mesh or matrix read is the caller's copy.
    m.def(name, [get](entity e, const std::string& property) -> std::decay_t<R> {
        return (blockOf(e).*get)(property);
    });
}

template <typename V>
void defineSetter(py::module_& m, const char* name, void (Block::*set)(const std::string&, V)) {
    m.def(name, [set](entity e, const std::string& property, std::decay_t<V> value) {
        (blockOf(e).*set)(property, value);
    });
}

void defineGraph(py::module_& m) {
    m.def("add", [](entity e, const std::string& name, TmPropertyType type) {
        (void)blockOf(e).addProperty(name, type);
    });
    m.def("ls", &ls, py::arg("entity"), py::arg("dynamic").noconvert() = true);
    m.def("hasProperty", &Tumbra::Properties::hasProperty, py::arg("entity"),
          py::arg("propertyName"));
    m.def("isDirty", &Tumbra::Properties::isDirty, py::arg("entity"), py::arg("propertyName"));
    m.def("getEdges", [] { return Edges(Tumbra::Properties::getEdges()); });
    m.def("getPayload", &Tumbra::Properties::getPayload);
    m.def("getIncoming", [](entity e, const std::string& name) {
        return Indices(Tumbra::Properties::getIncoming(e, name));
    });
    m.def("getOutgoing", [](entity e, const std::string& name) {
        return Indices(Tumbra::Properties::getOutgoing(e, name));
    });
    m.def("connect", &Scene::connect);
    m.def("disconnect", &Scene::disconnect);
    m.def("getType", [](entity e, const std::string& name) { return blockOf(e).getType(name); });
}

void defineGetters(py::module_& m) {
    defineGetter<bool>(m, "getBoolean", &Block::getBoolean);
    defineGetter<int>(m, "getInteger", &Block::getInteger);
    defineGetter<short>(m, "getEnum", &Block::getEnum);
    defineGetter<TmColor>(m, "getColor", &Block::getColor);
    defineGetter<const Math::Matrix4d&>(m, "getMatrix", &Block::getMatrix);
    defineGetter<const TmMesh&>(m, "getMesh", &Block::getMesh);
    defineGetter<double>(m, "getScalar", &Block::getScalar);
    defineGetter<Math::Vector3d>(m, "getScalar3", &Block::getScalar3);
    defineGetter<double>(m, "getLinear", &Block::getLinear);
    defineGetter<Math::Vector3d>(m, "getLinear3", &Block::getLinear3);
    defineGetter<TmEulerRotation>(m, "getAngular3", &Block::getAngular3);
    defineGetter<std::string>(m, "getString", &Block::getString);
    defineGetter<double>(m, "getTime", &Block::getTime);
    defineGetter<entity>(m, "getEntity", &Block::getEntity);
    defineGetter<const std::string&>(m, "getField", &Block::getField);
}

void defineSetters(py::module_& m) {
    defineSetter<bool>(m, "setBoolean", &Block::setBoolean);
    defineSetter<const Math::Matrix4d&>(m, "setMatrix", &Block::setMatrix);
    defineSetter<const TmMesh&>(m, "setMesh", &Block::setMesh);
    defineSetter<int>(m, "setInteger", &Block::setInteger);
    defineSetter<short>(m, "setEnum", &Block::setEnum);
    defineSetter<TmColor>(m, "setColor", &Block::setColor);
    defineSetter<double>(m, "setScalar", &Block::setScalar);
    defineSetter<Math::Vector3d>(m, "setScalar3", &Block::setScalar3);
    defineSetter<double>(m, "setLinear", &Block::setLinear);
    defineSetter<Math::Vector3d>(m, "setLinear3", &Block::setLinear3);
    defineSetter<TmEulerRotation>(m, "setAngular3", &Block::setAngular3);
    defineSetter<std::string>(m, "setString", &Block::setString);
    defineSetter<double>(m, "setTime", &Block::setTime);
    defineSetter<entity>(m, "setEntity", &Block::setEntity);
    defineSetter<const std::string&>(m, "setField", &Block::setField);
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("properties", "Properties module");
    defineGraph(m);
    defineGetters(m);
    defineSetters(m);
}

}  // namespace Tumbra::Bindings::properties
