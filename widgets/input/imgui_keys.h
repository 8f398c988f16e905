#pragma once

// Dear ImGui's named keys and modifier keys with the numbers of its later
// key enumeration. The Dear ImGui of this system (1.86) has neither: its
// input state is KeysDown[512], indexed here by key minus kNamedKeyBegin,
// and its 22 KeyMap slots point into that array (imgui_input.h).

namespace Tumbra::KeyboardInput {

enum ImGuiNamedKey : int {
    ImGuiNamedKey_None = 0,
    kNamedKeyBegin = 512,
    ImGuiNamedKey_Tab = kNamedKeyBegin,
    ImGuiNamedKey_LeftArrow,
    ImGuiNamedKey_RightArrow,
    ImGuiNamedKey_UpArrow,
    ImGuiNamedKey_DownArrow,
    ImGuiNamedKey_PageUp,
    ImGuiNamedKey_PageDown,
    ImGuiNamedKey_Home,
    ImGuiNamedKey_End,
    ImGuiNamedKey_Insert,
    ImGuiNamedKey_Delete,
    ImGuiNamedKey_Backspace,
    ImGuiNamedKey_Space,
    ImGuiNamedKey_Enter,
    ImGuiNamedKey_Escape,
    ImGuiNamedKey_LeftCtrl,
    ImGuiNamedKey_LeftShift,
    ImGuiNamedKey_LeftAlt,
    ImGuiNamedKey_LeftSuper,
    ImGuiNamedKey_RightCtrl,
    ImGuiNamedKey_RightShift,
    ImGuiNamedKey_RightAlt,
    ImGuiNamedKey_RightSuper,
    ImGuiNamedKey_Menu,
    ImGuiNamedKey_0,
    ImGuiNamedKey_9 = ImGuiNamedKey_0 + 9,
    ImGuiNamedKey_A,
    ImGuiNamedKey_Z = ImGuiNamedKey_A + 25,
    ImGuiNamedKey_F1,
    ImGuiNamedKey_F24 = ImGuiNamedKey_F1 + 23,
    ImGuiNamedKey_Apostrophe,
    ImGuiNamedKey_Comma,
    ImGuiNamedKey_Minus,
    ImGuiNamedKey_Period,
    ImGuiNamedKey_Slash,
    ImGuiNamedKey_Semicolon,
    ImGuiNamedKey_Equal,
    ImGuiNamedKey_LeftBracket,
    ImGuiNamedKey_Backslash,
    ImGuiNamedKey_RightBracket,
    ImGuiNamedKey_GraveAccent,
    ImGuiNamedKey_CapsLock,
    ImGuiNamedKey_ScrollLock,
    ImGuiNamedKey_NumLock,
    ImGuiNamedKey_PrintScreen,
    ImGuiNamedKey_Pause,
    ImGuiNamedKey_Keypad0,
    ImGuiNamedKey_Keypad9 = ImGuiNamedKey_Keypad0 + 9,
    ImGuiNamedKey_KeypadDecimal,
    ImGuiNamedKey_KeypadDivide,
    ImGuiNamedKey_KeypadMultiply,
    ImGuiNamedKey_KeypadSubtract,
    ImGuiNamedKey_KeypadAdd,
    ImGuiNamedKey_KeypadEnter,
    ImGuiNamedKey_KeypadEqual,
    kNamedKeyEnd,
};

static_assert(ImGuiNamedKey_Space == 524 && ImGuiNamedKey_A == 546 && ImGuiNamedKey_F1 == 572 &&
              ImGuiNamedKey_Apostrophe == 596 && ImGuiNamedKey_KeypadEqual == 628);

/// The modifier keys, as bits above the named keys.
enum ImGuiModifierKey : int {
    ImGuiModifierKey_Ctrl = 1 << 12,
    ImGuiModifierKey_Shift = 1 << 13,
    ImGuiModifierKey_Alt = 1 << 14,
    ImGuiModifierKey_Super = 1 << 15,
};

}  // namespace Tumbra::KeyboardInput
