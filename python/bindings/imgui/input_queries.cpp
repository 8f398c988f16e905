#include <imgui.h>

#include <stdexcept>
#include <string>

#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

/// Dear ImGui indexes its arrays with these unchecked: `index` in [first, end).
int checkedIndex(int index, int end, const char* what, int first = 0) {
    if (index < first || index >= end)
        throw std::invalid_argument(std::string(what) + " " + std::to_string(index) +
                                    " is not in " + std::to_string(first) + " to " +
                                    std::to_string(end - 1));
    return index;
}

int button(int index) {
    requireContext();
    return checkedIndex(index, IM_ARRAYSIZE(ImGuiIO::MouseDown), "Mouse button");
}

int key(int index) {
    requireContext();
    return checkedIndex(index, IM_ARRAYSIZE(ImGuiIO::KeysDown), "Key index");
}

void defineMouse(py::module_& module) {
    module.def(
        "IsMouseDown", [](int b) { return ImGui::IsMouseDown(button(b)); }, py::arg("button"));
    module.def(
        "IsMouseClicked",
        [](int b, bool repeat) { return ImGui::IsMouseClicked(button(b), repeat); },
        py::arg("button"), py::arg("repeat") = false);
    module.def(
        "IsMouseReleased", [](int b) { return ImGui::IsMouseReleased(button(b)); },
        py::arg("button"));
    module.def(
        "IsMouseDoubleClicked", [](int b) { return ImGui::IsMouseDoubleClicked(button(b)); },
        py::arg("button"));
    module.def(
        "IsMouseHoveringRect",
        [](const ImVec2& min, const ImVec2& max, bool clip) {
            requireFrame();
            return ImGui::IsMouseHoveringRect(min, max, clip);
        },
        py::arg("r_min"), py::arg("r_max"), py::arg("clip") = true);
    module.def("GetMousePos", withContext(&ImGui::GetMousePos));
    module.def("IsMousePosValid", [] {
        requireContext();
        return ImGui::IsMousePosValid();
    });
}

/// The drag test of the operators and widgets: held and moved past a
/// threshold since the press (the io's drag threshold when negative).
void defineDrags(py::module_& module) {
    module.def(
        "IsMouseDragging",
        [](int b, float threshold) { return ImGui::IsMouseDragging(button(b), threshold); },
        py::arg("button"), py::arg("lock_threshold") = -1.0f);
    module.def(
        "GetMouseDragDelta",
        [](int b, float threshold) { return ImGui::GetMouseDragDelta(button(b), threshold); },
        py::arg("button") = 0, py::arg("lock_threshold") = -1.0f);
    module.def(
        "ResetMouseDragDelta", [](int b) { ImGui::ResetMouseDragDelta(button(b)); },
        py::arg("button") = 0);
}

/// The mouse cursor shape and the capture requests for the next frame.
void defineCursorAndCapture(py::module_& module) {
    module.def("GetMouseCursor", withContext(&ImGui::GetMouseCursor));
    module.def(
        "SetMouseCursor",
        [](int cursor) {
            requireContext();
            ImGui::SetMouseCursor(checkedIndex(cursor, ImGuiMouseCursor_COUNT, "Mouse cursor",
                                               ImGuiMouseCursor_None));
        },
        py::arg("cursor_type"));
    module.def("CaptureMouseFromApp", withContext(&ImGui::CaptureMouseFromApp),
               py::arg("want_capture_mouse_value") = true);
    module.def("CaptureKeyboardFromApp", withContext(&ImGui::CaptureKeyboardFromApp),
               py::arg("want_capture_keyboard_value") = true);
}

/// Keys by the host's index into io.KeysDown (Dear ImGui 1.86's scheme);
/// GetKeyIndex maps an ImGuiKey_ through io.KeyMap.
void defineKeys(py::module_& module) {
    module.def(
        "IsKeyDown", [](int k) { return ImGui::IsKeyDown(key(k)); }, py::arg("user_key_index"));
    module.def(
        "IsKeyPressed", [](int k, bool repeat) { return ImGui::IsKeyPressed(key(k), repeat); },
        py::arg("user_key_index"), py::arg("repeat") = true);
    module.def(
        "IsKeyReleased", [](int k) { return ImGui::IsKeyReleased(key(k)); },
        py::arg("user_key_index"));
    module.def(
        "GetKeyIndex",
        [](int imguiKey) {
            requireContext();
            return ImGui::GetKeyIndex(checkedIndex(imguiKey, ImGuiKey_COUNT, "ImGuiKey"));
        },
        py::arg("imgui_key"));
}

}  // namespace

void defineInputQueries(py::module_& module) {
    defineMouse(module);
    defineDrags(module);
    defineCursorAndCapture(module);
    defineKeys(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
