#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <string>

// The look the sliders share: the colour table (interactive and not), the
// label cut, and the text placement.
namespace UI::SliderStyle {

inline constexpr ImU32 kGrip = 0xff3c74c2;
inline constexpr ImU32 kAnimated = 0xff0000ff;
inline constexpr ImU32 kBorder = 0xff000000;
inline constexpr ImU32 kInertText = 0xff999999;

/// A slider takes input when editable and Alt is not held.
bool interactive(bool editable);

ImU32 background(bool interactive, bool hovered);
ImU32 bar(bool interactive, bool active, bool hovered);
/// The interface's text colour when interactive.
ImU32 text(bool interactive);

/// The label up to its first "#", all of it without one.
std::string displayLabel(const std::string& label);

/// The text's top-left for a text at x, centred vertically in the rect.
ImVec2 centredAt(const ImRect& rect, float x, const std::string& text);

/// Background and border with rounding 1 around what `inside` draws.
template <typename Inside>
void frame(ImDrawList* list, const ImRect& rect, ImU32 background, Inside inside) {
    list->AddRectFilled(rect.Min, rect.Max, background, 1.0f);
    inside();
    list->AddRect(rect.Min, rect.Max, kBorder, 1.0f, 0, 1.0f);
}

}  // namespace UI::SliderStyle
