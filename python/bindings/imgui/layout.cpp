#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

ImGuiWindow& currentWindow() {
    requireFrame();
    return *ImGui::GetCurrentContext()->CurrentWindow;
}

void defineSpacing(py::module_& module) {
    module.def("SameLine", framed(&ImGui::SameLine), py::arg("offset_from_start_x") = 0.0f,
               py::arg("spacing") = -1.0f);
    module.def("NewLine", framed(&ImGui::NewLine));
    module.def("Spacing", framed(&ImGui::Spacing));
    module.def("Separator", framed(&ImGui::Separator));
    module.def("Dummy", framed(&ImGui::Dummy), py::arg("size"));
    module.def("Indent", framed(&ImGui::Indent), py::arg("indent_w") = 0.0f);
    module.def("Unindent", framed(&ImGui::Unindent), py::arg("indent_w") = 0.0f);
    module.def("AlignTextToFramePadding", framed(&ImGui::AlignTextToFramePadding));
    module.def("BeginGroup", framed(&ImGui::BeginGroup));
    module.def("EndGroup", [] {
        const ImGuiWindow& window = currentWindow();
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        require(g.GroupStack.Size > 0 && g.GroupStack.back().WindowID == window.ID,
                "EndGroup() without a BeginGroup() in this window");
        ImGui::EndGroup();
    });
}

/// Positions local to the window, or in screen pixels ("Screen").
void defineCursor(py::module_& module) {
    module.def("GetCursorPos", framed(&ImGui::GetCursorPos));
    module.def("SetCursorPos", framed(&ImGui::SetCursorPos), py::arg("local_pos"));
    module.def("GetCursorPosX", framed(&ImGui::GetCursorPosX));
    module.def("GetCursorPosY", framed(&ImGui::GetCursorPosY));
    module.def("SetCursorPosX", framed(&ImGui::SetCursorPosX), py::arg("local_x"));
    module.def("SetCursorPosY", framed(&ImGui::SetCursorPosY), py::arg("local_y"));
    module.def("GetCursorStartPos", framed(&ImGui::GetCursorStartPos));
    module.def("GetCursorScreenPos", framed(&ImGui::GetCursorScreenPos));
    module.def("SetCursorScreenPos", framed(&ImGui::SetCursorScreenPos), py::arg("pos"));
}

void defineItemWidths(py::module_& module) {
    module.def("PushItemWidth", framed(&ImGui::PushItemWidth), py::arg("item_width"));
    module.def("PopItemWidth", [] {
        require(currentWindow().DC.ItemWidthStack.Size > 0,
                "PopItemWidth() pops more than was pushed");
        ImGui::PopItemWidth();
    });
    module.def("SetNextItemWidth", framed(&ImGui::SetNextItemWidth), py::arg("item_width"));
    module.def("CalcItemWidth", framed(&ImGui::CalcItemWidth));
}

/// The clip rectangle of the current window (its draw list and its hit
/// tests); the window's own rectangle stays at the bottom of the stack.
void defineClipping(py::module_& module) {
    module.def("PushClipRect", framed(&ImGui::PushClipRect), py::arg("clip_rect_min"),
               py::arg("clip_rect_max"), py::arg("intersect_with_current_clip_rect"));
    module.def("PopClipRect", [] {
        require(currentWindow().DrawList->_ClipRectStack.Size > 1,
                "PopClipRect() pops more than was pushed");
        ImGui::PopClipRect();
    });
}

void defineIds(py::module_& module) {
    module.def(
        "PushID",
        [](const std::string& id) {
            requireFrame();
            ImGui::PushID(id.data(), id.data() + id.size());
        },
        py::arg("str_id"));
    module.def("PushID", framed(static_cast<void (*)(int)>(&ImGui::PushID)), py::arg("int_id"));
    module.def("PopID", [] {
        require(currentWindow().IDStack.Size > 1, "PopID() pops more than was pushed");
        ImGui::PopID();
    });
    module.def(
        "GetID",
        [](const std::string& id) {
            requireFrame();
            return ImGui::GetID(id.data(), id.data() + id.size());
        },
        py::arg("str_id"));
}

}  // namespace

void defineLayout(py::module_& module) {
    defineSpacing(module);
    defineCursor(module);
    defineItemWidths(module);
    defineClipping(module);
    defineIds(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
