#pragma once

#include <cstdint>

/// An integer cell coordinate.
struct TmCoord2D {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr TmCoord2D operator+(TmCoord2D a, TmCoord2D b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr TmCoord2D operator-(TmCoord2D a, TmCoord2D b) {
        return {a.x - b.x, a.y - b.y};
    }
    /// Each component divided, rounded toward zero.
    friend constexpr TmCoord2D operator/(TmCoord2D a, std::int32_t d) { return {a.x / d, a.y / d}; }
    friend bool operator==(const TmCoord2D&, const TmCoord2D&) = default;
};
