#include "python/bindings/ui_module.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "interface/2d_gui/imgui_ext.h"
#include "python/bindings/casters.h"
#include "python/bindings/imgui/guards.h"
#include "python/python_system.h"
#include "render/util2d/fonts.h"
#include "widgets/graph_view/graph_2d.h"
#include "widgets/layout_node/layout_node.h"

namespace Tumbra::Bindings::ui {

namespace py = pybind11;

namespace {

/// Dear ImGui stops the process on a pop past the bottom of its font stack.
void popFont() {
    ImGuiModule::requireFrame();
    ImGuiModule::require(!ImGui::GetCurrentContext()->FontStack.empty(), "No font to pop");
    ImGui::PopFont();
}

/// A graph view drawn into a layout node, in the current window of an open
/// frame.
template <void (*Render)(void*)>
void graphView(Yoga::Node& node) {
    ImGuiModule::requireFrame();
    Render(&node);
}

/// Positional functions without docstrings, in registration order.
void defineFunctions(py::module_& m) {
    m.def("getFont", &Util2D::getFont);
    // Only a str: pybind11 would take bytes for a std::string too.
    m.def("pushFont", [](const py::str& name) { return Util2D::pushFont(std::string(name)); });
    m.def("popFont", &popFont);
    m.def("Console", &ImGuiExt::Console);
    m.def("ConsoleClear", &ImGuiExt::ConsoleClear);
    m.def("TextEditor", &ImGuiExt::TextEditor);
    m.def("TextEditorGetText", &ImGuiExt::TextEditorGetText);
    m.def("DependencyGraph", &graphView<&Renderer2D::renderDependencyGraph>,
          py::arg("node").none(false), py::pos_only());
    m.def("SceneGraph", &graphView<&Renderer2D::renderSceneGraph>, py::arg("node").none(false),
          py::pos_only());
    m.def("getBuffer", [] { return PythonSystem::getBuffer(); });
    m.def("clearBuffer", &PythonSystem::clearBuffer);
    // The plot draws into the current window; a marker missing from a sample
    // of its solver raises IndexError.
    m.def("Plot2D", [] {
        ImGuiModule::requireFrame();
        ImGuiExt::Plot2D();
    });
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("ui", "UI module");
    defineFunctions(m);
}

}  // namespace Tumbra::Bindings::ui
