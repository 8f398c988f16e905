#pragma once

#include <pybind11/pybind11.h>

namespace Tumbra::Bindings::types {

/// `Entity` on `types`: construction from an integer, comparison (with
/// entities, archetypes and selection states), integer conversion, hashing,
/// truth (validity), name and repr, and property access through the host.
void defineEntity(pybind11::module_& types);

}  // namespace Tumbra::Bindings::types
