#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>

#include "core/ecs/entity.h"

// Engine entities reach Python as `tumbrac.types.Entity`; where one is
// expected, a plain `int` from 0 to 4294967295 is accepted in the converting
// pass of overload resolution.

namespace Tumbra::Bindings {

/// What a Python `Entity` holds: one entity value.
struct EntityHandle {
    ecs::entity value{ecs::null};
};

}  // namespace Tumbra::Bindings

namespace pybind11::detail {

template <>
struct type_caster<Tumbra::ecs::entity> {
    PYBIND11_TYPE_CASTER(Tumbra::ecs::entity, const_name("Entity"));

    bool load(handle source, bool convert) {
        if (isinstance<Tumbra::Bindings::EntityHandle>(source)) {
            value = source.cast<const Tumbra::Bindings::EntityHandle&>().value;
            return true;
        }
        if (!convert || !PyLong_CheckExact(source.ptr())) return false;
        const unsigned long long number = PyLong_AsUnsignedLongLong(source.ptr());
        if (PyErr_Occurred()) {
            PyErr_Clear();
            return false;
        }
        if (number > UINT32_MAX) return false;
        value = Tumbra::ecs::entity{static_cast<std::uint32_t>(number)};
        return true;
    }

    static handle cast(Tumbra::ecs::entity source, return_value_policy, handle) {
        return pybind11::cast(Tumbra::Bindings::EntityHandle{source}).release();
    }
};

}  // namespace pybind11::detail
