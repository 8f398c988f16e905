#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "python/bindings/imgui/constants.h"
#include "python/bindings/imgui/context_view.h"
#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

ImGuiStyle& currentStyle() {
    requireContext();
    return ImGui::GetStyle();
}

using StyleView = ContextView<ImGuiStyle, currentStyle>;

template <typename T>
void fields(py::class_<StyleView>& style,
            std::initializer_list<std::pair<const char*, T ImGuiStyle::*>> members) {
    for (const auto& [name, member] : members) viewField(style, name, member);
}

void defineStyleView(py::module_& module) {
    defineArrayView<StyleView, ImVec4, ImGuiCol_COUNT>(module, "_StyleColors");
    py::class_<StyleView> style(module, "ImGuiStyle");
    fields<float>(style, {{"Alpha", &ImGuiStyle::Alpha},
                          {"DisabledAlpha", &ImGuiStyle::DisabledAlpha},
                          {"WindowRounding", &ImGuiStyle::WindowRounding},
                          {"WindowBorderSize", &ImGuiStyle::WindowBorderSize},
                          {"ChildRounding", &ImGuiStyle::ChildRounding},
                          {"ChildBorderSize", &ImGuiStyle::ChildBorderSize},
                          {"PopupRounding", &ImGuiStyle::PopupRounding},
                          {"PopupBorderSize", &ImGuiStyle::PopupBorderSize},
                          {"FrameRounding", &ImGuiStyle::FrameRounding},
                          {"FrameBorderSize", &ImGuiStyle::FrameBorderSize},
                          {"IndentSpacing", &ImGuiStyle::IndentSpacing},
                          {"ColumnsMinSpacing", &ImGuiStyle::ColumnsMinSpacing},
                          {"ScrollbarSize", &ImGuiStyle::ScrollbarSize},
                          {"ScrollbarRounding", &ImGuiStyle::ScrollbarRounding},
                          {"GrabMinSize", &ImGuiStyle::GrabMinSize},
                          {"GrabRounding", &ImGuiStyle::GrabRounding},
                          {"LogSliderDeadzone", &ImGuiStyle::LogSliderDeadzone},
                          {"TabRounding", &ImGuiStyle::TabRounding},
                          {"TabBorderSize", &ImGuiStyle::TabBorderSize},
                          {"TabMinWidthForCloseButton", &ImGuiStyle::TabMinWidthForCloseButton},
                          {"MouseCursorScale", &ImGuiStyle::MouseCursorScale},
                          {"CurveTessellationTol", &ImGuiStyle::CurveTessellationTol},
                          {"CircleTessellationMaxError", &ImGuiStyle::CircleTessellationMaxError}});
    fields<ImVec2>(style, {{"WindowPadding", &ImGuiStyle::WindowPadding},
                           {"WindowMinSize", &ImGuiStyle::WindowMinSize},
                           {"WindowTitleAlign", &ImGuiStyle::WindowTitleAlign},
                           {"FramePadding", &ImGuiStyle::FramePadding},
                           {"ItemSpacing", &ImGuiStyle::ItemSpacing},
                           {"ItemInnerSpacing", &ImGuiStyle::ItemInnerSpacing},
                           {"CellPadding", &ImGuiStyle::CellPadding},
                           {"TouchExtraPadding", &ImGuiStyle::TouchExtraPadding},
                           {"ButtonTextAlign", &ImGuiStyle::ButtonTextAlign},
                           {"SelectableTextAlign", &ImGuiStyle::SelectableTextAlign},
                           {"DisplayWindowPadding", &ImGuiStyle::DisplayWindowPadding},
                           {"DisplaySafeAreaPadding", &ImGuiStyle::DisplaySafeAreaPadding}});
    fields<bool>(style, {{"AntiAliasedLines", &ImGuiStyle::AntiAliasedLines},
                         {"AntiAliasedLinesUseTex", &ImGuiStyle::AntiAliasedLinesUseTex},
                         {"AntiAliasedFill", &ImGuiStyle::AntiAliasedFill}});
    viewArray(style, "Colors", &ImGuiStyle::Colors);
    style.def("ScaleAllSizes",
              [](const StyleView&, float factor) { StyleView::target().ScaleAllSizes(factor); });
    module.def("GetStyle", [] {
        requireContext();
        return StyleView{};
    });
}

bool isVectorVariable(int variable) {
    switch (variable) {
    case ImGuiStyleVar_WindowPadding:
    case ImGuiStyleVar_WindowMinSize:
    case ImGuiStyleVar_WindowTitleAlign:
    case ImGuiStyleVar_FramePadding:
    case ImGuiStyleVar_ItemSpacing:
    case ImGuiStyleVar_ItemInnerSpacing:
    case ImGuiStyleVar_CellPadding:
    case ImGuiStyleVar_ButtonTextAlign:
    case ImGuiStyleVar_SelectableTextAlign:
        return true;
    default:
        return false;
    }
}

/// Dear ImGui stops the process on a style variable of the other kind.
int styleVariable(int variable, bool vector) {
    requireContext();
    require(variable >= 0 && variable < ImGuiStyleVar_COUNT,
            "Not a style variable (ImGuiStyleVar_)");
    require(isVectorVariable(variable) == vector,
            vector ? "The style variable takes a float, not an ImVec2"
                   : "The style variable takes an ImVec2, not a float");
    return variable;
}

int styleColor(int color) {
    requireContext();
    require(color >= 0 && color < ImGuiCol_COUNT, "Not a style colour (ImGuiCol_)");
    return color;
}

/// Pushes apply to what is drawn next; pops must match pushes within a
/// window (End checks).
void defineStacks(py::module_& module) {
    module.def(
        "PushStyleVar",
        [](int variable, float value) {
            ImGui::PushStyleVar(styleVariable(variable, false), value);
        },
        py::arg("idx"), py::arg("val"));
    module.def(
        "PushStyleVar",
        [](int variable, const ImVec2& value) {
            ImGui::PushStyleVar(styleVariable(variable, true), value);
        },
        py::arg("idx"), py::arg("val"));
    module.def(
        "PopStyleVar",
        [](int count) {
            requireContext();
            require(count >= 0 && count <= ImGui::GetCurrentContext()->StyleVarStack.Size,
                    "PopStyleVar() pops more than was pushed");
            ImGui::PopStyleVar(count);
        },
        py::arg("count") = 1);
    module.def(
        "PushStyleColor",
        [](int color, ImU32 value) { ImGui::PushStyleColor(styleColor(color), value); },
        py::arg("idx"), py::arg("col"));
    module.def(
        "PushStyleColor",
        [](int color, const ImVec4& value) { ImGui::PushStyleColor(styleColor(color), value); },
        py::arg("idx"), py::arg("col"));
    module.def(
        "PopStyleColor",
        [](int count) {
            requireContext();
            require(count >= 0 && count <= ImGui::GetCurrentContext()->ColorStack.Size,
                    "PopStyleColor() pops more than was pushed");
            ImGui::PopStyleColor(count);
        },
        py::arg("count") = 1);
    module.def(
        "GetStyleColorVec4", [](int color) { return ImGui::GetStyleColorVec4(styleColor(color)); },
        py::arg("idx"));
}

void defineStyleConstants(py::module_& module) {
    addConstants(module, {
                             // ImGuiStyleVar_
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_Alpha),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_DisabledAlpha),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_WindowPadding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_WindowRounding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_WindowBorderSize),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_WindowMinSize),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_WindowTitleAlign),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_ChildRounding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_ChildBorderSize),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_PopupRounding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_PopupBorderSize),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_FramePadding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_FrameRounding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_FrameBorderSize),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_ItemSpacing),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_ItemInnerSpacing),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_IndentSpacing),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_CellPadding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_ScrollbarSize),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_ScrollbarRounding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_GrabMinSize),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_GrabRounding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_TabRounding),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_ButtonTextAlign),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_SelectableTextAlign),
                             TM_IMGUI_CONSTANT(ImGuiStyleVar_COUNT),
                             // ImGuiCol_
                             TM_IMGUI_CONSTANT(ImGuiCol_Text),
                             TM_IMGUI_CONSTANT(ImGuiCol_TextDisabled),
                             TM_IMGUI_CONSTANT(ImGuiCol_WindowBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_ChildBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_PopupBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_Border),
                             TM_IMGUI_CONSTANT(ImGuiCol_BorderShadow),
                             TM_IMGUI_CONSTANT(ImGuiCol_FrameBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_FrameBgHovered),
                             TM_IMGUI_CONSTANT(ImGuiCol_FrameBgActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_TitleBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_TitleBgActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_TitleBgCollapsed),
                             TM_IMGUI_CONSTANT(ImGuiCol_MenuBarBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_ScrollbarBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_ScrollbarGrab),
                             TM_IMGUI_CONSTANT(ImGuiCol_ScrollbarGrabHovered),
                             TM_IMGUI_CONSTANT(ImGuiCol_ScrollbarGrabActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_CheckMark),
                             TM_IMGUI_CONSTANT(ImGuiCol_SliderGrab),
                             TM_IMGUI_CONSTANT(ImGuiCol_SliderGrabActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_Button),
                             TM_IMGUI_CONSTANT(ImGuiCol_ButtonHovered),
                             TM_IMGUI_CONSTANT(ImGuiCol_ButtonActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_Header),
                             TM_IMGUI_CONSTANT(ImGuiCol_HeaderHovered),
                             TM_IMGUI_CONSTANT(ImGuiCol_HeaderActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_Separator),
                             TM_IMGUI_CONSTANT(ImGuiCol_SeparatorHovered),
                             TM_IMGUI_CONSTANT(ImGuiCol_SeparatorActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_ResizeGrip),
                             TM_IMGUI_CONSTANT(ImGuiCol_ResizeGripHovered),
                             TM_IMGUI_CONSTANT(ImGuiCol_ResizeGripActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_Tab),
                             TM_IMGUI_CONSTANT(ImGuiCol_TabHovered),
                             TM_IMGUI_CONSTANT(ImGuiCol_TabActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_TabUnfocused),
                             TM_IMGUI_CONSTANT(ImGuiCol_TabUnfocusedActive),
                             TM_IMGUI_CONSTANT(ImGuiCol_PlotLines),
                             TM_IMGUI_CONSTANT(ImGuiCol_PlotLinesHovered),
                             TM_IMGUI_CONSTANT(ImGuiCol_PlotHistogram),
                             TM_IMGUI_CONSTANT(ImGuiCol_PlotHistogramHovered),
                             TM_IMGUI_CONSTANT(ImGuiCol_TableHeaderBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_TableBorderStrong),
                             TM_IMGUI_CONSTANT(ImGuiCol_TableBorderLight),
                             TM_IMGUI_CONSTANT(ImGuiCol_TableRowBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_TableRowBgAlt),
                             TM_IMGUI_CONSTANT(ImGuiCol_TextSelectedBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_DragDropTarget),
                             TM_IMGUI_CONSTANT(ImGuiCol_NavHighlight),
                             TM_IMGUI_CONSTANT(ImGuiCol_NavWindowingHighlight),
                             TM_IMGUI_CONSTANT(ImGuiCol_NavWindowingDimBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_ModalWindowDimBg),
                             TM_IMGUI_CONSTANT(ImGuiCol_COUNT),
                         });
}

}  // namespace

void defineStyle(py::module_& module) {
    defineStyleView(module);
    defineStacks(module);
    defineStyleConstants(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
