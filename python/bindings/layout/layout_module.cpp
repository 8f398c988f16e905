#include "python/bindings/layout/layout_module.h"

#include "python/bindings/layout/borrowed_objects.h"
#include "python/bindings/layout/layout_enums.h"
#include "python/bindings/layout/node_class.h"
#include "widgets/layout_node/layout_node.h"

namespace Tumbra::Bindings::layout {

namespace py = pybind11;

namespace {

/// Closed intervals: rectangles that share an edge intersect.
bool intersect(const Yoga::Node& first, const Yoga::Node& second) {
    const ImVec2 a = first.getTopLeft(), b = first.getBottomRight();
    const ImVec2 c = second.getTopLeft(), d = second.getBottomRight();
    return a.x <= d.x && a.y <= d.y && c.x <= b.x && c.y <= b.y;
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("layout", "Layout module");
    defineEnums(m);
    defineNodeClass(m);
    watchBorrowedObjects(m);
    m.def("find", &Yoga::Node::find, py::arg("name"), py::return_value_policy::reference);
    m.def("intersect", &intersect, py::arg("first"), py::arg("second"),
          "Utility function to test whether two nodes intersect");
}

}  // namespace Tumbra::Bindings::layout
