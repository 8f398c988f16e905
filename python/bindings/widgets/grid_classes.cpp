#include "python/bindings/casters.h"
#include "python/bindings/widgets/widget_classes.h"
#include "widgets/toolkit/grid.h"
#include "widgets/toolkit/timeline.h"

// Only this file converts the colour roles.
TUMBRA_ENUM_CASTER(UI::GridColor)
TUMBRA_ENUM_CASTER(UI::TimelineColor)

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

using UI::Grid;
using UI::Timeline;

namespace {

// Members stay on their classes: both have a kVerticalLine.
constexpr EnumOptions kScoped{.exported = false};

void defineColorRoles(py::module_& m) {
    using G = UI::GridColor;
    defineEnum<G>(m, "GridColor",
                  {{"kRow", G::kRow},
                   {"kRowDark", G::kRowDark},
                   {"kHorizontalLine", G::kHorizontalLine},
                   {"kVerticalLine", G::kVerticalLine},
                   {"kVerticalLineDark", G::kVerticalLineDark}},
                  kScoped);
    using T = UI::TimelineColor;
    defineEnum<T>(m, "TimelineColor",
                  {{"kText", T::kText},
                   {"kFill", T::kFill},
                   {"kCurrentFrame", T::kCurrentFrame},
                   {"kHoveredFrame", T::kHoveredFrame},
                   {"kBackground", T::kBackground},
                   {"kVerticalLine", T::kVerticalLine}},
                  kScoped);
}

void defineGridView(py::class_<Grid, UI::TmWidget>& grid) {
    grid.def("setPan", &Grid::setPan)
        .def("setZoom", py::overload_cast<ImVec2, ImVec2>(&Grid::setZoom))
        .def("setPanMin", &Grid::setPanMin)
        .def("setPanMax", &Grid::setPanMax)
        .def("setZoomMax", &Grid::setZoomMax)
        .def("setZoomMin", &Grid::setZoomMin)
        .def("setZoomSensitivity", &Grid::setZoomSensitivity)
        .def("setColor", &Grid::setColor)
        .def("setSelectEnabled", &Grid::setSelectEnabled)
        .def("setMouseHandlingEnabled", &Grid::setMouseHandlingEnabled)
        .def("setUseInterval", &Grid::setUseInterval)
        .def("setDrawSelector", &Grid::setDrawSelector)
        .def("setDrawHovered", &Grid::setDrawHovered)
        .def("getPan", &Grid::getPan)
        .def("getPanMax", &Grid::getPanMax)
        .def("getPanMin", &Grid::getPanMin)
        .def("getZoom", &Grid::getZoom)
        .def("getZoomTarget", &Grid::getZoomTarget)
        .def("getZoomMax", &Grid::getZoomMax)
        .def("getZoomMin", &Grid::getZoomMin)
        .def("getZoomSensitivity", &Grid::getZoomSensitivity)
        .def("getColor", &Grid::getColor);
}

void defineGridSelection(py::class_<Grid, UI::TmWidget>& grid) {
    grid.def("getSelectionRectangle", &Grid::getSelectionRectangle)
        .def("getSelectionCoordinates", &Grid::getSelectionCoordinates)
        .def("setSelectionRectangle", &Grid::setSelectionRectangle)
        .def("isSelecting", &Grid::isSelecting, py::arg("button") = 0)
        .def("isSelected", &Grid::isSelected)
        .def("fromPixels", &Grid::fromPixels)
        .def("toPixels", &Grid::toPixels)
        .def("geometryChanged", &Grid::geometryChanged);
}

void defineGrid(py::module_& m) {
    py::class_<Grid, UI::TmWidget> grid(m, "Grid");
    grid.def(py::init<Yoga::Node*>(), parentArg(), py::pos_only(), "Constructor")
        .def("draw", framedDraw<Grid, void>(&Grid::draw));
    defineGridView(grid);
    defineGridSelection(grid);
}

void defineTimeline(py::module_& m) {
    py::class_<Timeline, UI::TmWidget>(m, "Timeline")
        .def(py::init<Yoga::Node*>(), parentArg(), py::pos_only(), "Constructor")
        .def("draw", framedDraw<Timeline, void>(&Timeline::draw))
        .def("setPan", &Timeline::setPan)
        .def("setZoom", &Timeline::setZoom)
        .def("getPan", &Timeline::getPan)
        .def("getZoom", &Timeline::getZoom)
        .def("getColor", &Timeline::getColor)
        .def("getHoveredFrame", &Timeline::getHoveredFrame)
        .def("setPlaybackRange", &Timeline::setPlaybackRange)
        .def("setSelectionRange", &Timeline::setSelectionRange)
        .def("setCurrentFrame", &Timeline::setCurrentFrame)
        .def("setColor", &Timeline::setColor);
}

}  // namespace

void defineGridAndTimeline(py::module_& m) {
    defineGrid(m);
    defineTimeline(m);
    defineColorRoles(m);
}

}  // namespace Tumbra::Bindings::widgets
