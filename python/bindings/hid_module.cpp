#include "python/bindings/hid_module.h"

#include "python/bindings/casters.h"
#include "widgets/input/keyboard_input.h"
#include "widgets/input/mouse_input.h"

// Only this module converts the input enumerations.
TUMBRA_ENUM_CASTER(Tumbra::MouseInput::Button)
TUMBRA_ENUM_CASTER(Tumbra::KeyboardInput::Key)

namespace Tumbra::Bindings::hid {

namespace py = pybind11;

namespace {

namespace Mouse = MouseInput;
namespace Keyboard = KeyboardInput;

/// The injection functions and the ray cast, positional and without docstrings.
void defineFunctions(py::module_& m) {
    m.def("onMousePressed", &Mouse::pressEvent);
    m.def("onMouseReleased", &Mouse::releaseEvent);
    m.def("onMouseMoved", &Mouse::moveEvent);
    m.def("onMouseScrolled", &Mouse::scrollEvent);
    m.def("mouseRaycast", [] { return Mouse::raycast(); });
    m.def("onKeyboardPressed", &Keyboard::pressEvent);
    m.def("onKeyboardReleased", &Keyboard::releaseEvent);
    m.def("onKeyboardRepeated", &Keyboard::repeatEvent);
    m.def("onKeyboardChar", &Keyboard::charEvent);
}

void defineMouseButton(py::module_& m) {
    using B = Mouse::Button;
    defineEnum<B>(m, "MouseButton",
                  {{"NoButton", B::NoButton},
                   {"LeftButton", B::LeftButton},
                   {"MiddleButton", B::MiddleButton},
                   {"RightButton", B::RightButton},
                   {"ScrollUpButton", B::ScrollUpButton},
                   {"ScrollDownButton", B::ScrollDownButton}},
                  {.exported = false});
}

void defineMouseRecords(py::module_& m) {
    py::class_<Mouse::ButtonEvent>(m, "MouseButtonEvent")
        .def(py::init<>(), "Constructor")
        .def_readwrite("button", &Mouse::ButtonEvent::button)
        .def_readwrite("modifiers", &Mouse::ButtonEvent::modifiers)
        .def_readwrite("position", &Mouse::ButtonEvent::position);
    py::class_<Mouse::MoveEvent>(m, "MouseMoveEvent")
        .def(py::init<>(), "Constructor")
        .def_readwrite("modifiers", &Mouse::MoveEvent::modifiers)
        .def_readwrite("position", &Mouse::MoveEvent::position)
        .def_readwrite("delta", &Mouse::MoveEvent::delta);
    py::class_<Mouse::ScrollEvent>(m, "MouseScrollEvent")
        .def(py::init<>(), "Constructor")
        .def_readwrite("offset", &Mouse::ScrollEvent::offset);
}

void defineKeyboardRecords(py::module_& m) {
    py::class_<Keyboard::KeyEvent>(m, "KeyboardKeyEvent")
        .def(py::init<>(), "Constructor")
        .def_readwrite("key", &Keyboard::KeyEvent::key)
        .def_readwrite("modifiers", &Keyboard::KeyEvent::modifiers);
    py::class_<Keyboard::CharEvent>(m, "KeyboardCharEvent")
        .def(py::init<>(), "Constructor")
        .def_readwrite("codepoint", &Keyboard::CharEvent::codepoint);
}

void defineKeyboardKey(py::module_& m) {
    using K = Keyboard::Key;
    defineEnum<K>(m, "KeyboardKey",
                  {
#define TUMBRA_KEY_MEMBER(name) {#name, K::name},
                      TUMBRA_KEYBOARD_KEYS(TUMBRA_KEY_MEMBER)
#undef TUMBRA_KEY_MEMBER
                  },
                  {.isUnsigned = true, .exported = false});
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("hid", "Input module");
    defineFunctions(m);
    defineMouseButton(m);
    defineMouseRecords(m);
    defineKeyboardRecords(m);
    defineKeyboardKey(m);
}

}  // namespace Tumbra::Bindings::hid
