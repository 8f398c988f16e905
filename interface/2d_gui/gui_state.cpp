#include "interface/2d_gui/gui_state.h"

#include <cstdint>

#include "core/context/registry.h"
#include "render/util2d/px.h"
#include "render/util2d/textures.h"

namespace Tumbra::Gui {

GuiState& guiState() {
    if (GuiState* found = TmGlobals->find<GuiState>()) return *found;
    return TmGlobals->emplace<GuiState>();
}

const Util2D::TextureAtlas& atlasFor(float scale) {
    const auto& textures = TmGlobals->get<Util2D::Textures>();
    return scale < 0.9f ? textures.Icon1x : textures.Icon2x;
}

ImVec2 iconSize(const Util2D::TextureAtlas& atlas) {
    const float k = Util2D::px(1) / 1.5f;
    return ImVec2(atlas.cellSize.x * k, atlas.cellSize.y * k);
}

ImTextureID textureOf(const Util2D::TextureAtlas& atlas) {
    return reinterpret_cast<ImTextureID>(std::uintptr_t(atlas.handle));
}

void pushOnColours() {
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(136 / 255.0f, 45 / 255.0f, 13 / 255.0f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered,
                          ImVec4(146 / 255.0f, 55 / 255.0f, 23 / 255.0f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive,
                          ImVec4(156 / 255.0f, 65 / 255.0f, 33 / 255.0f, 1.0f));
}

}  // namespace Tumbra::Gui
