#pragma once

#include <Python.h>

namespace Tumbra::Bindings {

/// The module-creation entry of "imgui" (multi-phase), registered as a
/// built-in before "tumbrac". The module works on the library's current Dear
/// ImGui context.
PyObject* PyInit_imgui();

}  // namespace Tumbra::Bindings
