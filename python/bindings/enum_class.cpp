#include "python/bindings/enum_class.h"

#include "python/bindings/binding_state.h"

namespace Tumbra::Bindings {

namespace py = pybind11;

py::object EnumClass::define(py::handle scope, const char* name,
                             const std::vector<EnumMember>& members, EnumOptions options) {
    py::list pairs;
    for (const EnumMember& member : members)
        pairs.append(py::make_tuple(member.name, member.value));
    const py::object module =
        py::isinstance<py::module_>(scope) ? scope.attr("__name__") : scope.attr("__module__");
    const char* kind = options.isInteger ? "IntEnum" : "Enum";
    mClass = py::module_::import("enum").attr(kind)(name, pairs, py::arg("module") = module);
    if (!py::isinstance<py::module_>(scope))
        mClass.attr("__qualname__") = scope.attr("__qualname__").cast<std::string>() + "." + name;
    mName = name;
    mUnsigned = options.isUnsigned;
    mInteger = options.isInteger;
    mBitSet = options.isBitSet;
    mMembers.clear();
    for (const EnumMember& member : members)
        mMembers.emplace(member.value, mClass.attr(member.name));
    py::setattr(scope, name, mClass);
    if (options.exported) {
        // Iteration skips aliases, so only canonical names are exported.
        for (const py::handle item : mClass) py::setattr(scope, item.attr("name"), item);
    }
    onRelease([this] {
        mMembers.clear();
        mClass = py::object();
    });
    return mClass;
}

py::object EnumClass::member(long long value) const {
    const auto found = mMembers.find(value);
    if (found != mMembers.end()) return found->second;
    if (mBitSet) return py::int_(value);
    const std::string text =
        mUnsigned ? std::to_string(static_cast<unsigned long long>(value)) : std::to_string(value);
    throw py::value_error(text + " is not a valid " + mName + ".");
}

std::optional<long long> EnumClass::value(py::handle object, bool convert) const {
    if (!mClass) return std::nullopt;
    if (py::isinstance(object, mClass)) return object.attr("value").cast<long long>();
    if (!convert || !mInteger || !PyLong_CheckExact(object.ptr())) return std::nullopt;
    const long long value = mUnsigned
                                ? static_cast<long long>(PyLong_AsUnsignedLongLong(object.ptr()))
                                : PyLong_AsLongLong(object.ptr());
    if (PyErr_Occurred()) {
        PyErr_Clear();
        return std::nullopt;
    }
    if (!mMembers.contains(value)) return std::nullopt;
    return value;
}

}  // namespace Tumbra::Bindings
