#include "interface/plot/line_plot.h"

#include <imgui_internal.h>

#include <cmath>

#include "interface/imgui_impl_tumbra/vector_operators.h"
#include "render/util2d/px.h"

namespace Tumbra::Plot2D {

namespace {

/// The automatic series colours, in order.
constexpr ImU32 kSeriesColors[] = {IM_COL32(76, 114, 176, 255), IM_COL32(221, 132, 82, 255),
                                   IM_COL32(85, 168, 104, 255), IM_COL32(196, 78, 82, 255)};

/// A range of zero width widened by half a unit either way.
void widen(float& low, float& high) {
    if (!(high > low)) {
        low -= 0.5f;
        high = low + 1.0f;
    }
}

/// From plot coordinates to the pixels of the plot area.
struct Mapping {
    ImRect area;
    PlotLimits limits;

    ImVec2 operator()(const ImVec2& p) const {
        const float u = (p.x - limits.xMin) / (limits.xMax - limits.xMin);
        const float v = (p.y - limits.yMin) / (limits.yMax - limits.yMin);
        return ImVec2(area.Min.x + u * area.GetWidth(), area.Max.y - v * area.GetHeight());
    }
};

void drawSeries(ImDrawList& list, const Mapping& map, const LineSeries& series, ImU32 color) {
    ImVector<ImVec2> pixels;
    pixels.reserve(int(series.points.size()));
    for (const ImVec2& point : series.points) pixels.push_back(map(point));
    if (pixels.Size >= 2) list.AddPolyline(pixels.Data, pixels.Size, color, 0, Util2D::px(1));
}

/// The names with a swatch of their colour, down the area's top-left corner.
void drawLegend(ImDrawList& list, const ImRect& area, std::span<const LineSeries> series) {
    const float pad = Util2D::px(5);
    const float line = ImGui::GetTextLineHeight();
    ImVec2 at = area.Min + pad;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const ImU32 color = seriesColor(int(i));
        list.AddRectFilled(at + ImVec2(0, line * 0.25f), at + ImVec2(line * 0.5f, line * 0.75f),
                           color);
        list.AddText(at + ImVec2(line * 0.5f + pad, 0), ImGui::GetColorU32(ImGuiCol_Text),
                     series[i].name);
        at.y += line;
    }
}

}  // namespace

ImU32 seriesColor(int index) {
    constexpr int count = int(sizeof kSeriesColors / sizeof kSeriesColors[0]);
    return kSeriesColors[index % count];
}

void keepYLimitsOnce(const char* id, PlotLimits& limits) {
    ImGuiStorage* storage = ImGui::GetStateStorage();
    ImGui::PushID(id);
    const ImGuiID low = ImGui::GetID("yMin");
    const ImGuiID high = ImGui::GetID("yMax");
    ImGui::PopID();
    if (std::isnan(storage->GetFloat(low, NAN))) {
        storage->SetFloat(low, limits.yMin);
        storage->SetFloat(high, limits.yMax);
    }
    limits.yMin = storage->GetFloat(low);
    limits.yMax = storage->GetFloat(high);
}

bool linePlot(const char* id, const ImVec2& size, const PlotLimits& limits,
              std::span<const LineSeries> series) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const ImRect frame(window->DC.CursorPos, window->DC.CursorPos + size);
    ImGui::ItemSize(frame);
    if (!ImGui::ItemAdd(frame, window->GetID(id))) return false;
    const ImGuiStyle& style = ImGui::GetStyle();
    ImDrawList& list = *window->DrawList;
    list.AddRectFilled(frame.Min, frame.Max, ImGui::GetColorU32(ImGuiCol_FrameBg),
                       style.FrameRounding);
    const float pad = Util2D::px(10);
    const ImRect area(frame.Min + pad, frame.Max - pad);
    list.AddRect(area.Min, area.Max, ImGui::GetColorU32(ImGuiCol_Border));
    Mapping map{area, limits};
    widen(map.limits.xMin, map.limits.xMax);
    widen(map.limits.yMin, map.limits.yMax);
    list.PushClipRect(area.Min, area.Max, true);
    for (std::size_t i = 0; i < series.size(); ++i)
        drawSeries(list, map, series[i], seriesColor(int(i)));
    drawLegend(list, area, series);
    list.PopClipRect();
    return true;
}

}  // namespace Tumbra::Plot2D
