#include "python/bindings/widgets/py_widget.h"

#include "core/shared/rect2d.h"
#include "python/bindings/casters.h"

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

namespace {

/// Calls the Python override `name` of `widget` with `args`, if there is one.
template <typename... Args>
void route(const UI::TmWidget* widget, const char* name, Args&&... args) {
    py::gil_scoped_acquire gil;
    if (py::function override = py::get_override(widget, name))
        override(std::forward<Args>(args)...);
}

}  // namespace

void PyTmWidget::onClicked(int button) {
    route(this, "onClicked", button);
}
void PyTmWidget::onDoubleClicked(int button) {
    route(this, "onDoubleClicked", button);
}
void PyTmWidget::onEntered() {
    route(this, "onEntered");
}
void PyTmWidget::onExited() {
    route(this, "onExited");
}
void PyTmWidget::onHovered() {
    route(this, "onHovered");
}
void PyTmWidget::onActivated() {
    route(this, "onActivated");
}
void PyTmWidget::onDeactivated() {
    route(this, "onDeactivated");
}
void PyTmWidget::onResized(ImVec2 size) {
    route(this, "onResized", size);
}
void PyTmWidget::onMoved(ImVec2 topLeft) {
    route(this, "onMoved", topLeft);
}
void PyTmWidget::onGeometryChanged(ImRect rect) {
    route(this, "onGeometryChanged", TmRect2D({rect.Min.x, rect.Min.y}, {rect.Max.x, rect.Max.y}));
}

}  // namespace Tumbra::Bindings::widgets
