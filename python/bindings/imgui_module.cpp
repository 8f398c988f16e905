#include "python/bindings/imgui_module.h"

#include <imgui.h>

#include <stdexcept>

#include "python/bindings/multi_phase_module.h"

// The Dear ImGui functions and structures the script package calls, under
// Dear ImGui's names. The interface's bindings add the rest.

namespace Tumbra::Bindings {

namespace py = pybind11;

namespace {

/// Dear ImGui dereferences its context without a check.
void requireContext() {
    if (!ImGui::GetCurrentContext()) throw std::runtime_error("No Dear ImGui context exists");
}

void defineVectors(py::module_& module) {
    py::class_<ImVec2>(module, "ImVec2")
        .def(py::init<>())
        .def(py::init<float, float>(), py::arg("x"), py::arg("y"))
        .def_readwrite("x", &ImVec2::x)
        .def_readwrite("y", &ImVec2::y);
    py::class_<ImVec4>(module, "ImVec4")
        .def(py::init<>())
        .def(py::init<float, float, float, float>(), py::arg("x"), py::arg("y"), py::arg("z"),
             py::arg("w"))
        .def_readwrite("x", &ImVec4::x)
        .def_readwrite("y", &ImVec4::y)
        .def_readwrite("z", &ImVec4::z)
        .def_readwrite("w", &ImVec4::w);
}

/// The viewport's rectangles are read as copies: the viewport belongs to the context.
void defineViewport(py::module_& module) {
    py::class_<ImGuiViewport>(module, "ImGuiViewport")
        .def_property_readonly("Pos", [](const ImGuiViewport& viewport) { return viewport.Pos; })
        .def_property_readonly("Size", [](const ImGuiViewport& viewport) { return viewport.Size; })
        .def_property_readonly("WorkPos",
                               [](const ImGuiViewport& viewport) { return viewport.WorkPos; })
        .def_property_readonly("WorkSize",
                               [](const ImGuiViewport& viewport) { return viewport.WorkSize; });
    module.def(
        "GetMainViewport",
        []() {
            requireContext();
            return ImGui::GetMainViewport();
        },
        py::return_value_policy::reference);
}

void body(py::module_& module) {
    defineVectors(module);
    defineViewport(module);
}

MultiPhaseModule<body> gModule("imgui");  // its definition, kept by the runtime for the process

}  // namespace

PyObject* PyInit_imgui() {
    return gModule.init();
}

}  // namespace Tumbra::Bindings
