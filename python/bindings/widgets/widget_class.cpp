#include "core/shared/rect2d.h"
#include "python/bindings/casters.h"
#include "python/bindings/widgets/py_widget.h"
#include "python/bindings/widgets/widget_classes.h"

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

using UI::TmWidget;

namespace {

void defineHooks(WidgetClass& widget) {
    widget.def("onActivated", &TmWidget::onActivated)
        .def("onDeactivated", &TmWidget::onDeactivated)
        .def("onHovered", &TmWidget::onHovered)
        .def("onEntered", &TmWidget::onEntered)
        .def("onExited", &TmWidget::onExited)
        .def("onClicked", &TmWidget::onClicked)
        .def("onDoubleClicked", &TmWidget::onDoubleClicked)
        .def("onResized", &TmWidget::onResized)
        .def("onMoved", &TmWidget::onMoved)
        .def("onGeometryChanged", [](TmWidget& self, const TmRect2D& rect) {
            self.onGeometryChanged(
                ImRect(rect.topLeft.x, rect.topLeft.y, rect.bottomRight.x, rect.bottomRight.y));
        });
}

void defineQueries(WidgetClass& widget) {
    widget.def("isActive", &TmWidget::isActive)
        .def("isActivated", &TmWidget::isActivated)
        .def("isDeactivated", &TmWidget::isDeactivated)
        .def("isDeactivatedAfterEdit", &TmWidget::isDeactivatedAfterEdit)
        .def("isHovered", &TmWidget::isHovered)
        .def("isClicked", &TmWidget::isClicked, py::arg("button") = 0)
        .def("isDoubleClicked", &TmWidget::isDoubleClicked, py::arg("button") = 0)
        .def(
            "isDragging",
            [](const TmWidget& self, int button, float threshold) {
                ImGuiModule::requireContext();
                return self.isDragging(button, threshold);
            },
            py::arg("button") = 0, py::arg("threshold") = -1.0f);
}

}  // namespace

WidgetClass defineWidgetClass(py::module_& m) {
    WidgetClass widget(m, "Widget");
    // A Python subclass gets the routed variant (PyTmWidget), Widget itself
    // the plain one. getLayout, isVisible and isHidden are the Node's.
    widget.def(py::init<Yoga::Node*>(), parentArg(), "Constructor")
        .def("draw", framedDraw<TmWidget, void>(&TmWidget::draw))
        .def("show", &TmWidget::show)
        .def("hide", &TmWidget::hide);
    defineHooks(widget);
    defineQueries(widget);
    return widget;
}

}  // namespace Tumbra::Bindings::widgets
