#include "python/bindings/types/entity_items.h"

#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/logging/enum_printers.h"
#include "python/bindings/casters.h"

namespace Tumbra::Bindings::types {

namespace py = pybind11;

namespace {

using Host::Interface;

struct Key {
    std::string name;
    TmPropertyType type;
};

/// A (name, PropertyType) pair, checked: a plain int is not a type.
Key pairKey(const py::tuple& key) {
    if (!py::isinstance<py::str>(key[0])) throw std::runtime_error("First element must be string");
    const auto type = enumClass<TmPropertyType>().value(key[1], false);
    if (!type) throw std::runtime_error("Second element must be PropertyType");
    return {key[0].cast<std::string>(), fromPythonValue<TmPropertyType>(*type)};
}

std::string typeText(TmPropertyType type) {
    std::ostringstream text;
    text << type;
    return text.str();
}

void requireValid(ecs::entity entity, const char* operation) {
    if (!TmRegistry.valid(entity))
        throw std::runtime_error(std::string("Attempted to ") + operation + " on invalid entity");
}

py::object read(const Interface& host, ecs::entity e, const Key& key) {
    const std::string& n = key.name;
    switch (key.type) {
    case TmPropertyType::kBoolean:
        return py::cast(host.getBoolean(e, n));
    case TmPropertyType::kInteger:
        return py::cast(host.getInteger(e, n));
    case TmPropertyType::kScalar:
        return py::cast(host.getScalar(e, n));
    case TmPropertyType::kScalar3:
        return py::cast(host.getScalar3(e, n));
    case TmPropertyType::kEnum:
        return py::cast(static_cast<int>(host.getEnum(e, n)));
    case TmPropertyType::kColor:
        return py::cast(host.getColor(e, n));
    case TmPropertyType::kString:
        return py::cast(host.getString(e, n));
    case TmPropertyType::kLinear:
        return py::cast(host.getLinear(e, n));
    case TmPropertyType::kLinear3:
        return py::cast(host.getLinear3(e, n));
    case TmPropertyType::kAngular:
        return py::cast(host.getAngular(e, n));
    case TmPropertyType::kAngular3:
        return py::cast(host.getAngular3(e, n));
    case TmPropertyType::kMatrix4:
        return py::cast(host.getMatrix(e, n));
    case TmPropertyType::kMesh:
        return py::cast(host.getMesh(e, n));
    case TmPropertyType::kTime:
        return py::cast(host.getTime(e, n));
    case TmPropertyType::kField:
        return py::cast(host.getField(e, n));
    case TmPropertyType::kEntity:
        return py::cast(host.getEntity(e, n));
    default:
        throw std::runtime_error("Unrecognised type: " + typeText(key.type));
    }
}

py::object getItem(const EntityHandle& handle, const py::object& key) {
    requireValid(handle.value, "__getitem__");
    const Interface& host = *Host::getInterface();
    if (py::isinstance<py::tuple>(key)) {
        const auto tuple = py::reinterpret_borrow<py::tuple>(key);
        if (tuple.size() == 2) return read(host, handle.value, pairKey(tuple));
        // The third element is not read.
        if (tuple.size() == 3)
            return read(host, handle.value,
                        {tuple[0].cast<std::string>(), tuple[1].cast<TmPropertyType>()});
        throw std::runtime_error("Unrecognised key");
    }
    if (!py::isinstance<py::str>(key)) throw std::runtime_error("Must be string or tuple");
    const auto name = key.cast<std::string>();
    return read(host, handle.value, {name, host.getType(handle.value, name)});
}

/// An object of exactly the type int, within [low, high].
bool isExactIntIn(const py::handle value, long long low, long long high) {
    if (!PyLong_CheckExact(value.ptr())) return false;
    int overflow = 0;
    const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    return overflow == 0 && number >= low && number <= high;
}

bool isExactFloat(const py::handle value) {
    return PyFloat_CheckExact(value.ptr());
}

/// The value as T when `accepted`, else RuntimeError `refusal`.
template <typename T>
T checked(const py::handle value, bool accepted, const char* refusal) {
    if (!accepted) throw std::runtime_error(refusal);
    return value.cast<T>();
}

template <typename T>
T instance(const py::handle value, const char* refusal) {
    return checked<T>(value, py::isinstance<T>(value), refusal);
}

double exactFloat(const py::handle value, const char* refusal) {
    return checked<double>(value, isExactFloat(value), refusal);
}

/// Writes `v` as the key's type; a host refuses a write by raising, the
/// status it answers is not read (the assignment gives None).
TmStatus write(Interface& host, ecs::entity e, const Key& key, const py::handle v) {
    using Limits16 = std::numeric_limits<std::int16_t>;
    using Limits32 = std::numeric_limits<std::int32_t>;
    const std::string& n = key.name;
    switch (key.type) {
    case TmPropertyType::kBoolean:
        return host.setBoolean(
            e, n, checked<bool>(v, PyBool_Check(v.ptr()), "Value must be kBoolean"), false);
    case TmPropertyType::kInteger:
        return host.setInteger(e, n,
                               checked<int>(v, isExactIntIn(v, Limits32::min(), Limits32::max()),
                                            "Value must be kInteger"),
                               false);
    case TmPropertyType::kScalar:
        return host.setScalar(e, n, exactFloat(v, "Value must be kScalar"), false);
    case TmPropertyType::kScalar3:
        return host.setScalar3(e, n, instance<Math::Vector3d>(v, "Value must be kScalar3"), false);
    case TmPropertyType::kEnum:
        return host.setEnum(e, n,
                            checked<short>(v, isExactIntIn(v, Limits16::min(), Limits16::max()),
                                           "Value must be int"),
                            false);
    case TmPropertyType::kColor:
        return host.setColor(e, n, instance<TmColor>(v, "Value must be kColor"), false);
    case TmPropertyType::kString:
        return host.setString(
            e, n, checked<std::string>(v, py::isinstance<py::str>(v), "Value must be kString"),
            false);
    case TmPropertyType::kLinear:
        return host.setLinear(e, n, exactFloat(v, "Value must be kLinear"), false);
    case TmPropertyType::kLinear3:
        return host.setLinear3(e, n, instance<Math::Vector3d>(v, "Value must be kLinear3"), false);
    case TmPropertyType::kAngular:
        return host.setAngular(e, n, Math::Radd(exactFloat(v, "Value must be kAngular")), false);
    case TmPropertyType::kAngular3:
        return host.setAngular3(e, n, instance<TmEulerRotation>(v, "Value must be kAngular3"),
                                false);
    case TmPropertyType::kMatrix4:
        return host.setMatrix(e, n, instance<Math::Matrix4d>(v, "Value must be kMatrix"), false);
    case TmPropertyType::kMesh:
        return host.setMesh(e, n, instance<TmMesh>(v, "Value must be kMesh"), false);
    case TmPropertyType::kTime:
        return host.setTime(e, n, exactFloat(v, "Value must be kTime"), false);
    case TmPropertyType::kField:
        return host.setField(
            e, n, checked<std::string>(v, py::isinstance<py::str>(v), "Value must be string"),
            false);
    case TmPropertyType::kEntity:
        return host.setEntity(e, n, instance<EntityHandle>(v, "Value must be Entity").value, false);
    default:
        throw std::runtime_error("Unknown type");
    }
}

void setItem(const EntityHandle& handle, const py::object& key, const py::object& value) {
    requireValid(handle.value, "__setitem__");
    Interface& host = *Host::getInterface();
    if (py::isinstance<py::tuple>(key)) {
        const auto tuple = py::reinterpret_borrow<py::tuple>(key);
        // Only a pair says what to write: any other tuple is refused rather
        // than dropped.
        if (tuple.size() != 2) throw std::runtime_error("Unrecognised key");
        (void)write(host, handle.value, pairKey(tuple), value);
        return;
    }
    if (!py::isinstance<py::str>(key)) throw std::runtime_error("Must be string or tuple");
    const auto name = key.cast<std::string>();
    if (name.empty()) throw std::runtime_error("Name must have at least 1 character");
    if (const auto type = enumClass<TmPropertyType>().value(value, false)) {
        (void)host.addProperty(handle.value, name, fromPythonValue<TmPropertyType>(*type));
        return;
    }
    (void)write(host, handle.value, {name, host.getType(handle.value, name)}, value);
}

}  // namespace

void defineItemAccess(py::class_<EntityHandle>& cls) {
    cls.def("__setitem__", &setItem).def("__getitem__", &getItem);
}

}  // namespace Tumbra::Bindings::types
