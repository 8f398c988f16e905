#include "python/bindings/casters.h"
#include "python/bindings/widgets/widget_classes.h"
#include "widgets/graph_view/graph.h"

namespace Tumbra::Bindings::widgets {

namespace py = pybind11;

void defineGraph(py::module_& m) {
    using UI::Graph;
    py::class_<Graph, UI::TmWidget>(m, "Graph")
        .def(py::init<Yoga::Node*, TmGraphType>(), parentArg(), py::arg("type"), py::pos_only(),
             "Constructor")
        .def("draw", framedDraw<Graph, void>(&Graph::draw))
        .def("showExternalEdges", &Graph::showExternalEdges, py::arg("visible") = true)
        .def("showClusters", &Graph::showClusters, py::arg("visible") = true)
        .def("showInternalEdges", &Graph::showInternalEdges, py::arg("visible") = true)
        .def("showVertices", &Graph::showVertices, py::arg("visible") = true);
}

}  // namespace Tumbra::Bindings::widgets
