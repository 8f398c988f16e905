#pragma once

#include <pybind11/pybind11.h>

#include <string_view>

namespace Tumbra::Bindings::components {

/// The registry-context singleton scripts call `name`, as a view of the
/// engine's own object (Python does not own it); ValueError whose text is the
/// name for any other name, among them the singletons without a Python class.
pybind11::object contextObject(std::string_view name);

}  // namespace Tumbra::Bindings::components
