#include <imgui.h>
#include <imgui_internal.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>

#include "python/bindings/imgui/constants.h"
#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"
#include "python/bindings/imgui/optional_open.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

/// A context popup without an id of its own takes the last item's, which
/// must have one.
const char* contextId(const std::optional<std::string>& id) {
    if (id) return id->c_str();
    require(ImGui::GetCurrentContext()->LastItemData.ID != 0,
            "The last item has no id: give the popup a str_id");
    return nullptr;
}

/// Popups open by id and show from the next BeginPopup on; EndPopup only
/// after a BeginPopup that returned true.
void defineOpenAndBegin(py::module_& module) {
    module.def(
        "OpenPopup",
        [](const std::string& id, int flags) {
            requireFrame();
            ImGui::OpenPopup(id.c_str(), flags);
        },
        py::arg("str_id"), py::arg("popup_flags") = 0);
    module.def(
        "BeginPopup",
        [](const std::string& id, int flags) {
            requireFrame();
            return ImGui::BeginPopup(id.c_str(), flags);
        },
        py::arg("str_id"), py::arg("flags") = 0);
    module.def(
        "BeginPopupModal",
        [](const std::string& name, std::optional<bool> open, int flags) {
            requireFrame();
            return beginWith(
                open, [&](bool* p) { return ImGui::BeginPopupModal(name.c_str(), p, flags); });
        },
        py::arg("name"), py::arg("p_open") = py::none(), py::arg("flags") = 0);
    module.def("EndPopup", [] {
        requireEndable("EndPopup()", ImGuiWindowFlags_Popup, 0);
        ImGui::EndPopup();
    });
    module.def("CloseCurrentPopup", framed(&ImGui::CloseCurrentPopup));
    module.def(
        "IsPopupOpen",
        [](const std::string& id, int flags) {
            requireFrame();
            return ImGui::IsPopupOpen(id.c_str(), flags);
        },
        py::arg("str_id"), py::arg("flags") = 0);
}

void defineContextPopups(py::module_& module) {
    module.def(
        "BeginPopupContextItem",
        [](const std::optional<std::string>& id, int flags) {
            requireFrame();
            return ImGui::BeginPopupContextItem(contextId(id), flags);
        },
        py::arg("str_id") = py::none(), py::arg("popup_flags") = 1);
    module.def(
        "BeginPopupContextWindow",
        [](const std::optional<std::string>& id, int flags) {
            requireFrame();
            return ImGui::BeginPopupContextWindow(id ? id->c_str() : nullptr, flags);
        },
        py::arg("str_id") = py::none(), py::arg("popup_flags") = 1);
    module.def(
        "OpenPopupOnItemClick",
        [](const std::optional<std::string>& id, int flags) {
            requireFrame();
            ImGui::OpenPopupOnItemClick(contextId(id), flags);
        },
        py::arg("str_id") = py::none(), py::arg("popup_flags") = 1);
}

void defineTooltips(py::module_& module) {
    module.def("BeginTooltip", framed(&ImGui::BeginTooltip));
    module.def("EndTooltip", [] {
        requireEndable("EndTooltip()", ImGuiWindowFlags_Tooltip, 0);
        ImGui::EndTooltip();
    });
    // The text is shown as it stands, never read as a format.
    module.def(
        "SetTooltip",
        [](const std::string& text) {
            requireFrame();
            ImGui::SetTooltip("%s", text.c_str());
        },
        py::arg("text"));
}

void definePopupConstants(py::module_& module) {
    addConstants(module, {
                             // ImGuiPopupFlags_
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_MouseButtonLeft),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_MouseButtonRight),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_MouseButtonMiddle),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_MouseButtonMask_),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_MouseButtonDefault_),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_NoOpenOverExistingPopup),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_NoOpenOverItems),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_AnyPopupId),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_AnyPopupLevel),
                             TM_IMGUI_CONSTANT(ImGuiPopupFlags_AnyPopup),
                         });
}

}  // namespace

void definePopups(py::module_& module) {
    defineOpenAndBegin(module);
    defineContextPopups(module);
    defineTooltips(module);
    definePopupConstants(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
