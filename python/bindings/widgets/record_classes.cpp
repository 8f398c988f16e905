#include "python/bindings/casters.h"
#include "python/bindings/widgets/picker_record.h"
#include "python/bindings/widgets/widget_classes.h"
#include "widgets/toolkit/note.h"
#include "widgets/toolkit/outliner_item.h"
#include "widgets/toolkit/slider_enum.h"
#include "widgets/toolkit/slider_integer.h"
#include "widgets/toolkit/slider_scalar.h"
#include "widgets/toolkit/slider_scalar3.h"

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

namespace {

/// A slider's or picker's record: the fields in storage order, read-only.
template <typename Record>
void defineValueRecord(py::module_& m, const char* name) {
    py::class_<Record>(m, name)
        .def_readonly("value", &Record::value)
        .def_readonly("clickValue", &Record::clickValue)
        .def_readonly("edited", &Record::edited)
        .def_readonly("editing", &Record::editing);
}

void defineOutlinerRecord(py::module_& m) {
    using Record = UI::OutlinerItem::ReturnValue;
    py::class_<Record>(m, "OutlinerItemRv")
        .def_readonly("dragged", &Record::dragged)
        .def_readonly("hovered", &Record::hovered)
        .def_readonly("select", &Record::select)
        .def_readonly("toggleLevel", &Record::toggleLevel)
        .def_readonly("toggleVisibility", &Record::toggleVisibility);
}

void defineNotePressState(py::module_& m) {
    using State = UI::Note::PressState;
    py::class_<State>(m, "NotePressState")
        .def(py::init<>(), "Constructor")
        .def_readonly("isHovered", &State::isHovered)
        .def_readonly("isActivated", &State::isActivated)
        .def_readonly("isDeactivated", &State::isDeactivated);
}

}  // namespace

void defineRecords(py::module_& m) {
    defineValueRecord<UI::SliderScalar::ReturnValue>(m, "SliderScalar2Rv");
    defineValueRecord<UI::SliderEnum::ReturnValue>(m, "SliderEnumRv");
    defineValueRecord<UI::SliderInteger::ReturnValue>(m, "SliderIntegerRv");
    defineValueRecord<UI::SliderScalar3::ReturnValue>(m, "SliderScalar3Rv");
    defineOutlinerRecord(m);
    defineValueRecord<ColorPickerRv>(m, "ColorPickerRv");
    defineValueRecord<UI::ColorPickerPopup::ReturnValue>(m, "ColorPickerPopupRv");
    defineNotePressState(m);
}

}  // namespace Tumbra::Bindings::widgets
