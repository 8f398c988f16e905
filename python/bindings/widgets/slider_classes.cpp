#include <optional>
#include <string>
#include <vector>

#include "python/bindings/casters.h"
#include "python/bindings/widgets/widget_classes.h"
#include "widgets/toolkit/slider_boolean.h"
#include "widgets/toolkit/slider_enum.h"
#include "widgets/toolkit/slider_integer.h"
#include "widgets/toolkit/slider_scalar.h"
#include "widgets/toolkit/slider_scalar3.h"

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

using Math::Vector3d;

namespace {

/// A numeric slider's constructor, limits, draw and last values.
template <typename Slider, typename Value>
py::class_<Slider, UI::TmWidget> defineNumeric(py::module_& m, const char* name, const char* fmt) {
    py::class_<Slider, UI::TmWidget> slider(m, name);
    slider
        .def(py::init<Yoga::Node*, const std::string&, std::optional<Value>, std::optional<Value>,
                      const std::string&>(),
             parentArg(), py::arg("label"), py::arg("minVal") = py::none(),
             py::arg("maxVal") = py::none(), py::arg("fmt") = fmt, "Constructor")
        .def("draw",
             framedDraw<Slider, typename Slider::ReturnValue, Value, bool, bool>(
                 [](Slider& self, Value value, bool editable, bool animated) {
                     return self.draw(value, editable, animated);
                 }),
             py::arg("value"), py::arg("editable") = true, py::arg("animated") = false)
        .def("value", &Slider::value)
        .def("clickValue", &Slider::clickValue);
    return slider;
}

void defineBoolean(py::module_& m) {
    py::class_<UI::SliderBoolean, UI::TmWidget>(m, "SliderBoolean")
        .def(py::init<Yoga::Node*, const std::string&>(), parentArg(), py::arg("label"),
             "Constructor")
        .def("draw",
             framedDraw<UI::SliderBoolean, bool, bool, bool>(
                 [](UI::SliderBoolean& self, bool value, bool editable) {
                     return self.draw(value, editable);
                 }),
             py::arg("value"), py::arg("editable") = true);
}

void defineScalar3(py::module_& m) {
    py::class_<UI::SliderScalar3, UI::TmWidget>(m, "SliderScalar3")
        .def(py::init<Yoga::Node*, const std::string&, std::optional<Vector3d>,
                      std::optional<Vector3d>, const std::string&>(),
             parentArg(), py::arg("label"), py::arg("minVal") = py::none(),
             py::arg("maxVal") = py::none(), py::arg("fmt") = "{:.2f}", "Constructor")
        .def("draw",
             framedDraw<UI::SliderScalar3, UI::SliderScalar3::ReturnValue, Vector3d, bool>(
                 [](UI::SliderScalar3& self, Vector3d value, bool editable) {
                     return self.draw(value, editable);
                 }),
             py::arg("value"), py::arg("editable") = true);
}

void defineEnumSlider(py::module_& m) {
    py::class_<UI::SliderEnum, UI::TmWidget>(m, "SliderEnum")
        .def(py::init<Yoga::Node*, const std::string&, const std::vector<short>&,
                      const std::vector<std::string>&>(),
             parentArg(), py::arg("label"), py::arg("indices"), py::arg("fields"), "Constructor")
        .def("draw",
             framedDraw<UI::SliderEnum, UI::SliderEnum::ReturnValue, short, bool>(
                 [](UI::SliderEnum& self, short value, bool editable) {
                     return self.draw(value, editable);
                 }),
             py::arg("value"), py::arg("editable") = true);
}

}  // namespace

void defineSliders(py::module_& m) {
    defineBoolean(m);
    defineNumeric<UI::SliderScalar, double>(m, "SliderScalar", "{:.2f}")
        .def("updateFmt", &UI::SliderScalar::updateFmt, py::arg("fmt"));
    defineEnumSlider(m);
    defineNumeric<UI::SliderInteger, int>(m, "SliderInteger", "{}");
    defineScalar3(m);
}

}  // namespace Tumbra::Bindings::widgets
