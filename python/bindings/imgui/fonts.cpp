#include <imgui.h>

#include <memory>
#include <string>

#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

/// Fonts belong to the context's atlas.
void defineFont(py::module_& module) {
    py::class_<ImFont, std::unique_ptr<ImFont, py::nodelete>>(module, "ImFont")
        .def_readonly("FontSize", &ImFont::FontSize)
        .def("GetDebugName", &ImFont::GetDebugName);
    module.def(
        "GetFont",
        [] {
            requireFrame();
            return ImGui::GetFont();
        },
        py::return_value_policy::reference);
    module.def("GetFontSize", framed(&ImGui::GetFontSize));
}

/// Sizes of text in the current font; the font is set up by NewFrame.
void defineTextSizes(py::module_& module) {
    module.def(
        "CalcTextSize",
        [](const std::string& text, bool hideAfterDoubleHash, float wrapWidth) {
            requireFrame();
            return ImGui::CalcTextSize(text.data(), text.data() + text.size(), hideAfterDoubleHash,
                                       wrapWidth);
        },
        py::arg("text"), py::arg("hide_text_after_double_hash") = false,
        py::arg("wrap_width") = -1.0f);
    module.def("GetTextLineHeight", framed(&ImGui::GetTextLineHeight));
    module.def("GetTextLineHeightWithSpacing", framed(&ImGui::GetTextLineHeightWithSpacing));
    module.def("GetFrameHeight", framed(&ImGui::GetFrameHeight));
    module.def("GetFrameHeightWithSpacing", framed(&ImGui::GetFrameHeightWithSpacing));
}

}  // namespace

void defineFonts(py::module_& module) {
    defineFont(module);
    defineTextSizes(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
