#include <string>

#include "python/bindings/casters.h"
#include "python/bindings/widgets/picker_record.h"
#include "python/bindings/widgets/widget_classes.h"
#include "widgets/toolkit/color_picker.h"
#include "widgets/toolkit/outliner_item.h"

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

using UI::TmWidget;

namespace {

void defineOutlinerItem(py::module_& m) {
    using UI::OutlinerItem;
    py::class_<OutlinerItem, TmWidget>(m, "OutlinerItem")
        .def(py::init<Yoga::Node*, int>(), parentArg(), py::arg("level"), "Constructor")
        .def("draw",
             framedDraw<OutlinerItem, OutlinerItem::ReturnValue, ecs::entity, bool>(
                 [](OutlinerItem& self, ecs::entity entity, bool isOpen) {
                     return self.draw(entity, isOpen);
                 }),
             py::arg("entity"), py::arg("isOpen") = false, "Draw this widget");
}

void defineColorPickers(py::module_& m) {
    using UI::ColorPicker;
    using UI::ColorPickerButton;
    using UI::ColorPickerPopup;
    py::class_<ColorPickerButton, TmWidget>(m, "ColorPickerButton")
        .def(py::init<Yoga::Node*>(), parentArg(), "Constructor")
        .def("draw",
             framedDraw<ColorPickerButton, bool, TmColor>(
                 [](ColorPickerButton& self, TmColor value) { return self.draw(value); }),
             py::arg("value"));
    py::class_<ColorPicker, TmWidget>(m, "ColorPicker")
        .def(py::init<Yoga::Node*, const std::string&>(), parentArg(), py::arg("label"),
             "Constructor")
        .def("draw",
             framedDraw<ColorPicker, ColorPickerRv, TmColor>(
                 [](ColorPicker& self, TmColor value) { return ColorPickerRv{self.draw(value)}; }),
             py::arg("value"));
    py::class_<ColorPickerPopup, TmWidget>(m, "ColorPickerPopup")
        .def(py::init<Yoga::Node*, const std::string&, float, float, float>(), parentArg(),
             py::arg("popupID"), py::arg("width"), py::arg("height"), py::arg("padding"),
             "Constructor")
        .def("draw",
             framedDraw<ColorPickerPopup, ColorPickerPopup::ReturnValue, TmColor>(
                 [](ColorPickerPopup& self, TmColor color) { return self.draw(color); }),
             py::arg("color"));
}

}  // namespace

void defineEditors(py::module_& m) {
    defineOutlinerItem(m);
    defineColorPickers(m);
}

}  // namespace Tumbra::Bindings::widgets
