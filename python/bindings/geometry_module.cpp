#include "python/bindings/geometry_module.h"

#include "geometry/capsule.h"
#include "geometry/cube.h"
#include "geometry/human.h"
#include "geometry/mesh_values.h"
#include "geometry/sphere.h"
#include "python/bindings/casters.h"

// Each function builds a new Mesh. The counts of the solid meshes are
// unsigned: a negative one does not convert (TypeError); those of sphere and
// arc are signed, and the generators refuse a negative one (ValueError).

namespace Tumbra::Bindings::geometry {

namespace py = pybind11;

void init(py::module_& root) {
    py::module_ m =
        root.def_submodule("geometry", "Geometry to use with e.g. marker['inputGeometry']");
    m.def(
        "Cube", [] { return Geometry::toMesh(Geometry::Cube3DSolid()); }, "A unit-length cube");
    m.def(
        "Human", [] { return Geometry::toMesh(Geometry::Human()); },
        "A vanilla human, 180 cm tall");
    m.def(
        "Sphere",
        [](unsigned rings, unsigned segments) {
            return Geometry::toMesh(Geometry::Sphere3DSolid(rings, segments));
        },
        py::arg("rings") = 32u, py::arg("segments") = 32u);
    m.def(
        "Capsule",
        [](unsigned hemisphereRings, unsigned cylinderRings, unsigned segments, double halfHeight) {
            return Geometry::toMesh(
                Geometry::Capsule3DSolid(hemisphereRings, cylinderRings, segments, halfHeight));
        },
        py::arg("hemisphereRings") = 16u, py::arg("cylinderRings") = 1u, py::arg("segments") = 16u,
        py::arg("halfHeight") = 1.0);
}

void extend(py::module_& root) {
    py::module_ m = root.def_submodule("geometry", "Geometry module");
    m.def("cube", &Geometry::cubeMesh, "");
    m.def("sphere", &Geometry::sphereMesh, py::arg("rings") = 32, py::arg("segments") = 32, "");
    m.def("arc", &Geometry::arcLineStripMesh, py::arg("angle"), py::arg("segments") = 20, "");
}

}  // namespace Tumbra::Bindings::geometry
