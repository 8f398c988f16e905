#pragma once

#include <pybind11/pybind11.h>

#include "python/bindings/entity_caster.h"

namespace Tumbra::Bindings::types {

/// `Entity.__setitem__` and `__getitem__`: properties read, written and added
/// by name, or by a (name, PropertyType) pair, through the installed host.
void defineItemAccess(pybind11::class_<EntityHandle>& cls);

}  // namespace Tumbra::Bindings::types
