#include "core/math/rotation.h"
#include "python/bindings/casters.h"
#include "python/bindings/types/value_classes.h"
#include "python/bindings/types/value_helpers.h"

// Quaternion: the engine's double quaternion, vector part (x, y, z) and
// scalar part w.

namespace Tumbra::Bindings::types {

namespace {

namespace py = pybind11;
using Math::Quaterniond;
using Math::Vector3d;
using values::inPlace;

Quaterniond make(const Vector3d& v, double w) {
    return Math::quaternion(v.x, v.y, v.z, w);
}

Vector3d vectorPart(const Quaterniond& q) {
    return {q.x, q.y, q.z};
}

double dot(const Quaterniond& q) {
    return q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
}

bool isNormalized(const Quaterniond& q) {
    return values::isNormalizedSquared(dot(q));
}

std::string text(const Quaterniond& q) {
    return values::numberList(3, q.x, q.y, q.z, q.w);
}

std::string vectorText(const Vector3d& v) {
    return values::numberList(6, v.x, v.y, v.z);
}

/// q itself; ValueError "<q> is not normalized" unless it has unit length.
const Quaterniond& normalizedOrRaise(const Quaterniond& q) {
    values::requireNormalized(isNormalized(q), "", text(q));
    return q;
}

Quaterniond conjugated(const Quaterniond& q) {
    return Math::quaternion(-q.x, -q.y, -q.z, q.w);
}

/// v rotated by the unit quaternion, without inverting it.
Vector3d transformNormalized(const Quaterniond& q, const Vector3d& v) {
    const Vector3d u = vectorPart(q);
    const Vector3d t = 2.0 * glm::cross(u, v);
    return v + q.w * t + glm::cross(u, t);
}

Quaterniond rotation(double angle, const Vector3d& axis) {
    values::requireNormalized(values::isNormalizedSquared(glm::dot(axis, axis)), "axis ",
                              vectorText(axis));
    return make(axis * std::sin(angle / 2.0), std::cos(angle / 2.0));
}

/// The shortest rotation between two unit vectors (not tested).
Quaterniond rotationBetween(const Vector3d& from, const Vector3d& to) {
    const double c = glm::dot(from, to);
    if (c > 1.0 - 1e-14) return Quaterniond(1.0, 0.0, 0.0, 0.0);
    if (c < -1.0 + 1e-14) {
        Vector3d axis = glm::cross(Vector3d(1.0, 0.0, 0.0), from);
        if (glm::dot(axis, axis) < 1e-14) axis = glm::cross(Vector3d(0.0, 1.0, 0.0), from);
        return make(glm::normalize(axis), 0.0);
    }
    const double s = std::sqrt(2.0 * (1.0 + c));
    return make(glm::cross(from, to) / s, s / 2.0);
}

Quaterniond reflection(const Vector3d& normal) {
    values::requireNormalized(values::isNormalizedSquared(glm::dot(normal, normal)), "normal ",
                              vectorText(normal));
    return make(normal, 0.0);
}

bool fuzzyEqual(const Quaterniond& a, const Quaterniond& b) {
    return values::fuzzyEqual(a.x, b.x) && values::fuzzyEqual(a.y, b.y) &&
           values::fuzzyEqual(a.z, b.z) && values::fuzzyEqual(a.w, b.w);
}

void defineConstruction(py::class_<Quaterniond>& cls) {
    cls.def_static("rotation", &rotation, py::arg("angle"), py::arg("normalized_axis"),
                   "Rotation quaternion")
        .def_static("rotationBetween", &rotationBetween, py::arg("normalised_from"),
                    py::arg("normalized_to"), "Rotation quaternion")
        .def_static("reflection", &reflection, py::arg("normal"), "Reflection quaternion")
        .def_static(
            "zeroInit", [] { return Quaterniond(0.0, 0.0, 0.0, 0.0); },
            "Construct a zero-initialized quaternion")
        .def_static(
            "identityInit", [] { return Quaterniond(1.0, 0.0, 0.0, 0.0); },
            "Construct an identity quaternion")
        .def(
            "copy", [](const Quaterniond& q) { return q; }, "Return copy of self")
        .def(py::init([] { return Quaterniond(1.0, 0.0, 0.0, 0.0); }), "Default constructor")
        .def(py::init(&make), "Construct from a vector and a scalar")
        .def(py::init([](const Vector3d& v) { return make(v, 0.0); }), "Construct from a vector")
        .def("__repr__", &text, "Object representation")
        .def("__eq__", &fuzzyEqual, py::is_operator(), "Equality comparison")
        .def(
            "__ne__", [](const Quaterniond& a, const Quaterniond& b) { return !fuzzyEqual(a, b); },
            py::is_operator(), "Non-equality comparison");
}

void defineArithmetic(py::class_<Quaterniond>& cls) {
    using Q = Quaterniond;
    cls.def(
           "__neg__", [](const Q& q) { return -q; }, py::is_operator(), "Negated quaternion")
        .def("__iadd__", inPlace<Q, Q>([](Q& a, const Q& b) { a += b; }), py::is_operator(),
             "Add and assign a quaternion")
        .def(
            "__add__", [](const Q& a, const Q& b) { return a + b; }, py::is_operator(),
            "Add a quaternion")
        .def("__isub__", inPlace<Q, Q>([](Q& a, const Q& b) { a -= b; }), py::is_operator(),
             "Subtract and assign a quaternion")
        .def(
            "__sub__", [](const Q& a, const Q& b) { return a - b; }, py::is_operator(),
            "Subtract a quaternion")
        .def("__imul__", inPlace<Q, double>([](Q& a, double s) { a *= s; }), py::is_operator(),
             "Multiply with a scalar and assign")
        .def(
            "__mul__", [](const Q& a, double s) { return a * s; }, py::is_operator(),
            "Multiply with a scalar")
        .def("__itruediv__", inPlace<Q, double>([](Q& a, double s) { a /= s; }), py::is_operator(),
             "Divide with a scalar and assign")
        .def(
            "__truediv__", [](const Q& a, double s) { return a / s; }, py::is_operator(),
            "Divide with a scalar")
        .def(
            "__mul__", [](const Q& a, const Q& b) { return a * b; }, py::is_operator(),
            "Multiply with a quaternion")
        .def(
            "__rmul__", [](const Q& a, double s) { return s * a; }, py::is_operator(),
            "Multiply a scalar with a quaternion")
        .def(
            "__rtruediv__",
            [](const Q& q, double s) {
                return Math::quaternion(s / q.x, s / q.y, s / q.z, s / q.w);
            },
            py::is_operator(), "Divide a quaternion with a scalar and invert");
}

void defineRotation(py::class_<Quaterniond>& cls) {
    using Q = Quaterniond;
    cls.def("is_normalized", &isNormalized, "Whether the quaternion is normalized")
        .def(
            "angle", [](const Q& q) { return 2.0 * std::acos(normalizedOrRaise(q).w); },
            "Rotation angle of a unit quaternion")
        .def(
            "axis",
            [](const Q& q) {
                return vectorPart(normalizedOrRaise(q)) / std::sqrt(1.0 - q.w * q.w);
            },
            "Rotation axis of a unit quaternion")
        .def("transformVector",
             [](const Q& q, const Vector3d& v) { return Math::transformVector(q, v); })
        .def("transformVectorNormalized", &transformNormalized)
        .def(
            "dot", [](const Q& q) { return dot(q); }, "Dot product of the quaternion")
        .def(
            "length", [](const Q& q) { return std::sqrt(dot(q)); }, "Quaternion length")
        .def(
            "normalized", [](const Q& q) { return q / std::sqrt(dot(q)); },
            "Normalized quaternion (of unit length)")
        .def("conjugated", &conjugated, "Conjugated quaternion")
        .def(
            "inverted", [](const Q& q) { return conjugated(q) / dot(q); }, "Inverted quaternion")
        .def(
            "inverted_normalized", [](const Q& q) { return conjugated(normalizedOrRaise(q)); },
            "Inverted normalized quaternion")
        .def(
            "transform_vector",
            [](const Q& q, const Vector3d& v) { return Math::transformVector(q, v); },
            py::arg("vector"), "Rotate a vector with a quaternion")
        .def(
            "transform_vector_normalized",
            [](const Q& q, const Vector3d& v) {
                return transformNormalized(normalizedOrRaise(q), v);
            },
            py::arg("vector"), "Rotate a vector with a normalized quaternion")
        .def(
            "reflect_vector",
            [](const Q& q, const Vector3d& v) { return vectorPart(q * make(v, 0.0) * q); },
            py::arg("vector"), "Reflect a vector with a reflection quaternion")
        .def(
            "__mul__", [](const Q& q, const Vector3d& v) { return Math::transformVector(q, v); },
            py::is_operator(), "Multiply a point")
        .def_property(
            "vector", &vectorPart,
            [](Q& q, const Vector3d& v) {
                q.x = v.x;
                q.y = v.y;
                q.z = v.z;
            },
            "Vector part")
        .def_property(
            "scalar", [](const Q& q) { return q.w; }, [](Q& q, double w) { q.w = w; },
            "Scalar part");
}

}  // namespace

void defineQuaternion(ValueClasses& classes) {
    defineConstruction(classes.quaternion);
    defineArithmetic(classes.quaternion);
    defineRotation(classes.quaternion);
}

}  // namespace Tumbra::Bindings::types
