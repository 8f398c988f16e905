#pragma once

#include <pybind11/pybind11.h>

// The families of the module imgui, one file each, in the order the module
// body defines them: later families name the types of earlier ones.
namespace Tumbra::Bindings::ImGuiModule {

/// ImVec2 and ImVec4.
void defineVectors(pybind11::module_& module);
/// ImGuiIO as a view of the current context's, GetIO, and its flags.
void defineIo(pybind11::module_& module);
/// Mouse and key queries: buttons, drags, the cursor shape, key presses.
void defineInputQueries(pybind11::module_& module);
/// ImGuiStyle as a view, GetStyle, the style variable and colour stacks.
void defineStyle(pybind11::module_& module);
/// Colour conversions and the style's colours as packed values.
void defineColors(pybind11::module_& module);
/// ImFont, the current font and the sizes of text in it.
void defineFonts(pybind11::module_& module);
/// ImDrawList with its primitives and contents, and the lists of a frame.
void defineDrawList(pybind11::module_& module);
/// Windows, child windows, the main viewport and the metrics window.
void defineWindows(pybind11::module_& module);
/// Popups and tooltips.
void definePopups(pybind11::module_& module);
/// The cursor, spacing, item widths, clip rectangles, ids and text sizes.
void defineLayout(pybind11::module_& module);
/// Queries of the last item and of any item; focus and overlap.
void defineItems(pybind11::module_& module);
/// Text, buttons, check boxes, selectables and images.
void defineBasicWidgets(pybind11::module_& module);
/// Sliders, drags, text and number inputs, colour editors.
void defineInputWidgets(pybind11::module_& module);

}  // namespace Tumbra::Bindings::ImGuiModule
