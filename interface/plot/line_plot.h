#pragma once

#include <imgui.h>

#include <span>

// A small line plot drawn on the current window's draw list: a frame, the
// plot area, one polyline per series and a legend of their names. No ticks,
// no interaction. Host thread only, inside a window.
namespace Tumbra::Plot2D {

/// One series: interleaved (x, y) points and the name the legend shows.
struct LineSeries {
    const char* name;
    std::span<const ImVec2> points;
};

/// The ranges the plot area shows.
struct PlotLimits {
    float xMin = 0.0f, xMax = 1.0f;
    float yMin = 0.0f, yMax = 1.0f;
};

/// Keeps the y range of the plot `id` in the current window from the first
/// time it is shown: stores the given range then, and puts the stored one
/// into `limits` at every later call.
void keepYLimitsOnce(const char* id, PlotLimits& limits);

/// The colour of the series at `index`, in the order the series are given.
ImU32 seriesColor(int index);

/// Lays out an item of `size` under `id` and draws the plot into it; false,
/// drawing nothing, when the item is clipped away. Series are drawn in
/// order, each in seriesColor of its place, clipped to the plot area.
bool linePlot(const char* id, const ImVec2& size, const PlotLimits& limits,
              std::span<const LineSeries> series);

}  // namespace Tumbra::Plot2D
