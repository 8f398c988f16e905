#include "python/bindings/render/immediate_module.h"

#include <cstdint>

#include "python/bindings/casters.h"
#include "render/backend/immediate/immediate.h"

// Every function takes positional arguments only. Colours cross packed: red
// in the lowest byte, then green and blue, alpha in the highest.

namespace Tumbra::Bindings::render::immediate {

namespace py = pybind11;

namespace {

namespace Immediate = Renderer3D::Immediate;

void defineState(py::module_& m) {
    m.def("setMatrix", &Immediate::setMatrix);
    m.def("setColor", py::overload_cast<std::uint32_t>(&Immediate::setColor), "");
    m.def("setLineThickness", &Immediate::setLineThickness);
    m.def("setLayer", &Immediate::setLayer);
    m.def("getMatrix", []() { return Math::Matrix4d(Immediate::getMatrix()); });
    m.def("getColor", &Immediate::getColor);
    m.def("getLineThickness", &Immediate::getLineThickness);
    m.def("getLayer", &Immediate::getLayer);
}

void definePrimitives(py::module_& m) {
    m.def("Box", &Immediate::Box);
    m.def("BoxFilled", &Immediate::BoxFilled);
    m.def("BoxOutline", &Immediate::BoxOutline);
    m.def("BoxShaded", &Immediate::BoxShaded);
    m.def("Line", &Immediate::Line);
    m.def("Lines", &Immediate::Lines);
    m.def("Sphere", &Immediate::Sphere);
    m.def("SphereFilled", &Immediate::SphereFilled);
    m.def("SphereShaded", &Immediate::SphereShaded);
    m.def("SphereOutline", &Immediate::SphereOutline);
    m.def("Circle", &Immediate::Circle);
    m.def("CircleFilled", &Immediate::CircleFilled);
    m.def("CapsuleFilled", &Immediate::CapsuleFilled);
}

}  // namespace

void init(py::module_& render) {
    py::module_ m = render.def_submodule("immediate", "Immediate 3d rendering module");
    defineState(m);
    definePrimitives(m);
}

}  // namespace Tumbra::Bindings::render::immediate
