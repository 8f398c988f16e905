#pragma once

#include "core/math/types.h"

/// An icon atlas: a texture of equal cells; filled by the 2D renderer.
struct _TmTextureAtlas {
    void* handle = nullptr;
    Tumbra::Math::Vector2f size{0.0f, 0.0f};      ///< pixels
    Tumbra::Math::Vector2f cellSize{1.0f, 1.0f};  ///< pixels
    Tumbra::Math::Vector2f padding{1.0f, 1.0f};   ///< pixels
};

/// The icon atlases at single and double resolution.
struct _TmTextures {
    _TmTextureAtlas Icon1x;
    _TmTextureAtlas Icon2x;
};
