#include <imgui.h>
#include <imgui_internal.h>

#include "python/bindings/imgui/constants.h"
#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

/// The item drawn last in the current window.
void defineLastItem(py::module_& module) {
    module.def("IsItemHovered", framed(&ImGui::IsItemHovered), py::arg("flags") = 0);
    module.def("IsItemActive", framed(&ImGui::IsItemActive));
    module.def("IsItemFocused", framed(&ImGui::IsItemFocused));
    module.def(
        "IsItemClicked",
        [](int button) {
            requireFrame();
            require(button >= 0 && button < ImGuiMouseButton_COUNT, "Not a mouse button");
            return ImGui::IsItemClicked(button);
        },
        py::arg("mouse_button") = 0);
    module.def("IsItemVisible", framed(&ImGui::IsItemVisible));
    module.def("IsItemEdited", framed(&ImGui::IsItemEdited));
    module.def("IsItemActivated", framed(&ImGui::IsItemActivated));
    module.def("IsItemDeactivated", framed(&ImGui::IsItemDeactivated));
    module.def("IsItemDeactivatedAfterEdit", framed(&ImGui::IsItemDeactivatedAfterEdit));
    module.def("IsItemToggledOpen", framed(&ImGui::IsItemToggledOpen));
    module.def("GetItemRectMin", framed(&ImGui::GetItemRectMin));
    module.def("GetItemRectMax", framed(&ImGui::GetItemRectMax));
    module.def("GetItemRectSize", framed(&ImGui::GetItemRectSize));
    // Dear ImGui 1.86 lets the last item be overlapped; later versions ask
    // before the item (SetNextItemAllowOverlap).
    module.def("SetItemAllowOverlap", framed(&ImGui::SetItemAllowOverlap));
    module.def("SetItemDefaultFocus", framed(&ImGui::SetItemDefaultFocus));
    module.def(
        "SetKeyboardFocusHere",
        [](int offset) {
            requireFrame();
            require(offset >= -1, "SetKeyboardFocusHere takes an offset of -1 or more");
            ImGui::SetKeyboardFocusHere(offset);
        },
        py::arg("offset") = 0);
    module.def("IsRectVisible", framed(static_cast<bool (*)(const ImVec2&)>(&ImGui::IsRectVisible)),
               py::arg("size"));
    module.def("IsRectVisible",
               framed(static_cast<bool (*)(const ImVec2&, const ImVec2&)>(&ImGui::IsRectVisible)),
               py::arg("rect_min"), py::arg("rect_max"));
}

/// Whether any item is hovered, held or focused: the state the previous
/// frame left, readable between frames (the window events are).
void defineAnyItem(py::module_& module) {
    module.def("IsAnyItemHovered", withContext(&ImGui::IsAnyItemHovered));
    module.def("IsAnyItemActive", withContext(&ImGui::IsAnyItemActive));
    module.def("IsAnyItemFocused", withContext(&ImGui::IsAnyItemFocused));
}

void defineItemConstants(py::module_& module) {
    addConstants(module, {
                             // ImGuiButtonFlags_
                             TM_IMGUI_CONSTANT(ImGuiButtonFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiButtonFlags_MouseButtonLeft),
                             TM_IMGUI_CONSTANT(ImGuiButtonFlags_MouseButtonRight),
                             TM_IMGUI_CONSTANT(ImGuiButtonFlags_MouseButtonMiddle),
                             TM_IMGUI_CONSTANT(ImGuiButtonFlags_MouseButtonMask_),
                             TM_IMGUI_CONSTANT(ImGuiButtonFlags_MouseButtonDefault_),
                             // ImGuiSelectableFlags_
                             TM_IMGUI_CONSTANT(ImGuiSelectableFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiSelectableFlags_DontClosePopups),
                             TM_IMGUI_CONSTANT(ImGuiSelectableFlags_SpanAllColumns),
                             TM_IMGUI_CONSTANT(ImGuiSelectableFlags_AllowDoubleClick),
                             TM_IMGUI_CONSTANT(ImGuiSelectableFlags_Disabled),
                             TM_IMGUI_CONSTANT(ImGuiSelectableFlags_AllowItemOverlap),
                             // Internal in 1.86: a button that later items may overlap.
                             TM_IMGUI_CONSTANT(ImGuiButtonFlags_AllowItemOverlap),
                         });
}

}  // namespace

void defineItems(py::module_& module) {
    defineLastItem(module);
    defineAnyItem(module);
    defineItemConstants(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
