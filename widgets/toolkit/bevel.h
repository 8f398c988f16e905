#pragma once

#include <imgui.h>
#include <imgui_internal.h>

// The raised look of the check button and the colour swatch: inner lines
// just inside the rectangle and faint gloss strips along its outside.
namespace UI::Bevel {

/// Lines of thickness 1 one pixel inside the top, left and bottom edges.
void innerLines(ImDrawList* list, const ImRect& rect, ImU32 top, ImU32 left, ImU32 bottom);

/// A strip below the right half of the bottom edge, fading in to the right.
void bottomGloss(ImDrawList* list, const ImRect& rect);

/// A strip beside the lower half of the right edge, fading in downward.
void rightGloss(ImDrawList* list, const ImRect& rect);

}  // namespace UI::Bevel
