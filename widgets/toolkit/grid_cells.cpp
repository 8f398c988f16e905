#include "widgets/toolkit/grid_cells.h"

#include <array>
#include <cmath>
#include <utility>

namespace UI::GridCells {

namespace {

constexpr float kEpsilon = 0.01f;

/// A cell index along one axis: truncated, one step lower left of or above
/// the origin.
std::int32_t index(float pixels, float step, int k) {
    const auto truncated = std::int32_t(std::trunc(pixels / (float(k) * step))) * k;
    return pixels < 0.0f ? truncated - k : truncated;
}

}  // namespace

int interval(float visibleColumns) {
    constexpr std::array<std::pair<float, int>, 6> kSteps = {
        {{100.0f, 1}, {200.0f, 2}, {300.0f, 3}, {500.0f, 5}, {2000.0f, 10}, {10000.0f, 100}}};
    for (const auto& [below, k] : kSteps)
        if (visibleColumns < below) return k;
    return 1000;
}

TmCoord2D cellAt(ImVec2 local, ImVec2 pan, ImVec2 zoom, int k) {
    return {index(local.x - pan.x, zoom.x, k), index(local.y - pan.y, zoom.y, 1)};
}

TmRect2Di normalised(TmCoord2D start, TmCoord2D end, int k) {
    TmRect2Di range;
    range.topLeft = start;
    range.bottomRight = end;
    if (start.x >= end.x) {
        range.topLeft.x = end.x - k;
        range.bottomRight.x = start.x + k;
    }
    if (start.y >= end.y) {
        range.topLeft.y = end.y - 1;
        range.bottomRight.y = start.y + 1;
    }
    return range;
}

ImVec2 panAbout(ImVec2 pivot, ImVec2 pan, ImVec2 from, ImVec2 to) {
    return {pivot.x - to.x / from.x * (pivot.x - pan.x),
            pivot.y - to.y / from.y * (pivot.y - pan.y)};
}

float approach(float value, float goal, float a) {
    return std::abs(goal - value) > kEpsilon ? value + (goal - value) * a : goal;
}

bool differs(ImVec2 a, ImVec2 b) {
    return std::abs(a.x - b.x) >= kEpsilon || std::abs(a.y - b.y) >= kEpsilon;
}

}  // namespace UI::GridCells
