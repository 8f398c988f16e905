#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <type_traits>

#include "core/components/field_table.h"
#include "python/bindings/casters.h"

// Properties of the component classes, taken from the components' field
// tables: the Python name is the table's name of the field, and a field the
// table marks read-only becomes a read-only property. A read-only property
// hands out a copy, so that nothing reached through it (a matrix changed in
// place) writes into the engine; a read-write one of a class type is a view
// of the engine's own member.

namespace Tumbra::Bindings::components {

namespace detail {

template <typename M>
struct Member;

template <typename C, typename T>
struct Member<T C::*> {
    using Component = C;
    using Value = T;
};

}  // namespace detail

/// Binds the field of `Ptr` (&C::name) on `cls` under its table name; `extra`
/// are pybind11 attributes such as a docstring.
template <auto Ptr, typename Class, typename... Extra>
void bindField(Class& cls, const Extra&... extra) {
    using C = typename detail::Member<decltype(Ptr)>::Component;
    using T = typename detail::Member<decltype(Ptr)>::Value;
    static_assert(std::is_same_v<typename Class::type, C>, "the field belongs to another class");
    constexpr const auto& field = FieldTable::fieldOf<Ptr>();
    const std::string name(field.name);
    if constexpr (field.isReadOnly())
        cls.def_property_readonly(
            name.c_str(), [](const C& component) -> T { return component.*Ptr; }, extra...);
    else
        cls.def_readwrite(name.c_str(), Ptr, extra...);
}

/// Binds the fields of the member pointers, in the order given.
template <auto... Ptrs, typename Class>
void bindFields(Class& cls) {
    (bindField<Ptrs>(cls), ...);
}

/// Binds every field of C's table, in table order.
template <TmHasFieldTable C, typename Class>
void bindTable(Class& cls) {
    FieldTable::forEach<C>([&](const auto& field) {
        using T = typename std::remove_cvref_t<decltype(field)>::Value;
        const std::string name(field.name);
        const auto member = field.member;
        if (field.isReadOnly())
            cls.def_property_readonly(
                name.c_str(), [member](const C& component) -> T { return component.*member; });
        else
            cls.def_readwrite(name.c_str(), member);
    });
}

}  // namespace Tumbra::Bindings::components
