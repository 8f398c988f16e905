#include <imgui.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>

#include "python/bindings/imgui/constants.h"
#include "python/bindings/imgui/context_view.h"
#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"
#include "python/bindings/imgui/optional_open.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

ImGuiViewport& mainViewport() {
    requireContext();
    return *ImGui::GetMainViewport();
}

using ViewportView = ContextView<ImGuiViewport, mainViewport>;

/// The viewport's rectangles are read as copies.
void defineViewport(py::module_& module) {
    py::class_<ViewportView> viewport(module, "ImGuiViewport");
    viewReadOnly(viewport, "Pos", &ImGuiViewport::Pos);
    viewReadOnly(viewport, "Size", &ImGuiViewport::Size);
    viewReadOnly(viewport, "WorkPos", &ImGuiViewport::WorkPos);
    viewReadOnly(viewport, "WorkSize", &ImGuiViewport::WorkSize);
    viewport
        .def("GetCenter", [](const ViewportView&) { return ViewportView::target().GetCenter(); })
        .def("GetWorkCenter",
             [](const ViewportView&) { return ViewportView::target().GetWorkCenter(); });
    module.def("GetMainViewport", [] {
        requireContext();
        return ViewportView{};
    });
}

constexpr int kNotPlainWindow =
    ImGuiWindowFlags_ChildWindow | ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip;

/// Begin returns whether the window shows; End is due either way.
void defineBeginEnd(py::module_& module) {
    module.def(
        "Begin",
        [](const std::string& name, std::optional<bool> open, int flags) {
            requireFrame();
            return beginWith(open, [&](bool* p) { return ImGui::Begin(name.c_str(), p, flags); });
        },
        py::arg("name"), py::arg("p_open") = py::none(), py::arg("flags") = 0);
    module.def("End", [] {
        requireEndable("End()", 0, kNotPlainWindow);
        ImGui::End();
    });
    module.def(
        "BeginChild",
        [](const std::string& id, const ImVec2& size, bool border, int flags) {
            requireFrame();
            return ImGui::BeginChild(id.c_str(), size, border, flags);
        },
        py::arg("str_id"), py::arg("size") = ImVec2(0, 0), py::arg("border") = false,
        py::arg("flags") = 0);
    module.def(
        "BeginChild",
        [](ImGuiID id, const ImVec2& size, bool border, int flags) {
            requireFrame();
            return ImGui::BeginChild(id, size, border, flags);
        },
        py::arg("id"), py::arg("size") = ImVec2(0, 0), py::arg("border") = false,
        py::arg("flags") = 0);
    module.def("EndChild", [] {
        requireEndable("EndChild()", ImGuiWindowFlags_ChildWindow, ImGuiWindowFlags_Popup);
        ImGui::EndChild();
    });
    module.def(
        "ShowMetricsWindow",
        [](std::optional<bool> open) -> std::optional<bool> {
            requireFrame();
            if (!open) {
                ImGui::ShowMetricsWindow(nullptr);
                return std::nullopt;
            }
            bool value = *open;
            ImGui::ShowMetricsWindow(&value);
            return value;
        },
        py::arg("p_open") = py::none());
}

/// What the next Begin takes; conditions are ImGuiCond_ values.
void defineNextWindow(py::module_& module) {
    module.def(
        "SetNextWindowPos",
        [](const ImVec2& pos, int cond, const ImVec2& pivot) {
            requireContext();
            ImGui::SetNextWindowPos(pos, condition(cond), pivot);
        },
        py::arg("pos"), py::arg("cond") = 0, py::arg("pivot") = ImVec2(0, 0));
    module.def(
        "SetNextWindowSize",
        [](const ImVec2& size, int cond) {
            requireContext();
            ImGui::SetNextWindowSize(size, condition(cond));
        },
        py::arg("size"), py::arg("cond") = 0);
    module.def(
        "SetNextWindowSizeConstraints",
        [](const ImVec2& min, const ImVec2& max) {
            requireContext();
            ImGui::SetNextWindowSizeConstraints(min, max);  // no resize callback from Python
        },
        py::arg("size_min"), py::arg("size_max"));
    module.def("SetNextWindowContentSize", withContext(&ImGui::SetNextWindowContentSize),
               py::arg("size"));
    module.def(
        "SetNextWindowCollapsed",
        [](bool collapsed, int cond) {
            requireContext();
            ImGui::SetNextWindowCollapsed(collapsed, condition(cond));
        },
        py::arg("collapsed"), py::arg("cond") = 0);
    module.def("SetNextWindowFocus", withContext(&ImGui::SetNextWindowFocus));
    module.def("SetNextWindowBgAlpha", withContext(&ImGui::SetNextWindowBgAlpha), py::arg("alpha"));
}

/// The current window, inside a frame.
void defineCurrentWindow(py::module_& module) {
    module.def("GetWindowPos", framed(&ImGui::GetWindowPos));
    module.def("GetWindowSize", framed(&ImGui::GetWindowSize));
    module.def("GetWindowWidth", framed(&ImGui::GetWindowWidth));
    module.def("GetWindowHeight", framed(&ImGui::GetWindowHeight));
    module.def("GetContentRegionAvail", framed(&ImGui::GetContentRegionAvail));
    module.def("GetContentRegionMax", framed(&ImGui::GetContentRegionMax));
    module.def("GetWindowContentRegionMin", framed(&ImGui::GetWindowContentRegionMin));
    module.def("GetWindowContentRegionMax", framed(&ImGui::GetWindowContentRegionMax));
    module.def("IsWindowAppearing", framed(&ImGui::IsWindowAppearing));
    module.def("IsWindowCollapsed", framed(&ImGui::IsWindowCollapsed));
    module.def("IsWindowFocused", framed(&ImGui::IsWindowFocused), py::arg("flags") = 0);
    module.def("IsWindowHovered", framed(&ImGui::IsWindowHovered), py::arg("flags") = 0);
    module.def("GetScrollX", framed(&ImGui::GetScrollX));
    module.def("GetScrollY", framed(&ImGui::GetScrollY));
    module.def("GetScrollMaxY", framed(&ImGui::GetScrollMaxY));
    module.def("SetScrollY", framed(static_cast<void (*)(float)>(&ImGui::SetScrollY)),
               py::arg("scroll_y"));
    module.def("SetScrollHereY", framed(&ImGui::SetScrollHereY), py::arg("center_y_ratio") = 0.5f);
    module.def("SetWindowFocus", framed(static_cast<void (*)()>(&ImGui::SetWindowFocus)));
    module.def(
        "SetWindowFocus",
        [](const std::string& name) {
            requireFrame();
            ImGui::SetWindowFocus(name.c_str());
        },
        py::arg("name"));
}

void defineWindowConstants(py::module_& module) {
    addConstants(module, {
                             // ImGuiWindowFlags_
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoTitleBar),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoResize),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoMove),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoScrollbar),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoScrollWithMouse),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoCollapse),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_AlwaysAutoResize),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoBackground),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoSavedSettings),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoMouseInputs),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_MenuBar),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_HorizontalScrollbar),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoFocusOnAppearing),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoBringToFrontOnFocus),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_AlwaysVerticalScrollbar),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_AlwaysHorizontalScrollbar),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_AlwaysUseWindowPadding),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoNavInputs),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoNavFocus),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_UnsavedDocument),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoNav),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoDecoration),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NoInputs),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_NavFlattened),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_ChildWindow),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_Tooltip),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_Popup),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_Modal),
                             TM_IMGUI_CONSTANT(ImGuiWindowFlags_ChildMenu),
                             // ImGuiFocusedFlags_
                             TM_IMGUI_CONSTANT(ImGuiFocusedFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiFocusedFlags_ChildWindows),
                             TM_IMGUI_CONSTANT(ImGuiFocusedFlags_RootWindow),
                             TM_IMGUI_CONSTANT(ImGuiFocusedFlags_AnyWindow),
                             TM_IMGUI_CONSTANT(ImGuiFocusedFlags_NoPopupHierarchy),
                             TM_IMGUI_CONSTANT(ImGuiFocusedFlags_RootAndChildWindows),
                             // ImGuiHoveredFlags_
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_ChildWindows),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_RootWindow),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_AnyWindow),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_NoPopupHierarchy),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_AllowWhenBlockedByPopup),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_AllowWhenOverlapped),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_AllowWhenDisabled),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_RectOnly),
                             TM_IMGUI_CONSTANT(ImGuiHoveredFlags_RootAndChildWindows),
                             // ImGuiCond_
                             TM_IMGUI_CONSTANT(ImGuiCond_None),
                             TM_IMGUI_CONSTANT(ImGuiCond_Always),
                             TM_IMGUI_CONSTANT(ImGuiCond_Once),
                             TM_IMGUI_CONSTANT(ImGuiCond_FirstUseEver),
                             TM_IMGUI_CONSTANT(ImGuiCond_Appearing),
                         });
}

}  // namespace

void defineWindows(py::module_& module) {
    defineViewport(module);
    defineBeginEnd(module);
    defineNextWindow(module);
    defineCurrentWindow(module);
    defineWindowConstants(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
