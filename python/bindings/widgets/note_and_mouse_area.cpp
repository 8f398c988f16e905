#include "core/context/registry.h"
#include "python/bindings/casters.h"
#include "python/bindings/widgets/widget_classes.h"
#include "scene/properties/property_block.h"
#include "widgets/toolkit/mouse_area.h"
#include "widgets/toolkit/note.h"

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

namespace {

void defineNote(py::module_& m) {
    py::module_ note = m.def_submodule("Note");
    note.def(
        "draw",
        [](ecs::entity entity, const TmRect2D& bbox, int row, ImVec2 pan, ImVec2 zoom) {
            ImGuiModule::requireFrame();
            // The toolkit reads the note's properties unchecked.
            if (!TmRegistry.valid(entity) || !TmRegistry.all_of<TmPropertyBlock>(entity))
                throw py::value_error("Not a note: the entity has no properties");
            return UI::Note::draw(entity, bbox, row, pan, zoom);
        },
        py::arg("note"), py::arg("bbox"), py::arg("row"), py::arg("pan"), py::arg("zoom"));
}

/// A query of the last interaction item, which reads the current window.
template <typename R, typename... Args>
auto lastItem(R (UI::MouseArea::*query)(Args...) const) {
    return [query](const UI::MouseArea& self, Args... args) {
        ImGuiModule::requireFrame();
        return (self.*query)(args...);
    };
}

void defineMouseArea(py::module_& m) {
    using UI::MouseArea;
    py::class_<MouseArea>(m, "MouseArea")
        .def(py::init([](Yoga::Node* node) {
                 ImGuiModule::requireFrame();
                 return std::make_unique<MouseArea>(node);
             }),
             py::arg("node").none(false), "Constructor")
        .def("isHovered", lastItem(&MouseArea::isHovered), py::arg("flags") = 0)
        .def("isActive", lastItem(&MouseArea::isActive))
        .def("isActivated", lastItem(&MouseArea::isActivated))
        .def("isDeactivated", lastItem(&MouseArea::isDeactivated))
        .def("isClicked", lastItem(&MouseArea::isClicked), py::arg("button") = 0);
}

}  // namespace

void defineNoteAndMouseArea(py::module_& m) {
    defineNote(m);
    defineMouseArea(m);
}

}  // namespace Tumbra::Bindings::widgets
