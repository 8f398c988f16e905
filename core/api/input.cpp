#include "core/api/input.h"

#include "widgets/input/keyboard_input.h"
#include "widgets/input/mouse_input.h"

namespace KeyboardInput = Tumbra::KeyboardInput;
namespace MouseInput = Tumbra::MouseInput;

void TmKeyboardPressed(const KeyboardInput::KeyEvent& event) {
    KeyboardInput::pressEvent(event);
}

void TmKeyboardReleased(const KeyboardInput::KeyEvent& event) {
    KeyboardInput::releaseEvent(event);
}

void TmKeyboardRepeated(const KeyboardInput::KeyEvent& event) {
    KeyboardInput::repeatEvent(event);
}

void TmKeyboardChar(const KeyboardInput::CharEvent& event) {
    KeyboardInput::charEvent(event);
}

const std::string& TmKeyboardKeyToString(int key) {
    // Every code without a name, negative ones too, is "UNKNOWN".
    return KeyboardInput::toString(static_cast<KeyboardInput::Key>(key));
}

void TmMousePressed(const MouseInput::ButtonEvent& event) {
    MouseInput::pressEvent(event);
}

void TmMouseReleased(const MouseInput::ButtonEvent& event) {
    MouseInput::releaseEvent(event);
}

void TmMouseMoved(const MouseInput::MoveEvent& event) {
    MouseInput::moveEvent(event);
}

void TmMouseScrolled(const MouseInput::ScrollEvent& event) {
    MouseInput::scrollEvent(event);
}

TmRaycastHit TmMouseRaycast() {
    return MouseInput::raycast();
}
