#include <imgui.h>

#include <string>

#include "python/bindings/imgui/constants.h"
#include "python/bindings/imgui/context_view.h"
#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

ImGuiIO& currentIo() {
    requireContext();
    return ImGui::GetIO();
}

using IoView = ContextView<ImGuiIO, currentIo>;

constexpr std::size_t kButtons = IM_ARRAYSIZE(ImGuiIO::MouseDown);
constexpr std::size_t kKeys = IM_ARRAYSIZE(ImGuiIO::KeysDown);

/// Dear ImGui stops the process on a key map entry outside io.KeysDown.
void checkKeyIndex(const int& index) {
    require(index >= -1 && index < int(kKeys), "A key map entry is -1 or an index of io.KeysDown");
}

void defineArrays(py::module_& module) {
    defineArrayView<IoView, bool, kButtons>(module, "_IoButtonFlags");
    defineArrayView<IoView, bool, kKeys>(module, "_IoKeyFlags");
    defineArrayView<IoView, int, ImGuiKey_COUNT>(module, "_IoKeyMap");
    defineArrayView<IoView, float, kButtons>(module, "_IoButtonFloats");
    defineArrayView<IoView, float, kKeys>(module, "_IoKeyFloats");
    defineArrayView<IoView, ImVec2, kButtons>(module, "_IoButtonPoints");
}

/// What the host and the back ends set and the interface reads.
void defineSettings(py::class_<IoView>& io) {
    viewField(io, "ConfigFlags", &ImGuiIO::ConfigFlags);
    viewField(io, "DisplaySize", &ImGuiIO::DisplaySize);
    viewField(io, "DisplayFramebufferScale", &ImGuiIO::DisplayFramebufferScale);
    viewField(io, "DeltaTime", &ImGuiIO::DeltaTime);
    viewField(io, "MouseDoubleClickTime", &ImGuiIO::MouseDoubleClickTime);
    viewField(io, "MouseDoubleClickMaxDist", &ImGuiIO::MouseDoubleClickMaxDist);
    viewField(io, "MouseDragThreshold", &ImGuiIO::MouseDragThreshold);
    viewField(io, "KeyRepeatDelay", &ImGuiIO::KeyRepeatDelay);
    viewField(io, "KeyRepeatRate", &ImGuiIO::KeyRepeatRate);
    viewField(io, "FontGlobalScale", &ImGuiIO::FontGlobalScale);
    viewField(io, "MouseDrawCursor", &ImGuiIO::MouseDrawCursor);
    viewArray(io, "KeyMap", &ImGuiIO::KeyMap, &checkKeyIndex);
}

/// The input of a frame, set before NewFrame.
void defineInput(py::class_<IoView>& io) {
    viewField(io, "MousePos", &ImGuiIO::MousePos);
    viewArray(io, "MouseDown", &ImGuiIO::MouseDown);
    viewField(io, "MouseWheel", &ImGuiIO::MouseWheel);
    viewField(io, "MouseWheelH", &ImGuiIO::MouseWheelH);
    viewField(io, "KeyCtrl", &ImGuiIO::KeyCtrl);
    viewField(io, "KeyShift", &ImGuiIO::KeyShift);
    viewField(io, "KeyAlt", &ImGuiIO::KeyAlt);
    viewField(io, "KeySuper", &ImGuiIO::KeySuper);
    viewArray(io, "KeysDown", &ImGuiIO::KeysDown);
    io.def("AddInputCharacter",
           [](const IoView&, unsigned int character) {
               IoView::target().AddInputCharacter(character);
           })
        .def("AddInputCharactersUTF8",
             [](const IoView&, const std::string& text) {
                 IoView::target().AddInputCharactersUTF8(text.c_str());
             })
        .def("AddFocusEvent",
             [](const IoView&, bool focused) { IoView::target().AddFocusEvent(focused); })
        .def("ClearInputCharacters", [](const IoView&) { IoView::target().ClearInputCharacters(); })
        .def("ClearInputKeys", [](const IoView&) { IoView::target().ClearInputKeys(); });
}

/// What a frame gives back. The capture flags stay assignable: a host that
/// has not drawn a frame yet decides them itself.
void defineOutput(py::class_<IoView>& io) {
    viewField(io, "WantCaptureMouse", &ImGuiIO::WantCaptureMouse);
    viewField(io, "WantCaptureKeyboard", &ImGuiIO::WantCaptureKeyboard);
    viewField(io, "WantTextInput", &ImGuiIO::WantTextInput);
    viewReadOnly(io, "WantSetMousePos", &ImGuiIO::WantSetMousePos);
    viewReadOnly(io, "Framerate", &ImGuiIO::Framerate);
    viewReadOnly(io, "MetricsRenderVertices", &ImGuiIO::MetricsRenderVertices);
    viewReadOnly(io, "MetricsRenderWindows", &ImGuiIO::MetricsRenderWindows);
    viewReadOnly(io, "MouseDelta", &ImGuiIO::MouseDelta);
    viewReadOnly(io, "KeyMods", &ImGuiIO::KeyMods);
}

/// The mouse state Dear ImGui keeps between frames; assignable so that a
/// test or a host can put the mouse in a state without running frames.
void defineMouseState(py::class_<IoView>& io) {
    viewField(io, "MousePosPrev", &ImGuiIO::MousePosPrev);
    viewArray(io, "MouseClickedPos", &ImGuiIO::MouseClickedPos);
    viewArray(io, "MouseClicked", &ImGuiIO::MouseClicked);
    viewArray(io, "MouseDoubleClicked", &ImGuiIO::MouseDoubleClicked);
    viewArray(io, "MouseReleased", &ImGuiIO::MouseReleased);
    viewArray(io, "MouseDownDuration", &ImGuiIO::MouseDownDuration);
    viewArray(io, "MouseDragMaxDistanceSqr", &ImGuiIO::MouseDragMaxDistanceSqr);
    viewArray(io, "KeysDownDuration", &ImGuiIO::KeysDownDuration);
}

void defineFlags(py::module_& module) {
    addConstants(module, {
                             // ImGuiKey_
                             TM_IMGUI_CONSTANT(ImGuiKey_Tab),
                             TM_IMGUI_CONSTANT(ImGuiKey_LeftArrow),
                             TM_IMGUI_CONSTANT(ImGuiKey_RightArrow),
                             TM_IMGUI_CONSTANT(ImGuiKey_UpArrow),
                             TM_IMGUI_CONSTANT(ImGuiKey_DownArrow),
                             TM_IMGUI_CONSTANT(ImGuiKey_PageUp),
                             TM_IMGUI_CONSTANT(ImGuiKey_PageDown),
                             TM_IMGUI_CONSTANT(ImGuiKey_Home),
                             TM_IMGUI_CONSTANT(ImGuiKey_End),
                             TM_IMGUI_CONSTANT(ImGuiKey_Insert),
                             TM_IMGUI_CONSTANT(ImGuiKey_Delete),
                             TM_IMGUI_CONSTANT(ImGuiKey_Backspace),
                             TM_IMGUI_CONSTANT(ImGuiKey_Space),
                             TM_IMGUI_CONSTANT(ImGuiKey_Enter),
                             TM_IMGUI_CONSTANT(ImGuiKey_Escape),
                             TM_IMGUI_CONSTANT(ImGuiKey_KeyPadEnter),
                             TM_IMGUI_CONSTANT(ImGuiKey_A),
                             TM_IMGUI_CONSTANT(ImGuiKey_C),
                             TM_IMGUI_CONSTANT(ImGuiKey_V),
                             TM_IMGUI_CONSTANT(ImGuiKey_X),
                             TM_IMGUI_CONSTANT(ImGuiKey_Y),
                             TM_IMGUI_CONSTANT(ImGuiKey_Z),
                             TM_IMGUI_CONSTANT(ImGuiKey_COUNT),
                             // ImGuiKeyModFlags_
                             TM_IMGUI_CONSTANT(ImGuiKeyModFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiKeyModFlags_Ctrl),
                             TM_IMGUI_CONSTANT(ImGuiKeyModFlags_Shift),
                             TM_IMGUI_CONSTANT(ImGuiKeyModFlags_Alt),
                             TM_IMGUI_CONSTANT(ImGuiKeyModFlags_Super),
                             // ImGuiMouseButton_
                             TM_IMGUI_CONSTANT(ImGuiMouseButton_Left),
                             TM_IMGUI_CONSTANT(ImGuiMouseButton_Right),
                             TM_IMGUI_CONSTANT(ImGuiMouseButton_Middle),
                             TM_IMGUI_CONSTANT(ImGuiMouseButton_COUNT),
                             // ImGuiMouseCursor_
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_None),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_Arrow),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_TextInput),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_ResizeAll),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_ResizeNS),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_ResizeEW),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_ResizeNESW),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_ResizeNWSE),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_Hand),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_NotAllowed),
                             TM_IMGUI_CONSTANT(ImGuiMouseCursor_COUNT),
                             // ImGuiConfigFlags_
                             TM_IMGUI_CONSTANT(ImGuiConfigFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiConfigFlags_NavEnableKeyboard),
                             TM_IMGUI_CONSTANT(ImGuiConfigFlags_NavEnableGamepad),
                             TM_IMGUI_CONSTANT(ImGuiConfigFlags_NavEnableSetMousePos),
                             TM_IMGUI_CONSTANT(ImGuiConfigFlags_NavNoCaptureKeyboard),
                             TM_IMGUI_CONSTANT(ImGuiConfigFlags_NoMouse),
                             TM_IMGUI_CONSTANT(ImGuiConfigFlags_NoMouseCursorChange),
                             TM_IMGUI_CONSTANT(ImGuiConfigFlags_IsSRGB),
                             TM_IMGUI_CONSTANT(ImGuiConfigFlags_IsTouchScreen),
                         });
}

}  // namespace

void defineIo(py::module_& module) {
    defineArrays(module);
    py::class_<IoView> io(module, "ImGuiIO");
    defineSettings(io);
    defineInput(io);
    defineOutput(io);
    defineMouseState(io);
    module.def("GetIO", [] {
        requireContext();
        return IoView{};
    });
    defineFlags(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
