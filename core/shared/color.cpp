#include "core/shared/color.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kByteToChannel = 0.003921569f;  // 1 / 255

std::uint32_t toByte(float channel) {
    const float c = channel > 0.0f ? channel : 0.0f;
    return c < 1.0f ? static_cast<std::uint32_t>(c * 255.0f) : 255u;
}

float toChannel(std::uint32_t packed, int shift) {
    return static_cast<float>((packed >> shift) & 0xffu) * kByteToChannel;
}

/// The hue brought into [0, 360).
float wrapHue(float hue) {
    float h = hue - 360.0f * std::floor(hue / 360.0f);
    if (h < 0.0f) {
        h += 360.0f;
    }
    return h;
}

}  // namespace

std::uint32_t TmColor::toHex() const {
    return toByte(a) << 24 | toByte(b) << 16 | toByte(g) << 8 | toByte(r);
}

TmColor TmColor::fromHex(std::uint32_t packed) {
    return {toChannel(packed, 0), toChannel(packed, 8), toChannel(packed, 16),
            toChannel(packed, 24)};
}

TmColorHsv TmColor::toHsv() const {
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float d = max - min;
    float hue = 0.0f;
    if (d != 0.0f) {
        if (max == r) {
            hue = (g - b) * 60.0f / d + (b > g ? 360.0f : 0.0f);
        } else if (max == g) {
            hue = (b - r) * 60.0f / d + 120.0f;
        } else {
            hue = (r - g) * 60.0f / d + 240.0f;
        }
    }
    return {wrapHue(hue), max == 0.0f ? 0.0f : d / max, max};
}

TmColor TmColor::fromHsv(const TmColorHsv& hsv) {
    const float h = wrapHue(hsv.hue) / 60.0f;
    const float whole = std::floor(h);
    const float f = h - whole;
    const float s = hsv.saturation;
    const float v = hsv.value;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - f * s) * v;
    const float t = (1.0f - (1.0f - f) * s) * v;
    switch (static_cast<int>(whole) % 6) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

TmColor TmColor::_multHelper(float factor) const {
    TmColorHsv hsv = toHsv();
    const float value = hsv.value * factor;
    hsv.value = value < 1.0f ? value : 1.0f;
    return fromHsv(hsv);
}
