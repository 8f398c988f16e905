#pragma once

#include <pybind11/pybind11.h>

// tumbrac.logging: scripts write into the library's loggers and set their levels.
namespace Tumbra::Bindings::logging {

/// Fills the submodule "logging" of `root`: its functions, then `LogLevel`
/// and `LogName`, exported onto it.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::logging
