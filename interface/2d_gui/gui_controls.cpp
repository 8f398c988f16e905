#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "interface/2d_gui/gui.h"
#include "interface/2d_gui/gui_state.h"
#include "render/util2d/px.h"

namespace Tumbra::Gui {

namespace {

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

ImVec4 grey(float value) {
    return ImVec4(value, value, value, 1.0f);
}

ImVec4 toggleTrack(bool hovered, bool on) {
    const ImGuiStyle& style = ImGui::GetStyle();
    if (hovered) return on ? style.Colors[ImGuiCol_SliderGrabActive] : grey(0.04f);
    return on ? style.Colors[ImGuiCol_SliderGrab] : grey(0.025f);
}

/// An open arc around the centre, stroked and cleared.
void strokeArc(ImDrawList* draw, ImVec2 centre, float radius, float from, float to, ImU32 colour,
               float thickness) {
    draw->PathClear();
    draw->PathArcTo(centre, radius, from, to);
    draw->PathStroke(colour, 0, thickness);
    draw->PathClear();
}

/// The knob's value moved by a drag step: right and up increase.
void dragKnob(float* value, float min, float max, float width) {
    GuiState& state = guiState();
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const ImVec2 last = state.lastPos.value_or(mouse);
    const float dx = mouse.x - last.x;
    const float dy = mouse.y - last.y;
    float moved = *value + (max - min) * ((dx - dy) / width) * 0.1f;
    moved = std::max(moved, min);
    *value = std::min(moved, max);
    state.lastPos = mouse;
}

/// The value's text, at most three characters, in white on the centre.
void knobText(ImDrawList* draw, float* value, ImVec2 centre) {
    std::string text = to_string_with_precision(value, 1);
    if (text.size() > 3) text.resize(3);
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    draw->AddText(ImVec2(centre.x - size.x / 2.0f, centre.y - size.y / 2.0f), IM_COL32_WHITE,
                  text.c_str());
}

}  // namespace

bool ToggleButton(const char* label, bool* value) {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const float h = Util2D::px(14);
    const float w = 1.55f * h;
    ImGui::InvisibleButton(label, ImVec2(w, h));
    const bool clicked = ImGui::IsItemClicked(0);
    // The state after the caller applies this frame's click.
    const bool on = *value != clicked;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImU32 track = ImGui::ColorConvertFloat4ToU32(toggleTrack(ImGui::IsItemHovered(), on));
    draw->AddRectFilled(p, ImVec2(p.x + w, p.y + h), track, h / 2.0f);
    const float t = on ? 1.0f : 0.0f;
    draw->AddCircleFilled(ImVec2(p.x + h / 2.0f + t * (w - h), p.y + h / 2.0f), h / 2.0f - 1.5f,
                          IM_COL32_WHITE);
    return clicked;
}

bool Knob(const char* label, float* value, float min, float max, ImColor colour) {
    GuiState& state = guiState();
    if (!state.lastPos) state.lastPos = ImGui::GetIO().MousePos;
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const ImVec2 size(Util2D::px(35), Util2D::px(35));
    const ImVec2 centre(p.x + size.x / 2.0f, p.y + size.y / 2.0f);
    const float radius = size.x / 2.0f - Util2D::px(4);
    const float thickness = Util2D::px(4.0f);
    // Drawn at a fiftieth's resolution.
    const float q = std::trunc(*value * 50.0f) / 50.0f;
    const float angle = (q - min) * kFullTurn / (max - min);

    ImGui::InvisibleButton(label, size);
    const float background = ImGui::IsItemFocused()   ? 20.0f
                             : ImGui::IsItemHovered() ? 15.0f
                                                      : 10.0f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    strokeArc(draw, centre, radius, 0.0f, kFullTurn,
              ImGui::ColorConvertFloat4ToU32(grey(background / 255.0f)), thickness);
    if (q > 0.0f) {
        // From the bottom (screen y grows downward), a full ring from 99 %.
        const bool full = !(angle < 0.99f * kFullTurn);
        strokeArc(draw, centre, radius, full ? 0.0f : kHalfPi, full ? kFullTurn : kHalfPi + angle,
                  colour, thickness);
    }
    if (ImGui::IsItemClicked()) state.lastPos = ImGui::GetIO().MousePos;
    if (ImGui::IsItemActive()) {
        dragKnob(value, min, max, size.x);
        knobText(draw, value, centre);
    }
    return true;
}

bool KnobIcon(Icon::Coord icon, const char* label, float* value, float min, float max,
              ImColor colour) {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ImVec2(p.x + Util2D::px(7), p.y + Util2D::px(7)));
    Image(icon, 0.5f);
    ImGui::SetCursorScreenPos(p);
    Knob(label, value, min, max, colour);
    return true;
}

std::string to_string_with_precision(float* value, int precision) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(precision);
    out << *value;
    return out.str();
}

}  // namespace Tumbra::Gui
