#include "core/api/input.h"

#include "core/context/initialised.h"
#include "widgets/input/keyboard_input.h"
#include "widgets/input/mouse_input.h"

namespace KeyboardInput = Tumbra::KeyboardInput;
namespace MouseInput = Tumbra::MouseInput;

void TmKeyboardPressed(const KeyboardInput::KeyEvent& event) {
    Tumbra::Context::requireInitialised(__func__);
    KeyboardInput::pressEvent(event);
}

void TmKeyboardReleased(const KeyboardInput::KeyEvent& event) {
    Tumbra::Context::requireInitialised(__func__);
    KeyboardInput::releaseEvent(event);
}

void TmKeyboardRepeated(const KeyboardInput::KeyEvent& event) {
    Tumbra::Context::requireInitialised(__func__);
    KeyboardInput::repeatEvent(event);
}

void TmKeyboardChar(const KeyboardInput::CharEvent& event) {
    Tumbra::Context::requireInitialised(__func__);
    KeyboardInput::charEvent(event);
}

const std::string& TmKeyboardKeyToString(int key) {
    // Every code without a name, negative ones too, is "UNKNOWN".
    return KeyboardInput::toString(static_cast<KeyboardInput::Key>(key));
}

void TmMousePressed(const MouseInput::ButtonEvent& event) {
    Tumbra::Context::requireInitialised(__func__);
    MouseInput::pressEvent(event);
}

void TmMouseReleased(const MouseInput::ButtonEvent& event) {
    Tumbra::Context::requireInitialised(__func__);
    MouseInput::releaseEvent(event);
}

void TmMouseMoved(const MouseInput::MoveEvent& event) {
    Tumbra::Context::requireInitialised(__func__);
    MouseInput::moveEvent(event);
}

void TmMouseScrolled(const MouseInput::ScrollEvent& event) {
    Tumbra::Context::requireInitialised(__func__);
    MouseInput::scrollEvent(event);
}

TmRaycastHit TmMouseRaycast() {
    Tumbra::Context::requireInitialised(__func__);
    return MouseInput::raycast();
}
