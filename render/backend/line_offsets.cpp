#include "render/backend/line_offsets.h"

#include <algorithm>
#include <cmath>

namespace Tumbra::Renderer3D::Backend {

namespace {

/// The t x t square of offsets around the line, from -(t - 1) / 2 on (one
/// more pixel on the positive side for an even t), less its corners outside
/// the disc of diameter t about the square's centre.
std::vector<std::array<int, 2>> disc(int t) {
    const int low = -(t - 1) / 2;
    const double centre = low + (t - 1) / 2.0;
    const double radius = t / 2.0;
    std::vector<std::array<int, 2>> offsets;
    for (int y = low; y < low + t; ++y)
        for (int x = low; x < low + t; ++x)
            if (std::hypot(x - centre, y - centre) <= radius + 1e-9) offsets.push_back({x, y});
    return offsets;
}

}  // namespace

const std::vector<std::array<int, 2>>& lineOffsets(int thickness) {
    static const auto table = [] {
        std::vector<std::vector<std::array<int, 2>>> all;
        for (int t = 1; t <= kMaxLineThickness; ++t) all.push_back(disc(t));
        return all;
    }();
    return table[static_cast<std::size_t>(std::clamp(thickness, 1, kMaxLineThickness) - 1)];
}

int wholePixelThickness(float pixels) {
    const float rounded = std::round(pixels);
    return rounded >= 1.0f ? static_cast<int>(std::min(rounded, float(kMaxLineThickness))) : 1;
}

}  // namespace Tumbra::Renderer3D::Backend
