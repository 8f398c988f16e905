#include "python/bindings/casters.h"
#include "python/bindings/types/value_classes.h"
#include "python/bindings/types/value_helpers.h"

// Color (the engine's TmColor) and ColorHsv. Neither defines equality: two
// colours are equal only when they are the same object.

namespace Tumbra::Bindings::types {

namespace {

namespace py = pybind11;

/// Red, green and blue by index 0 to 2; alpha has no index.
float& channel(TmColor& color, std::size_t i) {
    return values::indexedField<float, 3>({&color.r, &color.g, &color.b}, i);
}

void defineColor(py::class_<TmColor>& cls) {
    cls.def(py::init<float, float, float>(), "Constructor")
        .def(py::init<float, float, float, float>(), "Constructor")
        .def(
            "__mul__", [](const TmColor& color, float s) { return color * s; }, py::is_operator(),
            "Multiply the brightness")
        .def(
            "__repr__", [](const TmColor& c) { return values::numberList(6, c.r, c.g, c.b, c.a); },
            "Color representation")
        .def_readwrite("r", &TmColor::r, "R component")
        .def_readwrite("g", &TmColor::g, "G component")
        .def_readwrite("b", &TmColor::b, "B component")
        .def_readwrite("a", &TmColor::a, "A component")
        .def("toHex", &TmColor::toHex, "Packed 0xAABBGGRR")
        .def_static("fromHex", &TmColor::fromHex, "Colour of a packed 0xAABBGGRR")
        .def("toHsv", &TmColor::toHsv, "Return the hue, saturation and value of this color")
        .def_static("fromHsv", &TmColor::fromHsv, "Return color from hue, saturation and value")
        .def_static(
            "fromHsv",
            [](float hue, float saturation, float value) {
                return TmColor::fromHsv({hue, saturation, value});
            },
            "Return color from hue, saturation and value")
        .def(
            "__setitem__",
            [](TmColor& color, std::size_t i, float value) { channel(color, i) = value; },
            "Set a value at given index")
        .def(
            "__getitem__", [](TmColor color, std::size_t i) { return channel(color, i); },
            "Value at given index");
}

void defineColorHsv(py::class_<TmColorHsv>& cls) {
    cls.def(py::init<float, float, float>(), "Construct from values")
        .def_readwrite("hue", &TmColorHsv::hue, "Hue component")
        .def_readwrite("saturation", &TmColorHsv::saturation, "Saturation component")
        .def_readwrite("value", &TmColorHsv::value, "Value component");
}

}  // namespace

void defineColors(ValueClasses& classes) {
    defineColor(classes.color);
    defineColorHsv(classes.colorHsv);
}

}  // namespace Tumbra::Bindings::types
