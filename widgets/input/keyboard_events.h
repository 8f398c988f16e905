#pragma once

#include <cstdint>

#include "widgets/input/mouse_events.h"

// The host's keyboard input records, passed to the handlers unchanged.

namespace Tumbra::KeyboardInput {

using MouseInput::Modifier;

/// The key codes in order, for the enumeration and its names elsewhere.
// clang-format off
#define TUMBRA_KEYBOARD_KEYS(X)                                                   \
    X(Key_None) X(Key_Space) X(Key_Apostrophe) X(Key_Comma)                       \
    X(Key_Minus) X(Key_Period) X(Key_Slash) X(Key_0)                              \
    X(Key_1) X(Key_2) X(Key_3) X(Key_4)                                           \
    X(Key_5) X(Key_6) X(Key_7) X(Key_8)                                           \
    X(Key_9) X(Key_Semicolon) X(Key_Equal) X(Key_A)                               \
    X(Key_B) X(Key_C) X(Key_D) X(Key_E)                                           \
    X(Key_F) X(Key_G) X(Key_H) X(Key_I)                                           \
    X(Key_J) X(Key_K) X(Key_L) X(Key_M)                                           \
    X(Key_N) X(Key_O) X(Key_P) X(Key_Q)                                           \
    X(Key_R) X(Key_S) X(Key_T) X(Key_U)                                           \
    X(Key_V) X(Key_W) X(Key_X) X(Key_Y)                                           \
    X(Key_Z) X(Key_Left_Bracket) X(Key_Backslash) X(Key_Right_Bracket)            \
    X(Key_Grave_Accent) X(Key_World_1) X(Key_World_2) X(Key_Escape)               \
    X(Key_Enter) X(Key_Tab) X(Key_Backspace) X(Key_Insert)                        \
    X(Key_Delete) X(Key_Right) X(Key_Left) X(Key_Down)                            \
    X(Key_Up) X(Key_Page_Up) X(Key_Page_Down) X(Key_Home)                         \
    X(Key_End) X(Key_Caps_Lock) X(Key_Scroll_Lock) X(Key_Num_Lock)                \
    X(Key_Print_Screen) X(Key_Pause) X(Key_F1) X(Key_F2)                          \
    X(Key_F3) X(Key_F4) X(Key_F5) X(Key_F6)                                       \
    X(Key_F7) X(Key_F8) X(Key_F9) X(Key_F10)                                      \
    X(Key_F11) X(Key_F12) X(Key_F13) X(Key_F14)                                   \
    X(Key_F15) X(Key_F16) X(Key_F17) X(Key_F18)                                   \
    X(Key_F19) X(Key_F20) X(Key_F21) X(Key_F22)                                   \
    X(Key_F23) X(Key_F24) X(Key_F25) X(Key_Kp_0)                                  \
    X(Key_Kp_1) X(Key_Kp_2) X(Key_Kp_3) X(Key_Kp_4)                               \
    X(Key_Kp_5) X(Key_Kp_6) X(Key_Kp_7) X(Key_Kp_8)                               \
    X(Key_Kp_9) X(Key_Kp_Decimal) X(Key_Kp_Divide) X(Key_Kp_Multiply)             \
    X(Key_Kp_Subtract) X(Key_Kp_Add) X(Key_Kp_Enter) X(Key_Kp_Equal)              \
    X(Key_Left_Shift) X(Key_Left_Control) X(Key_Left_Alt) X(Key_Left_Super)       \
    X(Key_Right_Shift) X(Key_Right_Control) X(Key_Right_Alt) X(Key_Right_Super)   \
    X(Key_Menu) X(Key_Unknown) X(Key_Last)
// clang-format on

/// Key codes 0 to 122; codes 1 to 120 have a name.
enum class Key : std::uint32_t {
#define TUMBRA_KEY_ENUMERATOR(name) name,
    TUMBRA_KEYBOARD_KEYS(TUMBRA_KEY_ENUMERATOR)
#undef TUMBRA_KEY_ENUMERATOR
};

static_assert(static_cast<int>(Key::Key_A) == 19 && static_cast<int>(Key::Key_Escape) == 51 &&
              static_cast<int>(Key::Key_F1) == 70 && static_cast<int>(Key::Key_Kp_0) == 95 &&
              static_cast<int>(Key::Key_Left_Shift) == 112 &&
              static_cast<int>(Key::Key_Menu) == 120 && static_cast<int>(Key::Key_Last) == 122);

/// A key pressed, released or repeated.
struct KeyEvent {
    Key key = Key::Key_None;
    std::int32_t modifiers = MouseInput::kNoModifier;  ///< Modifier bits
};

/// A character typed.
struct CharEvent {
    std::uint32_t codepoint = 0;  ///< Unicode
};

}  // namespace Tumbra::KeyboardInput
