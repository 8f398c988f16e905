#include "widgets/toolkit/icon.h"

#include <cstdint>

#include "core/context/registry.h"
#include "render/util2d/textures.h"

namespace UI::Icon {

void draw(ImDrawList* list, int icon, ImVec2 min, ImVec2 max, ImU32 tint, bool doubleResolution) {
    const auto* textures = TmGlobals->find<Tumbra::Util2D::Textures>();
    if (!textures) return;
    const Tumbra::Util2D::TextureAtlas& atlas =
        doubleResolution ? textures->Icon2x : textures->Icon1x;
    const auto [uv0, uv1] = atlas.uv(unsigned(icon) >> 16, unsigned(icon) & 0xffffu);
    list->AddImage(reinterpret_cast<ImTextureID>(std::uintptr_t(atlas.handle)), min, max, uv0, uv1,
                   tint);
}

}  // namespace UI::Icon
