#pragma once

#include <imgui.h>

#include <array>
#include <string>
#include <string_view>

namespace Tumbra::Util2D {

/// The interface's fonts, a registry-context object that the 2D renderer
/// creates when it starts and erases when it stops; the fonts belong to its
/// Dear ImGui font atlas. A slot whose font file was missing stays null.
struct Fonts {
    ImFont* OpenSans = nullptr;
    ImFont* OpenSansLarge = nullptr;
    ImFont* OpenSansBold = nullptr;
    ImFont* OpenSansBoldLarge = nullptr;
    ImFont* RudaBold = nullptr;
    ImFont* KarlaRegular = nullptr;
    ImFont* KarlaBold = nullptr;
    ImFont* SourceCodePro = nullptr;
};

/// A slot of `Fonts` and the name scripts and hosts call it by.
struct FontSlot {
    std::string_view name;
    ImFont* Fonts::*font;
};

/// The slots in their order; the name of each is its member's name.
extern const std::array<FontSlot, 8> kFontSlots;

/// The name of the slot holding Dear ImGui's current font, the first in slot
/// order; "Unknown" for any other font, and while the 2D renderer is not
/// running (there are no fonts).
std::string getFont();

/// Pushes the font of the slot of exactly that name (case-sensitive) onto
/// Dear ImGui's font stack; false, pushing nothing, for another name, while
/// the 2D renderer is not running, or outside a 2D frame.
bool pushFont(const std::string& name);

}  // namespace Tumbra::Util2D
