#pragma once

#include "render/util2d/texture_atlas.h"

namespace Tumbra::Util2D {

/// The interface's two icon atlases, a registry-context object that the 2D
/// renderer creates when it starts and erases when it stops; it owns the
/// two textures.
struct Textures {
    TextureAtlas Icon1x;  ///< "icons_96dpi.png", for scale factors below 2
    TextureAtlas Icon2x;  ///< "icons_192dpi.png"
};

}  // namespace Tumbra::Util2D
