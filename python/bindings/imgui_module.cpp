#include "python/bindings/imgui_module.h"

#include "python/bindings/imgui/families.h"
#include "python/bindings/multi_phase_module.h"

// The Dear ImGui functions, structures and enumerators the script package
// calls, under Dear ImGui's names (1.86), on the library's current context.
// Flags are integer attributes (ImGuiWindowFlags_NoTitleBar); functions with
// in-out arguments return (changed, new value); IO and style are views of
// the current context's.

namespace Tumbra::Bindings {

namespace py = pybind11;

namespace {

void body(py::module_& module) {
    using namespace ImGuiModule;
    defineVectors(module);
    defineIo(module);
    defineInputQueries(module);
    defineStyle(module);
    defineColors(module);
    defineFonts(module);
    defineDrawList(module);
    defineWindows(module);
    definePopups(module);
    defineLayout(module);
    defineItems(module);
    defineBasicWidgets(module);
    defineInputWidgets(module);
}

MultiPhaseModule<body> gModule("imgui");  // its definition, kept by the runtime for the process

}  // namespace

PyObject* PyInit_imgui() {
    return gModule.init();
}

}  // namespace Tumbra::Bindings
