#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "core/components/field_table.h"
#include "python/bindings/casters.h"

// Properties of the component classes, taken from the components' field
// tables: the Python name is the table's name of the field, and a field the
// table marks read-only becomes a read-only property. A read-only property
// hands out a copy, so that nothing reached through it (a matrix changed in
// place) writes into the engine; a read-write one of a class type is a view
// of the engine's own member.

namespace Tumbra::Bindings::components {

/// Binds `field` on `cls` under its table name; `extra` are pybind11
/// attributes such as a docstring.
template <typename Class, typename C, typename T, typename... Extra>
void bindMember(Class& cls, const TmComponentField<C, T>& field, const Extra&... extra) {
    const std::string name(field.name);
    if (field.isReadOnly()) {
        const auto member = field.member;
        cls.def_property_readonly(
            name.c_str(), [member](const C& component) -> T { return component.*member; },
            extra...);
    } else {
        cls.def_readwrite(name.c_str(), field.member, extra...);
    }
}

/// Binds the field of `Ptr` (&C::name).
template <auto Ptr, typename Class, typename... Extra>
void bindField(Class& cls, const Extra&... extra) {
    bindMember(cls, FieldTable::fieldOf<Ptr>(), extra...);
}

/// Binds the fields of the member pointers, in the order given.
template <auto... Ptrs, typename Class>
void bindFields(Class& cls) {
    (bindField<Ptrs>(cls), ...);
}

/// Binds every field of C's table, in table order.
template <TmHasFieldTable C, typename Class>
void bindTable(Class& cls) {
    FieldTable::forEach<C>([&](const auto& field) { bindMember(cls, field); });
}

}  // namespace Tumbra::Bindings::components
