#pragma once

#include <imgui.h>

#include <string>

#include "core/export.h"
#include "render/util2d/texture_atlas.h"

// Immediate-mode widgets drawn with Dear ImGui into the current window: a
// toggle switch, rotary knobs, labelled drag and slider rows, a styled popup,
// label rows with icons, toggle-coloured buttons and two bottom-centred hint
// windows. Sizes go through Util2D::px; icons are cells of the 2D renderer's
// atlases (Icon1x below scale 0.9, else Icon2x), drawn at cellSize x px(1) /
// 1.5. A widget that shows a switched-on state pushes the three "on" button
// colours while it is on. Host thread only, inside a Dear ImGui frame with a
// current window; the icon widgets need the running 2D renderer.
namespace Tumbra::Gui {

/// A switch: true on the frame it is clicked, already drawn in the state the
/// click gives; the caller flips the value.
TM_API bool ToggleButton(const char* label, bool* value);
/// A knob of px(35) square turned by dragging (right and up increase);
/// writes the value, kept in [min, max], while dragged; true.
TM_API bool Knob(const char* label, float* value, float min, float max, ImColor colour);
/// A knob with the icon at half scale inside it; true.
TM_API bool KnobIcon(Icon::Coord icon, const char* label, float* value, float min, float max,
                     ImColor colour);
/// The value in fixed notation with that many decimals.
TM_API std::string to_string_with_precision(float* value, int precision);

/// Labelled rows: the label ends right-aligned at px(90), the widget fills
/// up to px(230); the label is the widget's ID. An empty label (DragInt only)
/// gives no label column and a width of px(width), px(230) when 0.
TM_API bool DragInt(const char* label, int* v, float speed, int min, int max, float width,
                    const char* format, ImGuiSliderFlags flags);
TM_API bool DragFloat(const char* label, float* v, float speed, float min, float max,
                      const char* format, ImGuiSliderFlags flags);
TM_API bool DragFloat(const char* label, float* v, double speed, double min, double max,
                      const char* format, ImGuiSliderFlags flags);
/// A drag whose speed and range are multiples of the value it had when the
/// mouse was last pressed (stored per label address).
TM_API bool DragFloatRatio(const char* label, float* v, double speed, double min, double max,
                           const char* format, ImGuiSliderFlags flags);
TM_API bool SliderInt(const char* label, int* v, int min, int max, const char* format,
                      ImGuiSliderFlags flags);
TM_API bool SliderFloat(const char* label, float* v, float min, float max, const char* format,
                        ImGuiSliderFlags flags);

/// A styled window without title bar, resizing, moving, scrollbar, collapse
/// or saved settings; EndPopup whatever BeginPopup returned.
TM_API bool BeginPopup(const char* name);
TM_API void EndPopup();

/// A dark child window one icon row high, |width| short of the full width.
TM_API bool BeginLabelRow(const char* name, float width, float scale);
TM_API void EndLabelRow();
/// A text in a box of that size (x <= 0: as wide as the text plus padding,
/// exactly 0: the available width when that is wider).
TM_API void Label(const char* text, ImVec2 size, float scale);
TM_API void ImageWithLabel(Icon::Coord icon, const char* text, ImVec2 size, float scale);
/// A button with icon and text; with a toggle, coloured while it is on and
/// flipped on click. True on the frame it is clicked.
TM_API bool ImageButtonWithLabel(Icon::Coord icon, const char* text, ImVec2 size, float scale,
                                 bool* toggle);

/// Buttons coloured while the value is on; the value flips on click.
TM_API bool CheckButton(const char* label, bool* value, ImVec2 size);
TM_API bool CheckButton(Icon::Coord icon, bool* value, const char* label, float scale);
/// An icon button with the label as ID; a given toggle colours it and flips.
TM_API bool ImageButton(Icon::Coord icon, const char* label, bool* toggle, float scale);
/// An icon button coloured when on.
TM_API void CheckImage(Icon::Coord icon, bool on, const char* label, float scale);
/// The icon, moved by the frame padding.
TM_API void Image(Icon::Coord icon, float scale);
/// The icon under a selectable of its size.
TM_API void Image2(Icon::Coord icon, float scale);

/// Bottom-centred hints: "Press " and the manipulator's text (both fixed at
/// the first call), and "Interactive Mode".
TM_API void PressT();
TM_API void InteractiveMode();

}  // namespace Tumbra::Gui
