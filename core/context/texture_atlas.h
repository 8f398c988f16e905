#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

/// An icon atlas: a texture of equal cells; filled by the 2D renderer.
struct _TmTextureAtlas {
    void* handle = nullptr;
    Tumbra::Math::Vector2f size{0.0f, 0.0f};      ///< pixels
    Tumbra::Math::Vector2f cellSize{1.0f, 1.0f};  ///< pixels
    Tumbra::Math::Vector2f padding{1.0f, 1.0f};   ///< pixels

    bool operator==(const _TmTextureAtlas&) const = default;
};

/// The icon atlases at single and double resolution.
struct _TmTextures {
    _TmTextureAtlas Icon1x;
    _TmTextureAtlas Icon2x;
};

/// Filled by the 2D renderer.
template <>
struct TmFieldTable<_TmTextureAtlas> {
    using C = _TmTextureAtlas;
    static constexpr std::tuple kFields{
        TmComponentField("handle", &C::handle).readOnly(),
        TmComponentField("size", &C::size).inUnit("pixels").readOnly(),
        TmComponentField("cellSize", &C::cellSize).inUnit("pixels").readOnly(),
        TmComponentField("padding", &C::padding).inUnit("pixels").readOnly(),
    };
};

template <>
struct TmFieldTable<_TmTextures> {
    using C = _TmTextures;
    static constexpr std::tuple kFields{
        TmComponentField("Icon1x", &C::Icon1x).readOnly(),
        TmComponentField("Icon2x", &C::Icon2x).readOnly(),
    };
};
