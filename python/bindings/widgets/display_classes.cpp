#include <string>
#include <vector>

#include "python/bindings/casters.h"
#include "python/bindings/widgets/widget_classes.h"
#include "widgets/toolkit/buffer.h"
#include "widgets/toolkit/check_button.h"
#include "widgets/toolkit/icon_widget.h"
#include "widgets/toolkit/image.h"
#include "widgets/toolkit/rectangle.h"
#include "widgets/toolkit/text.h"

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

using UI::TmWidget;

namespace {

constexpr unsigned int kWhite = 0xFFFFFFFF;

/// Encoded image bytes: None is empty, bytes and bytearray are taken as they
/// are, any other sequence element by element as integers 0 to 255.
std::vector<unsigned char> imageBytes(const py::object& data) {
    if (data.is_none()) return {};
    if (PyBytes_Check(data.ptr()) || PyByteArray_Check(data.ptr())) {
        const std::string bytes = PyBytes_Check(data.ptr())
                                      ? std::string(data.cast<py::bytes>())
                                      : std::string(PyByteArray_AsString(data.ptr()),
                                                    std::size_t(PyByteArray_Size(data.ptr())));
        return {bytes.begin(), bytes.end()};
    }
    if (!PySequence_Check(data.ptr()) || PyUnicode_Check(data.ptr()))
        throw py::type_error("Image data must be bytes, a bytearray or a sequence of integers");
    std::vector<unsigned char> bytes;
    for (const py::handle item : data.cast<py::sequence>()) {
        if (!py::isinstance<py::int_>(item))
            throw py::type_error("Image data must hold integers 0 to 255");
        const int value = item.cast<int>();
        if (value < 0 || value > 255)
            throw py::value_error("Image data holds " + std::to_string(value) +
                                  ", not a byte (0 to 255)");
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}

void defineCheckButton(py::module_& m) {
    using UI::CheckButton;
    py::class_<CheckButton, TmWidget>(m, "CheckButton")
        .def(py::init<Yoga::Node*, int, int, unsigned int>(), parentArg(), py::arg("icon"),
             py::arg("size") = 24, py::arg("tint_color") = kWhite, "Constructor")
        .def("draw", framedDraw<CheckButton, bool, bool>([](CheckButton& self, bool checked) {
                 return self.draw(checked);
             }),
             py::arg("checked") = false)
        .def("setIcon", &CheckButton::setIcon, py::arg("icon"))
        .def("setLabel", &CheckButton::setLabel, py::arg("label"));
}

void defineShapes(py::module_& m) {
    py::class_<UI::Rectangle, TmWidget>(m, "Rectangle")
        .def(py::init<Yoga::Node*>(), parentArg(), "Constructor")
        .def("draw", framedDraw<UI::Rectangle, void>(&UI::Rectangle::draw))
        .def("setOverrideFillColor", &UI::Rectangle::setOverrideFillColor)
        .def("setOverrideStrokeColor", &UI::Rectangle::setOverrideStrokeColor);
    py::class_<UI::Buffer, TmWidget>(m, "Buffer")
        .def(py::init<Yoga::Node*>(), parentArg(), "Constructor")
        .def("draw",
             framedDraw<UI::Buffer, void, int, ecs::entity>(
                 [](UI::Buffer& self, int type, ecs::entity scene) { self.draw(type, scene); }),
             py::arg("type"), py::arg("scene"));
}

void defineText(py::module_& m) {
    py::class_<UI::Text, TmWidget>(m, "Text")
        .def(py::init<Yoga::Node*, const std::string&, unsigned int>(), parentArg(),
             py::arg("text"), py::arg("color") = kWhite, "Constructor")
        .def("draw", framedDraw<UI::Text, void>(&UI::Text::draw))
        .def("setText", &UI::Text::setText, py::arg("text"))
        .def("setColor", &UI::Text::setColor, py::arg("color"));
    py::class_<UI::IconWidget, TmWidget>(m, "Icon")
        .def(py::init<Yoga::Node*, int, double, unsigned int>(), parentArg(), py::arg("icon"),
             py::arg("size") = 24.0, py::arg("tint") = kWhite, "Constructor")
        .def("draw", framedDraw<UI::IconWidget, void>(&UI::IconWidget::draw));
}

void defineImages(py::module_& m) {
    using UI::Image;
    py::class_<Image, TmWidget>(m, "Image")
        .def(py::init([](Yoga::Node* parent, const py::object& data) {
                 return std::make_unique<Image>(parent, imageBytes(data));
             }),
             parentArg(), py::arg("data") = py::none(), "Constructor")
        .def("draw", framedDraw<Image, void>(&Image::draw))
        .def(
            "replace", [](Image& self, const py::object& data) { self.replace(imageBytes(data)); },
            py::arg("data"))
        .def(
            "flipVertical", [](Image& self) { self.flipVertical = !self.flipVertical; },
            "Flip image vertically")
        .def(
            "flipHorizontal", [](Image& self) { self.flipHorizontal = !self.flipHorizontal; },
            "Flip image horizontally");
    py::class_<UI::ImageBase64, Image>(m, "ImageBase64")
        .def(py::init<Yoga::Node*, const std::string&>(), parentArg(), py::arg("data") = "",
             "Constructor")
        .def("replace", &UI::ImageBase64::replace, py::arg("data"));
}

}  // namespace

void defineDisplays(py::module_& m) {
    defineCheckButton(m);
    defineShapes(m);
    defineText(m);
    defineImages(m);
}

}  // namespace Tumbra::Bindings::widgets
