#include "render/util2d/fonts.h"

#include <imgui_internal.h>

#include <algorithm>

#include "core/context/registry.h"

namespace Tumbra::Util2D {

const std::array<FontSlot, 8> kFontSlots = {{
    {"OpenSans", &Fonts::OpenSans},
    {"OpenSansLarge", &Fonts::OpenSansLarge},
    {"OpenSansBold", &Fonts::OpenSansBold},
    {"OpenSansBoldLarge", &Fonts::OpenSansBoldLarge},
    {"RudaBold", &Fonts::RudaBold},
    {"KarlaRegular", &Fonts::KarlaRegular},
    {"KarlaBold", &Fonts::KarlaBold},
    {"SourceCodePro", &Fonts::SourceCodePro},
}};

std::string getFont() {
    const Fonts* fonts = TmGlobals->find<Fonts>();
    if (!fonts) return "Unknown";
    const ImFont* current = ImGui::GetFont();
    const auto slot = std::find_if(kFontSlots.begin(), kFontSlots.end(),
                                   [&](const FontSlot& s) { return fonts->*s.font == current; });
    return slot == kFontSlots.end() ? "Unknown" : std::string(slot->name);
}

bool pushFont(const std::string& name) {
    const auto slot = std::find_if(kFontSlots.begin(), kFontSlots.end(),
                                   [&](const FontSlot& s) { return s.name == name; });
    const Fonts* fonts = TmGlobals->find<Fonts>();
    // Pushing needs a window of an open frame to draw with the font.
    if (slot == kFontSlots.end() || !fonts || !ImGui::GetCurrentWindowRead()) return false;
    ImGui::PushFont(fonts->*slot->font);
    return true;
}

}  // namespace Tumbra::Util2D
