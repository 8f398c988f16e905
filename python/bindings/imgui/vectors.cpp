#include <imgui.h>

#include <string>

#include "python/bindings/imgui/families.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

std::string text(float value) {
    return py::str(py::float_(value)).cast<std::string>();
}

}  // namespace

void defineVectors(py::module_& module) {
    py::class_<ImVec2>(module, "ImVec2")
        .def(py::init<>())
        .def(py::init<float, float>(), py::arg("x"), py::arg("y"))
        .def_readwrite("x", &ImVec2::x)
        .def_readwrite("y", &ImVec2::y)
        .def("__eq__", [](const ImVec2& a, const ImVec2& b) { return a.x == b.x && a.y == b.y; })
        .def("__repr__",
             [](const ImVec2& v) { return "ImVec2(" + text(v.x) + ", " + text(v.y) + ")"; });
    py::class_<ImVec4>(module, "ImVec4")
        .def(py::init<>())
        .def(py::init<float, float, float, float>(), py::arg("x"), py::arg("y"), py::arg("z"),
             py::arg("w"))
        .def_readwrite("x", &ImVec4::x)
        .def_readwrite("y", &ImVec4::y)
        .def_readwrite("z", &ImVec4::z)
        .def_readwrite("w", &ImVec4::w)
        .def("__eq__",
             [](const ImVec4& a, const ImVec4& b) {
                 return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
             })
        .def("__repr__", [](const ImVec4& v) {
            return "ImVec4(" + text(v.x) + ", " + text(v.y) + ", " + text(v.z) + ", " + text(v.w) +
                   ")";
        });
}

}  // namespace Tumbra::Bindings::ImGuiModule
