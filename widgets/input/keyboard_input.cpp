#include "widgets/input/keyboard_input.h"

#include "core/context/registry.h"
#include "widgets/input/devices.h"
#include "widgets/input/imgui_input.h"
#include "widgets/input/imgui_keys.h"
#include "widgets/input/modifier_flags.h"

namespace Tumbra::KeyboardInput {

namespace {

/// Press or release: the device, Dear ImGui, the headless frame, the event.
void keyEvent(const KeyEvent& event, bool down) {
    const auto code = static_cast<std::size_t>(event.key);
    if (code < kKeyBits) {
        Device& device = TmGlobals->get<Device>();
        device.pressedKeys.set(code, down);
        device.modifiers = event.modifiers;
    }
    if (const int key = toImGuiKeyEvent(event)) ImGuiInput::addKeyEvent(key, down);
    forwardImGuiModifiers(event, down);
    ImGuiInput::headlessFrame();
    TmWindowEvent published = toWindowEvent(event);
    published.value = down ? "PRESS" : "RELEASE";
    emitWindowEvent(published);
}

}  // namespace

void pressEvent(const KeyEvent& event) {
    keyEvent(event, true);
}

void releaseEvent(const KeyEvent& event) {
    keyEvent(event, false);
}

void repeatEvent(const KeyEvent& event) {
    TmWindowEvent published = toWindowEvent(event);
    published.value = "REPEAT";
    emitWindowEvent(published);
}

void charEvent(const CharEvent& event) {
    ImGuiInput::addInputCharacter(event.codepoint);
    ImGuiInput::headlessFrame();
}

TmWindowEvent toWindowEvent(KeyEvent event) {
    TmWindowEvent window;
    window.type = toString(event.key);
    window.device = "KEYBOARD";
    MouseInput::setModifierFlags(window, event.modifiers);
    return window;
}

void forwardImGuiModifiers(const KeyEvent& event, bool down) {
    switch (event.key) {
    case Key::Key_Left_Alt:
    case Key::Key_Right_Alt:
        return ImGuiInput::addKeyEvent(ImGuiModifierKey_Alt, down);
    case Key::Key_Left_Shift:
    case Key::Key_Right_Shift:
        return ImGuiInput::addKeyEvent(ImGuiModifierKey_Shift, down);
    case Key::Key_Left_Control:
    case Key::Key_Right_Control:
        return ImGuiInput::addKeyEvent(ImGuiModifierKey_Ctrl, down);
    case Key::Key_Left_Super:
    case Key::Key_Right_Super:
        return ImGuiInput::addKeyEvent(ImGuiModifierKey_Super, down);
    default:
        return;
    }
}

}  // namespace Tumbra::KeyboardInput
