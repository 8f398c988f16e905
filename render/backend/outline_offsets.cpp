#include "render/backend/outline_offsets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Tumbra::Renderer3D::Backend {

namespace {

using Offset = std::pair<int, int>;

/// The ring of thickness t, counter-clockwise from +x.
std::vector<Offset> ring(int t) {
    std::vector<Offset> offsets;
    for (int y = -t - 1; y <= t + 1; ++y)
        for (int x = -t - 1; x <= t + 1; ++x)
            if (std::lround(std::hypot(x, y)) == t) offsets.emplace_back(x, y);
    const auto angle = [](const Offset& o) {
        const double a = std::atan2(o.second, o.first);
        return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
    };
    std::sort(offsets.begin(), offsets.end(),
              [&](const Offset& a, const Offset& b) { return angle(a) < angle(b); });
    return offsets;
}

const std::array<std::vector<Offset>, kMaxOutlineThickness>& rings() {
    static const auto table = [] {
        std::array<std::vector<Offset>, kMaxOutlineThickness> all;
        for (int t = 1; t <= kMaxOutlineThickness; ++t) all[t - 1] = ring(t);
        return all;
    }();
    return table;
}

}  // namespace

int getOutlineOffsetsCount(int t) {
    return static_cast<int>(rings()[std::clamp(t, 1, kMaxOutlineThickness) - 1].size());
}

const std::vector<std::int8_t>& getPackedOutlineOffsetData() {
    static const std::vector<std::int8_t> packed = [] {
        std::vector<std::int8_t> texels(2 * kOutlineOffsetTableSize * kOutlineOffsetTableSize, 0);
        for (int column = 0; column < kMaxOutlineThickness; ++column) {
            const std::vector<Offset>& offsets = rings()[column];
            for (std::size_t row = 0; row < offsets.size(); ++row) {
                const std::size_t texel = row * kOutlineOffsetTableSize + column;
                texels[2 * texel] = static_cast<std::int8_t>(offsets[row].first);
                texels[2 * texel + 1] = static_cast<std::int8_t>(offsets[row].second);
            }
        }
        return texels;
    }();
    return packed;
}

}  // namespace Tumbra::Renderer3D::Backend
