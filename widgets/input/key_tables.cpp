#include "widgets/input/key_tables.h"

#include <array>
#include <cstddef>

#include "widgets/input/imgui_keys.h"

namespace Tumbra::KeyboardInput {

namespace {

struct KeyEntry {
    const char* name;
    int imGuiKey;
};

constexpr std::size_t kNamedCodes = 120;  ///< codes 1 to 120

/// Codes 1 to 120 in order; a run of keys (digits, letters, function and
/// keypad keys) is given by its first Dear ImGui key, the rest follow it.
constexpr std::array<KeyEntry, kNamedCodes> kKeys = [] {
    std::array<KeyEntry, kNamedCodes> keys{};
    std::size_t i = 0;
    const auto add = [&](const char* name, int key) { keys[i++] = {name, key}; };
    const auto run = [&](const char* const* names, std::size_t count, int first) {
        for (std::size_t k = 0; k < count; ++k)
            add(names[k], first == ImGuiNamedKey_None ? first : first + static_cast<int>(k));
    };
    add("SPACE", ImGuiNamedKey_Space);
    add("'", ImGuiNamedKey_Apostrophe);
    add(",", ImGuiNamedKey_Comma);
    add("-", ImGuiNamedKey_Minus);
    add(".", ImGuiNamedKey_Period);
    add("/", ImGuiNamedKey_Slash);
    constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    run(kDigits, 10, ImGuiNamedKey_0);
    add(";", ImGuiNamedKey_Semicolon);
    add("=", ImGuiNamedKey_Equal);
    constexpr const char* kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                        "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                        "S", "T", "U", "V", "W", "X", "Y", "Z"};
    run(kLetters, 26, ImGuiNamedKey_A);
    add("[", ImGuiNamedKey_LeftBracket);
    add("\\", ImGuiNamedKey_Backslash);
    add("]", ImGuiNamedKey_RightBracket);
    add("`", ImGuiNamedKey_GraveAccent);
    add("WORLD_1", ImGuiNamedKey_None);
    add("WORLD_2", ImGuiNamedKey_None);
    add("ESCAPE", ImGuiNamedKey_Escape);
    add("ENTER", ImGuiNamedKey_Enter);
    add("TAB", ImGuiNamedKey_Tab);
    add("BACKSPACE", ImGuiNamedKey_Backspace);
    add("INSERT", ImGuiNamedKey_Insert);
    add("DELETE", ImGuiNamedKey_Delete);
    add("RIGHT", ImGuiNamedKey_RightArrow);
    add("LEFT", ImGuiNamedKey_LeftArrow);
    add("DOWN", ImGuiNamedKey_DownArrow);
    add("UP", ImGuiNamedKey_UpArrow);
    add("PAGE_UP", ImGuiNamedKey_PageUp);
    add("PAGE_DOWN", ImGuiNamedKey_PageDown);
    add("HOME", ImGuiNamedKey_Home);
    add("END", ImGuiNamedKey_End);
    add("CAPS_LOCK", ImGuiNamedKey_CapsLock);
    add("SCROLL_LOCK", ImGuiNamedKey_ScrollLock);
    add("NUM_LOCK", ImGuiNamedKey_NumLock);
    add("PRINT_SCREEN", ImGuiNamedKey_PrintScreen);
    add("PAUSE", ImGuiNamedKey_Pause);
    constexpr const char* kFunctionKeys[] = {
        "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F10", "F11", "F12",
        "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};
    run(kFunctionKeys, 24, ImGuiNamedKey_F1);
    add("F25", ImGuiNamedKey_None);
    constexpr const char* kKeypadDigits[] = {"KP_0", "KP_1", "KP_2", "KP_3", "KP_4",
                                             "KP_5", "KP_6", "KP_7", "KP_8", "KP_9"};
    run(kKeypadDigits, 10, ImGuiNamedKey_Keypad0);
    add("KP_DECIMAL", ImGuiNamedKey_KeypadDecimal);
    add("KP_DIVIDE", ImGuiNamedKey_KeypadDivide);
    add("KP_MULTIPLY", ImGuiNamedKey_KeypadMultiply);
    add("KP_SUBTRACT", ImGuiNamedKey_KeypadSubtract);
    add("KP_ADD", ImGuiNamedKey_KeypadAdd);
    add("KP_ENTER", ImGuiNamedKey_KeypadEnter);
    add("KP_EQUAL", ImGuiNamedKey_KeypadEqual);
    add("LEFT_SHIFT", ImGuiNamedKey_LeftShift);
    add("LEFT_CONTROL", ImGuiNamedKey_LeftCtrl);
    add("LEFT_ALT", ImGuiNamedKey_LeftAlt);
    add("LEFT_SUPER", ImGuiNamedKey_LeftSuper);
    add("RIGHT_SHIFT", ImGuiNamedKey_RightShift);
    add("RIGHT_CONTROL", ImGuiNamedKey_RightCtrl);
    add("RIGHT_ALT", ImGuiNamedKey_RightAlt);
    add("RIGHT_SUPER", ImGuiNamedKey_RightSuper);
    add("MENU", ImGuiNamedKey_Menu);
    return keys;
}();

/// The entry of a code in 1..120, or null.
const KeyEntry* entryOf(Key key) {
    const auto code = static_cast<std::size_t>(key);
    return code >= 1 && code <= kNamedCodes ? &kKeys[code - 1] : nullptr;
}

}  // namespace

const std::string& toString(Key key) {
    // Strings made once, so that the references handed out stay valid.
    static const std::array<std::string, kNamedCodes> names = [] {
        std::array<std::string, kNamedCodes> made;
        for (std::size_t i = 0; i < kNamedCodes; ++i) made[i] = kKeys[i].name;
        return made;
    }();
    static const std::string unknown = "UNKNOWN";
    const KeyEntry* entry = entryOf(key);
    return entry ? names[static_cast<std::size_t>(entry - kKeys.data())] : unknown;
}

int toImGuiKeyEvent(KeyEvent event) {
    const KeyEntry* entry = entryOf(event.key);
    return entry ? entry->imGuiKey : ImGuiNamedKey_None;
}

}  // namespace Tumbra::KeyboardInput
