#pragma once

#include <Python.h>

namespace Tumbra::Bindings {

/// The module-creation entry of "tumbrac" (multi-phase; the definition is
/// named "tumbrac_embedded"), registered as a built-in before the runtime starts.
PyObject* PyInit_tumbrac_embedded();

}  // namespace Tumbra::Bindings
