#include <imgui.h>

#include <tuple>

#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

/// Between RGB and HSV, each component from 0 to 1.
template <void (*Convert)(float, float, float, float&, float&, float&)>
std::tuple<float, float, float> convert(float a, float b, float c) {
    float x = 0, y = 0, z = 0;
    Convert(a, b, c, x, y, z);
    return {x, y, z};
}

/// Packed colours are 0xAABBGGRR: red in the lowest byte.
void defineConversions(py::module_& module) {
    module.def(
        "ColorConvertFloat4ToU32",
        [](const ImVec4& in) { return ImGui::ColorConvertFloat4ToU32(in); }, py::arg("in_"));
    module.def(
        "ColorConvertU32ToFloat4", [](ImU32 in) { return ImGui::ColorConvertU32ToFloat4(in); },
        py::arg("in_"));
    module.def("ColorConvertRGBtoHSV", &convert<&ImGui::ColorConvertRGBtoHSV>, py::arg("r"),
               py::arg("g"), py::arg("b"));
    module.def("ColorConvertHSVtoRGB", &convert<&ImGui::ColorConvertHSVtoRGB>, py::arg("h"),
               py::arg("s"), py::arg("v"));
    module.def(
        "IM_COL32",
        [](ImU32 r, ImU32 g, ImU32 b, ImU32 a) {
            require(r < 256 && g < 256 && b < 256 && a < 256, "IM_COL32 takes bytes, 0 to 255");
            return ImU32(IM_COL32(r, g, b, a));
        },
        py::arg("r"), py::arg("g"), py::arg("b"), py::arg("a") = 255);
}

/// A style colour (ImGuiCol_) or a colour vector, with the style's alpha
/// applied, packed.
void defineStyleColors(py::module_& module) {
    module.def(
        "GetColorU32",
        [](int color, float alphaMul) {
            requireContext();
            require(color >= 0 && color < ImGuiCol_COUNT, "Not a style colour (ImGuiCol_)");
            return ImGui::GetColorU32(color, alphaMul);
        },
        py::arg("idx"), py::arg("alpha_mul") = 1.0f);
    module.def(
        "GetColorU32",
        [](const ImVec4& color) {
            requireContext();
            return ImGui::GetColorU32(color);
        },
        py::arg("col"));
}

}  // namespace

void defineColors(py::module_& module) {
    defineConversions(module);
    defineStyleColors(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
