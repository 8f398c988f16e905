#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Engine enumerations as Python integer enumerations (`enum.IntEnum`
// subclasses), or as plain ones (`enum.Enum`) where asked. Each C++
// enumeration has one EnumClass; its type caster
// (TUMBRA_ENUM_CASTER, declared for every bound enumeration in casters.h)
// converts through it.

namespace Tumbra::Bindings {

/// One enumerator: its name and its value as Python sees it.
struct EnumMember {
    const char* name;
    long long value;
};

/// How an enumeration is registered.
struct EnumOptions {
    /// Values are read as unsigned integers (the C++ value's bits as unsigned).
    bool isUnsigned = false;
    /// Every member that is not an alias becomes an attribute of the scope.
    bool exported = true;
    /// An `enum.IntEnum`; otherwise an `enum.Enum`, whose members are no
    /// integers and which takes no `int` in their place.
    bool isInteger = true;
    /// The values are sets of bits: one that combines several members reaches
    /// Python as a plain `int` (an integer enumeration cannot hold it).
    bool isBitSet = false;
};

/// The Python class of one enumeration and its members by value.
class EnumClass {
public:
    /// Creates the class `name` on `scope` (a module or a class) with the
    /// members in order; a value given before becomes an alias of the earlier
    /// member (the same object, not iterated). Exports when asked. Returns the class.
    pybind11::object define(pybind11::handle scope, const char* name,
                            const std::vector<EnumMember>& members, EnumOptions options);

    /// The member of a value; for a bit set without a member of that value, the
    /// value as a plain `int`; otherwise ValueError "%lli is not a valid %s."
    /// ("%llu" for unsigned enumerations) when none has it.
    pybind11::object member(long long value) const;

    /// The value of `object`: a member of this class, or, when `convert` is
    /// set and the class is an integer one, a plain `int` (not a bool, not
    /// another enumeration's member) equal to a member's value. Nothing
    /// otherwise.
    std::optional<long long> value(pybind11::handle object, bool convert) const;

    bool isUnsigned() const { return mUnsigned; }
    const pybind11::object& pythonClass() const { return mClass; }

private:
    pybind11::object mClass;
    std::string mName;
    bool mUnsigned = false;
    bool mInteger = true;
    bool mBitSet = false;
    std::unordered_map<long long, pybind11::object> mMembers;
};

/// The class of the C++ enumeration E.
template <typename E>
EnumClass& enumClass() {
    // One per enumeration type; its Python objects go with the binding state.
    static EnumClass table;
    return table;
}

/// The Python value of a C++ enumerator: its bits read as signed or unsigned.
template <typename E>
long long toPythonValue(E value, bool isUnsigned) {
    using U = std::underlying_type_t<E>;
    const U raw = static_cast<U>(value);
    if (isUnsigned) return static_cast<long long>(static_cast<std::make_unsigned_t<U>>(raw));
    return static_cast<long long>(raw);
}

/// The C++ enumerator of a Python value (its low bits).
template <typename E>
E fromPythonValue(long long value) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(value));
}

/// Defines the class of E on `scope`; the members are given as C++ enumerators.
template <typename E>
pybind11::object defineEnum(pybind11::handle scope, const char* name,
                            std::initializer_list<std::pair<const char*, E>> members,
                            EnumOptions options = {}) {
    std::vector<EnumMember> values;
    for (const auto& [memberName, value] : members)
        values.push_back({memberName, toPythonValue(value, options.isUnsigned)});
    return enumClass<E>().define(scope, name, values, options);
}

/// The type caster of a bound enumeration.
template <typename E>
struct EnumCaster {
    PYBIND11_TYPE_CASTER(E, pybind11::detail::const_name("IntEnum"));

    bool load(pybind11::handle source, bool convert) {
        const std::optional<long long> found = enumClass<E>().value(source, convert);
        if (!found) return false;
        value = fromPythonValue<E>(*found);
        return true;
    }

    static pybind11::handle cast(E source, pybind11::return_value_policy, pybind11::handle) {
        const EnumClass& table = enumClass<E>();
        return table.member(toPythonValue(source, table.isUnsigned())).release();
    }
};

}  // namespace Tumbra::Bindings

/// Makes E convert through its EnumClass. At global scope, in one header seen
/// by every file that converts E.
#define TUMBRA_ENUM_CASTER(E)                                                                      \
    namespace pybind11::detail {                                                                   \
    template <>                                                                                    \
    struct type_caster<E> : ::Tumbra::Bindings::EnumCaster<E> {};                                  \
    }
