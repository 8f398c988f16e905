#include <imgui.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"
#include "python/bindings/imgui/texture_id.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

/// Texts are shown as they stand, never read as formats.
void defineText(py::module_& module) {
    module.def(
        "Text",
        [](const std::string& text) {
            requireFrame();
            ImGui::TextUnformatted(text.data(), text.data() + text.size());
        },
        py::arg("text"));
    module.def(
        "TextColored",
        [](const ImVec4& color, const std::string& text) {
            requireFrame();
            ImGui::TextColored(color, "%s", text.c_str());
        },
        py::arg("col"), py::arg("text"));
    module.def(
        "TextDisabled",
        [](const std::string& text) {
            requireFrame();
            ImGui::TextDisabled("%s", text.c_str());
        },
        py::arg("text"));
    module.def(
        "TextWrapped",
        [](const std::string& text) {
            requireFrame();
            ImGui::TextWrapped("%s", text.c_str());
        },
        py::arg("text"));
    module.def(
        "LabelText",
        [](const std::string& label, const std::string& text) {
            requireFrame();
            ImGui::LabelText(label.c_str(), "%s", text.c_str());
        },
        py::arg("label"), py::arg("text"));
}

void defineButtons(py::module_& module) {
    module.def(
        "Button",
        [](const std::string& label, const ImVec2& size) {
            requireFrame();
            return ImGui::Button(label.c_str(), size);
        },
        py::arg("label"), py::arg("size") = ImVec2(0, 0));
    module.def(
        "SmallButton",
        [](const std::string& label) {
            requireFrame();
            return ImGui::SmallButton(label.c_str());
        },
        py::arg("label"));
    module.def(
        "InvisibleButton",
        [](const std::string& id, const ImVec2& size, int flags) {
            requireFrame();
            require(size.x != 0.0f && size.y != 0.0f, "An invisible button needs a size");
            return ImGui::InvisibleButton(id.c_str(), size, flags);
        },
        py::arg("str_id"), py::arg("size"), py::arg("flags") = 0);
    module.def(
        "ImageButton",
        [](std::uintptr_t texture, const ImVec2& size, const ImVec2& uv0, const ImVec2& uv1,
           int framePadding, const ImVec4& background, const ImVec4& tint) {
            requireFrame();
            return ImGui::ImageButton(textureId(texture), size, uv0, uv1, framePadding, background,
                                      tint);
        },
        py::arg("user_texture_id"), py::arg("size"), py::arg("uv0") = ImVec2(0, 0),
        py::arg("uv1") = ImVec2(1, 1), py::arg("frame_padding") = -1,
        py::arg("bg_col") = ImVec4(0, 0, 0, 0), py::arg("tint_col") = ImVec4(1, 1, 1, 1));
    module.def(
        "Image",
        [](std::uintptr_t texture, const ImVec2& size, const ImVec2& uv0, const ImVec2& uv1,
           const ImVec4& tint, const ImVec4& border) {
            requireFrame();
            ImGui::Image(textureId(texture), size, uv0, uv1, tint, border);
        },
        py::arg("user_texture_id"), py::arg("size"), py::arg("uv0") = ImVec2(0, 0),
        py::arg("uv1") = ImVec2(1, 1), py::arg("tint_col") = ImVec4(1, 1, 1, 1),
        py::arg("border_col") = ImVec4(0, 0, 0, 0));
}

/// Toggles return (clicked, new state).
void defineToggles(py::module_& module) {
    module.def(
        "Checkbox",
        [](const std::string& label, bool value) {
            requireFrame();
            const bool pressed = ImGui::Checkbox(label.c_str(), &value);
            return std::make_tuple(pressed, value);
        },
        py::arg("label"), py::arg("v"));
    module.def(
        "RadioButton",
        [](const std::string& label, bool active) {
            requireFrame();
            return ImGui::RadioButton(label.c_str(), active);
        },
        py::arg("label"), py::arg("active"));
    module.def(
        "Selectable",
        [](const std::string& label, bool selected, int flags, const ImVec2& size) {
            requireFrame();
            const bool clicked = ImGui::Selectable(label.c_str(), &selected, flags, size);
            return std::make_tuple(clicked, selected);
        },
        py::arg("label"), py::arg("p_selected") = false, py::arg("flags") = 0,
        py::arg("size") = ImVec2(0, 0));
}

}  // namespace

void defineBasicWidgets(py::module_& module) {
    defineText(module);
    defineButtons(module);
    defineToggles(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
