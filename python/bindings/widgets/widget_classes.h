#pragma once

#include <pybind11/pybind11.h>

#include <functional>
#include <utility>

#include "python/bindings/imgui/guards.h"
#include "python/bindings/widgets/py_widget.h"

// The classes of tumbrac.widgets, defined in groups on the submodule.
namespace Tumbra::Bindings::widgets {

/// The Python class of the widget base, for the ready-made ones to derive from.
using WidgetClass = pybind11::class_<UI::TmWidget, PyTmWidget, Yoga::Node>;

/// Widget, its hooks and its interaction queries.
WidgetClass defineWidgetClass(pybind11::module_& m);
/// The slider classes.
void defineSliders(pybind11::module_& m);
/// CheckButton, Rectangle, Buffer, Text, Icon, Image and ImageBase64.
void defineDisplays(pybind11::module_& m);
/// OutlinerItem and the colour pickers.
void defineEditors(pybind11::module_& m);
/// Grid and Timeline with their colour-role enumerations.
void defineGridAndTimeline(pybind11::module_& m);
/// Graph, the view of the scene or dependency graph.
void defineGraph(pybind11::module_& m);
/// The return records of the sliders, pickers and outliner rows, and NotePressState.
void defineRecords(pybind11::module_& m);
/// The submodule Note and the class MouseArea.
void defineNoteAndMouseArea(pybind11::module_& m);

/// The parent argument: a node, never None.
inline pybind11::arg parentArg() {
    return pybind11::arg("parent").none(false);
}

/// A draw of `W` taking `args`, refused outside a Dear ImGui frame (there is
/// no window to draw in).
template <typename W, typename R, typename... Args, typename F>
auto framedDraw(F&& draw) {
    return [draw = std::forward<F>(draw)](W& self, Args... args) -> R {
        ImGuiModule::requireFrame();
        return std::invoke(draw, self, args...);
    };
}

}  // namespace Tumbra::Bindings::widgets
