#include "python/bindings/math_module.h"

#include <imgui.h>

#include "core/math/math_functions.h"
#include "python/bindings/casters.h"

// Every function takes positional arguments only, except
// lineLineIntersection. The editing functions change the matrix or box they
// are given and return a new object holding a copy of it; all others leave
// their arguments alone. Overloads are tried in the order registered.

namespace Tumbra::Bindings::math {

namespace py = pybind11;

namespace {

using Math::Matrix4d;
using Math::Quaterniond;
using Math::Vector2d;
using Math::Vector3d;

/// Applies `Edit` to the object passed (in place) and returns a copy of the
/// result, a new Python object.
template <typename Target, typename Arg, Target& (*Edit)(Target&, const Arg&)>
Target edited(Target& target, const Arg& arg) {
    return Edit(target, arg);
}

/// x and y narrowed to single precision, rounding to nearest.
ImVec2 toImVec2(double x, double y) {
    return ImVec2(static_cast<float>(x), static_cast<float>(y));
}

/// The tuple (crossed on the segment, point, line parameter); the point stays
/// at the origin and the parameter 0 for a line parallel to the plane.
py::tuple linePlaneIntersection(const Vector3d& normal, const Vector3d& planePoint,
                                const Vector3d& lineStart, const Vector3d& lineEnd) {
    Vector3d point(0.0);
    double t = 0.0;
    const bool crossed =
        Math::linePlaneIntersection(normal, planePoint, lineStart, lineEnd, point, t);
    return py::make_tuple(crossed, point, t);
}

void defineConversions(py::module_& m) {
    m.def("toImVec2", [](const Vector2d& v) { return toImVec2(v.x, v.y); });
    m.def("toImVec2", [](const Vector3d& v) { return toImVec2(v.x, v.y); });
    m.def("toVector2", [](const ImVec2& v) { return Vector2d(v.x, v.y); });
    m.def("toVector3", [](const ImVec2& v) { return Vector3d(v.x, v.y, 0.0); });
    m.def("dot",
          [](const Vector3d& a, const Vector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; });
    m.def("fit", &Math::fit, "Fit x between new min and max");
    m.def("angle", &Math::angle, "Return angle in radians between two vectors");
    m.def("normalise", &Math::normalise, "Return normalised vector");
    m.def("degreesToRadians", py::overload_cast<double>(&Math::degreesToRadians),
          "Returns radians converted from input degrees.");
    m.def("radiansToDegrees", py::overload_cast<double>(&Math::radiansToDegrees),
          "Returns degrees converted from input radians.");
}

void defineMatrixEdits(py::module_& m) {
    constexpr const char* transformVector =
        "Returns a vector transformed by a matrix or quaternion or euler.";
    m.def("transformVector",
          py::overload_cast<const Matrix4d&, const Vector3d&>(&Math::transformVector),
          transformVector);
    m.def("transformVector",
          py::overload_cast<const Quaterniond&, const Vector3d&>(&Math::transformVector),
          transformVector);
    m.def("transformVector",
          py::overload_cast<const TmEulerRotation&, const Vector3d&>(&Math::transformVector),
          transformVector);
    m.def("descaleMatrix", &Math::descaleMatrix,
          "Returns a new matrix from input matrix but without scaling.");
    m.def("scaleFromMatrix", &Math::scaleFromMatrix,
          "Returns a scaling vector decomposed from input matrix.");
    m.def("setTranslation", &edited<Matrix4d, Vector3d, &Math::setTranslation>,
          "Set new translation to input matrix.");
    m.def("preTranslate", &edited<Matrix4d, Vector3d, &Math::preTranslate>,
          "Pre-multiply translation to input matrix.");
    m.def("postTranslate", &edited<Matrix4d, Vector3d, &Math::postTranslate>,
          "Post-multiply translation to input matrix.");
    m.def("setRotation", &edited<Matrix4d, Quaterniond, &Math::setRotation>,
          "Set new rotation to input matrix.");
    // Math::distance is also glm's template: the own forms are named by their type.
    using Distance3 = double (*)(const Vector3d&, const Vector3d&);
    using Distance2 = double (*)(const Vector2d&, const Vector2d&);
    m.def("distance", static_cast<Distance3>(&Math::distance));
    m.def("distance", static_cast<Distance2>(&Math::distance));
    m.def("reflect", py::overload_cast<const Quaterniond&, TmAxis>(&Math::reflect));
    m.def("reflect", py::overload_cast<const Matrix4d&, TmAxis>(&Math::reflect));
    m.def("preRotate", &edited<Matrix4d, Quaterniond, &Math::preRotate>);
    m.def("preRotate", &edited<Matrix4d, TmEulerRotation, &Math::preRotate>);
    m.def("postRotate", &edited<Matrix4d, Quaterniond, &Math::postRotate>);
    m.def("postRotate", &edited<Matrix4d, TmEulerRotation, &Math::postRotate>);
    m.def("preScale", &edited<Matrix4d, Vector3d, &Math::preScale>,
          "Pre-multiply scaling to input matrix.");
    m.def("postScale", &edited<Matrix4d, Vector3d, &Math::postScale>,
          "Post-multiply scaling to input matrix.");
    m.def("setScale", &edited<Matrix4d, Vector3d, &Math::setScale>,
          "Set new scale to input matrix.");
    m.def("transform", &edited<TmBoundingBox, Matrix4d, &Math::transform>,
          "Transform input bounding box.");
    m.def("centroid", &Math::centroid, "Returns the center point of input bounding box.");
    m.def("transformPoint", &Math::transformPoint,
          "Returns a new point that has been transformed by the given matrix.");
}

void defineRotations(py::module_& m) {
    constexpr const char* rotation = "Returns the rotation from a matrix, or between two vectors.";
    m.def("rotation", py::overload_cast<const Vector3d&, const Vector3d&>(&Math::rotation),
          rotation);
    m.def("rotation", py::overload_cast<const Matrix4d&>(&Math::rotation), rotation);
    m.def("rotationFast", &Math::rotationFast);
    m.def("toQuaternion", &Math::toQuaternion, "Convert euler rotation to quaternion.");
    constexpr const char* toEuler = "Convert matrix or quaternion to euler rotation.";
    m.def("toEulerRotation", py::overload_cast<const Matrix4d&>(&Math::toEulerRotation), toEuler);
    m.def("toEulerRotation", py::overload_cast<const Quaterniond&>(&Math::toEulerRotation),
          toEuler);
    m.def("toMatrix", py::overload_cast<const Quaterniond&>(&Math::toMatrix));
    m.def("toMatrix", py::overload_cast<const TmEulerRotation&>(&Math::toMatrix));
}

void defineQueries(py::module_& m) {
    m.def("toApplicationScale",
          py::overload_cast<const Vector3d&, double>(&Math::toApplicationScale));
    m.def("isEqual", py::overload_cast<const Vector3d&, const Vector3d&, double>(&Math::isEqual),
          "Comparing two vectors with tolerance.");
    m.def("anyLessThanZero", &Math::anyLessThanZero,
          "Returns true if any element in vector is less than zero.");
    m.def("contains", &Math::contains, "Returns true if given point is inside the bounding box.");
    m.def("xAxis", &Math::xAxis);
    m.def("yAxis", &Math::yAxis);
    m.def("zAxis", &Math::zAxis);
    m.def("invert", &Math::invert, "Returns an inverted matrix from input.");
    m.def("lookAt", &Math::lookAt,
          "Returns a matrix that is aiming in the given direction from a point.");
    m.def("toTranslation", &Math::translation, "Returns the translation part of given matrix.");
    m.def("linePlaneIntersection", &linePlaneIntersection);
    m.def("lineLineIntersection", &Math::lineLineIntersection, py::arg("a0"), py::arg("a1"),
          py::arg("b0"), py::arg("b1"), py::arg("epsilon") = 1e-6f,
          "Returns a closest intersection between two lines.");
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("math", "Math module");
    defineConversions(m);
    defineMatrixEdits(m);
    defineRotations(m);
    defineQueries(m);
}

}  // namespace Tumbra::Bindings::math
