#pragma once

#include <imgui.h>

// Icons of the interface's atlases (Tumbra::Util2D::Textures, made by the 2D
// renderer): an icon is packed as its atlas column in the high 16 bits and
// its row in the low 16 bits.
namespace UI::Icon {

/// The icon over min to max, tinted, from the double-resolution atlas or the
/// normal one; nothing while the 2D renderer has no atlases.
void draw(ImDrawList* list, int icon, ImVec2 min, ImVec2 max, ImU32 tint, bool doubleResolution);

/// An icon of a cell.
constexpr int pack(int column, int row) {
    return column << 16 | row;
}

}  // namespace UI::Icon
