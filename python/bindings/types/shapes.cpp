#include "python/bindings/casters.h"
#include "python/bindings/types/value_classes.h"
#include "python/bindings/types/value_helpers.h"

// Euler, CameraTarget, BoundingBox and Mesh. Fields holding vectors or
// containers are views of the owner's field; assigning one copies the value in.

namespace Tumbra::Bindings::types {

namespace {

namespace py = pybind11;

double& angle(TmEulerRotation& e, std::size_t i) {
    return values::indexedField<double, 3>({&e.x, &e.y, &e.z}, i);
}

void defineEuler(py::class_<TmEulerRotation>& cls) {
    // The constructor from numbers rounds each through single precision.
    cls.def(py::init<const TmEulerRotation&>(), "Constructor")
        .def(py::init([](float x, float y, float z) {
                 return TmEulerRotation{x, y, z};
             }),
             "Constructor")
        .def_readwrite("x", &TmEulerRotation::x, "X component")
        .def_readwrite("y", &TmEulerRotation::y, "Y component")
        .def_readwrite("z", &TmEulerRotation::z, "Z component")
        .def(
            "__repr__",
            [](const TmEulerRotation& e) { return values::numberList(6, e.x, e.y, e.z); },
            "Object representation")
        .def(
            "__setitem__", [](TmEulerRotation& e, std::size_t i, double v) { angle(e, i) = v; },
            "Set a value at given index")
        .def(
            "__getitem__", [](TmEulerRotation e, std::size_t i) { return angle(e, i); },
            "Value at given index");
}

void defineCameraTarget(py::class_<TmCameraTarget>& cls) {
    cls.def_readwrite("speed", &TmCameraTarget::speed)
        .def_readwrite("distance", &TmCameraTarget::distance)
        .def_readwrite("epsilon", &TmCameraTarget::epsilon)
        .def_readwrite("position", &TmCameraTarget::position)
        .def_readwrite("easeFactor", &TmCameraTarget::easeFactor)
        .def_readwrite("pitch", &TmCameraTarget::pitch)
        .def_readwrite("yaw", &TmCameraTarget::yaw)
        .def_readwrite("roll", &TmCameraTarget::roll);
}

void defineBoundingBox(py::class_<TmBoundingBox>& cls) {
    cls.def(py::init<>(), "Constructor")
        .def_readwrite("minPos", &TmBoundingBox::minPos)
        .def_readwrite("maxPos", &TmBoundingBox::maxPos)
        .def(
            "__eq__", [](const TmBoundingBox& a, const TmBoundingBox& b) { return a == b; },
            py::is_operator(), "Equality comparison")
        .def(
            "__ne__", [](const TmBoundingBox& a, const TmBoundingBox& b) { return !(a == b); },
            py::is_operator(), "Non-equality comparison");
}

void defineMesh(py::class_<TmMesh>& cls) {
    using Math::Matrix4d;
    cls.def(py::init<>(), "Constructor")
        .def_readwrite("vertices", &TmMesh::vertices)
        .def_readwrite("indices", &TmMesh::indices)
        .def_readwrite("vertexChunks", &TmMesh::vertexChunks)
        .def_readwrite("hard", &TmMesh::hard)
        .def_readwrite("convexIndices", &TmMesh::convexIndices)
        .def_readwrite("convexPolyVerts", &TmMesh::convexPolyVerts)
        .def_readwrite("convexPlanes", &TmMesh::convexPlanes)
        .def(
            "__add__", [](const TmMesh& a, const TmMesh& b) { return a + b; }, py::is_operator(),
            "Add a mesh")
        .def("__imul__",
             values::inPlace<TmMesh, Matrix4d>([](TmMesh& mesh, const Matrix4d& m) { mesh *= m; }),
             py::is_operator(), "Transform with a matrix and assign")
        .def(
            "__mul__", [](const TmMesh& mesh, const Matrix4d& m) { return mesh * m; },
            py::is_operator(), "Transform with a matrix");
}

}  // namespace

void defineShapes(ValueClasses& classes) {
    defineEuler(classes.euler);
    defineCameraTarget(classes.cameraTarget);
    defineBoundingBox(classes.boundingBox);
    defineMesh(classes.mesh);
}

}  // namespace Tumbra::Bindings::types
