#include "python/bindings/widgets/widgets_module.h"

#include "python/bindings/widgets/widget_classes.h"

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

void init(py::module_& root) {
    py::module_ m = root.def_submodule("widgets", "");
    defineWidgetClass(m);
    defineSliders(m);
    defineDisplays(m);
    defineEditors(m);
    defineGridAndTimeline(m);
    defineGraph(m);
    defineRecords(m);
    defineNoteAndMouseArea(m);
}

}  // namespace Tumbra::Bindings::widgets
