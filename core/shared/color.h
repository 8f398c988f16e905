#pragma once

#include <cstdint>

/// A colour as hue (degrees), saturation and value (brightness).
struct TmColorHsv {
    float hue = 0.0f;         ///< degrees
    float saturation = 0.0f;  ///< 0 to 1
    float value = 0.0f;       ///< 0 to 1
};

/// An RGBA colour of four floats, nominally 0 to 1 but stored unclamped.
struct TmColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr TmColor() = default;
    constexpr TmColor(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    /// Packed 0xAABBGGRR (red in the lowest byte); each channel is clamped
    /// below at 0 (a non-number counts as 0) and reaches 255 from 1 up.
    std::uint32_t toHex() const;
    /// Unpacks 0xAABBGGRR, each byte times 1/255.
    static TmColor fromHex(std::uint32_t packed);

    /// Hue, saturation and value of r, g, b; alpha is ignored.
    TmColorHsv toHsv() const;
    /// The colour of a hue (wrapped into [0, 360)), saturation and value, alpha 1.
    static TmColor fromHsv(const TmColorHsv& hsv);

    /// This colour with its brightness multiplied by the factor and capped at
    /// 1 (a non-number product counts as 1); hue and saturation stay, alpha is 1.
    TmColor _multHelper(float factor) const;
    TmColor operator*(float factor) const { return _multHelper(factor); }

    friend bool operator==(const TmColor&, const TmColor&) = default;
};
