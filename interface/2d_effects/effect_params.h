#pragma once

#include <imgui.h>

#include <cstdint>
#include <variant>
#include <vector>

// The image effects of an off-screen draw list (pending_draw_lists.h), plain
// values with their defaults. Fields a pass does not read are carried as
// given: the glow's spread and samples, and the samples of a blur and a drop
// shadow.

struct TmGlowParams {
    float radius = 10.0f;  ///< pixels
    float intensity = 1.0f;
    float spread = 0.0f;
    std::int32_t samples = 9;
};

struct TmGaussianBlurParams {
    float radius = 10.0f;  ///< pixels
    std::int32_t samples = 10;
};

struct TmColoriseParams {
    float hue = 0.0f;         ///< degrees added to the hue
    float lightness = 1.0f;   ///< factor of the value
    float saturation = 1.0f;  ///< factor of the saturation
};

struct TmDropShadowParams {
    std::uint32_t color = 0x33222222;  ///< packed as Dear ImGui's ImU32, alpha in the top byte
    ImVec2 offset{0.0f, 0.0f};         ///< pixels
    float radius = 3.0f;               ///< pixels
    std::int32_t samples = 16;
    float spread = 0.0f;
};

struct TmOpacityParams {
    float opacity = 1.0f;
};

namespace Tumbra::Renderer2D {

/// One effect; the tag order is glow, blur, colorise, drop shadow, opacity.
using effect = std::variant<TmGlowParams, TmGaussianBlurParams, TmColoriseParams,
                            TmDropShadowParams, TmOpacityParams>;

/// Effects applied in vector order.
using EffectList = std::vector<effect>;

}  // namespace Tumbra::Renderer2D
