#pragma once

#include <imgui.h>

#include <string>
#include <utility>
#include <vector>

#include "core/export.h"
#include "core/shared/color.h"
#include "interface/2d_effects/effect_params.h"

// Small additions to Dear ImGui for the host, the exported TmUI* calls and
// the scripts: stand-ins for a text editor and a console, off-screen draw
// lists with image effects (interface/2d_effects/pending_draw_lists.h),
// transforms of a draw list's vertices, and widgets that draw into a given
// draw list. Host thread only, inside a Dear ImGui frame.
namespace ImGuiExt {

using effect = Tumbra::Renderer2D::effect;

/// Nothing; called as the 2D renderer starts.
TM_API void init();
/// Drops the queued draw lists and releases the effect GL objects; called as
/// the 2D renderer stops.
TM_API void destroy();

/// Stand-ins: no text editor and no console are built in. TextEditor and
/// ConsoleClear do nothing, TextEditorGetText is empty, Console is false.
TM_API void TextEditor();
TM_API std::string TextEditorGetText();
TM_API bool Console(int);
TM_API void ConsoleClear();

/// Tumbra::Plot2D::plot in the current window (interface/plot/plot2d.h).
TM_API void Plot2D();

/// A new draw list on the current context's shared draw-list data, reset for
/// a new frame, clipped to the full screen, with the font atlas's texture.
/// Hand it to SubmitDrawList before the frame ends, or destroy it
/// (IM_DELETE). Throws std::logic_error without a Dear ImGui context.
TM_API ImDrawList* CreateDrawList();
/// Queues the list with its effects: the list then belongs to the queue and
/// is destroyed when the frame's end consumes it. A null list is ignored.
TM_API void SubmitDrawList(ImDrawList* list, std::vector<effect> effects);
/// Draws the queued lists with their effects and consumes the queue; called
/// by the 2D frame's end.
TM_API void RenderPendingDrawLists();

/// Rewrite every vertex position of the list in place; nothing for null.
/// Translate adds the offset.
TM_API void Translate(ImDrawList* list, ImVec2 offset);
/// Turns about the pivot by angle (radians; y down, so positive turns
/// clockwise on screen).
TM_API void Rotate(ImDrawList* list, ImVec2 pivot, float angle);
/// Scales about the centre.
TM_API void Scale(ImDrawList* list, ImVec2 center, ImVec2 scale);
/// A turn about the vertical axis through the pivot seen at a perspective
/// depth (at least 0.001): f = p / (p + sin(angle) dx), x' = pivot.x +
/// f cos(angle) dx, y' = pivot.y + f dy. A vertex on the vanishing line
/// (p + sin(angle) dx = 0) stays where it is.
TM_API void PerspectiveYRotation(ImDrawList* list, ImVec2 pivot, float angle, float perspective);
/// The same about the horizontal axis through the pivot.
TM_API void PerspectiveXRotation(ImDrawList* list, ImVec2 pivot, float angle, float perspective);

/// Dear ImGui's text input with hint on a string, drawn into the given list
/// in place of the current window's own (restored afterwards, also when it
/// throws); whether the text was edited. Throws std::logic_error without a
/// current window.
TM_API bool InputTextWithHint(ImDrawList* list, const char* label, const char* hint,
                              std::string* text, int flags = 0,
                              ImGuiInputTextCallback callback = nullptr, void* userData = nullptr);
/// Dear ImGui's three-channel colour picker on the colour's red, green and
/// blue, drawn into the given list the same way: (changed, the colour with
/// its alpha as given).
TM_API std::pair<bool, TmColor> ColorPicker3(ImDrawList* list, const char* label, TmColor color,
                                             int flags = 0);

}  // namespace ImGuiExt
