#include <sstream>
#include <utility>

#include "core/logging/math_printers.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"
#include "python/bindings/casters.h"
#include "python/bindings/types/value_classes.h"
#include "python/bindings/types/value_helpers.h"

// Matrix: the engine's 4 by 4 double transform, column-major (column 3 is the
// translation), indexed by column or by a (column, row) pair.

namespace Tumbra::Bindings::types {

namespace {

namespace py = pybind11;
using Math::Matrix4d;
using Math::Vector3d;
using Math::Vector4d;
using values::inPlace;

constexpr double kEpsilon = 1e-14;

bool fuzzyEqual(const Matrix4d& a, const Matrix4d& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!values::fuzzyEqual(a[c][r], b[c][r])) return false;
    return true;
}

/// Every column of unit length and every pair of columns with a dot product
/// not above the tolerance.
bool isOrthogonal(const Matrix4d& m) {
    for (int i = 0; i < 4; ++i)
        if (!values::isNormalizedSquared(glm::dot(m[i], m[i]))) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (glm::dot(m[i], m[j]) > kEpsilon) return false;
    return true;
}

/// A column index below 4, else IndexError with an empty message.
int column(std::size_t i) {
    return static_cast<int>(values::checkedIndex(i, 4, ""));
}

double& element(Matrix4d& m, const std::pair<std::size_t, std::size_t>& at) {
    return m[column(at.first)][column(at.second)];
}

template <typename Operation>
Matrix4d elementwise(const Matrix4d& m, Operation operation) {
    Matrix4d result(0.0);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) result[c][r] = operation(m[c][r]);
    return result;
}

std::string text(const Matrix4d& m) {
    std::ostringstream stream;
    stream << m;
    return stream.str();
}

Matrix4d fromAngleAxis(double angle, const Vector3d& axis) {
    values::requireNormalized(values::isNormalizedSquared(glm::dot(axis, axis)), "axis ",
                              values::numberList(6, axis.x, axis.y, axis.z));
    return Math::toMatrix(Math::quaternion(axis.x * std::sin(angle / 2),
                                           axis.y * std::sin(angle / 2),
                                           axis.z * std::sin(angle / 2), std::cos(angle / 2)));
}

void defineConstruction(py::class_<Matrix4d>& cls) {
    cls.def_static(
           "zeroInit", [] { return Matrix4d(0.0); }, "Construct a zero-filled matrix")
        .def_static(
            "identityInit", [] { return Matrix4d(1.0); }, "Construct an identity matrix")
        .def_static("fromTranslation", &Math::translationMatrix)
        .def_static("fromScaling", &Math::scalingMatrix)
        .def_static("fromAngleAxis", &fromAngleAxis)
        .def(
            "copy", [](const Matrix4d& m) { return m; }, "Return copy of self")
        .def(py::init([] { return Matrix4d(1.0); }), "Default constructor")
        .def(py::init<const Matrix4d&>(), "Copy constructor");
}

void defineAccess(py::class_<Matrix4d>& cls) {
    cls.def("__eq__", &fuzzyEqual, py::is_operator(), "Equality comparison")
        .def(
            "__ne__", [](const Matrix4d& a, const Matrix4d& b) { return !fuzzyEqual(a, b); },
            py::is_operator(), "Non-equality comparison")
        .def(
            "__setitem__", [](Matrix4d& m, std::size_t i, const Vector4d& v) { m[column(i)] = v; },
            "Set a column at given position")
        .def(
            "__getitem__", [](const Matrix4d& m, std::size_t i) { return m[column(i)]; },
            "Column at given position")
        .def(
            "__setitem__",
            [](Matrix4d& m, const std::pair<std::size_t, std::size_t>& at, double value) {
                element(m, at) = value;
            },
            "Set a value at given col/row")
        .def(
            "__getitem__",
            [](Matrix4d m, const std::pair<std::size_t, std::size_t>& at) {
                return element(m, at);
            },
            "Value at given col/row")
        .def("__repr__", &text, "Object representation")
        .def("translation", &Math::translation, "Return translation of this matrix")
        .def(
            "rotation", [](const Matrix4d& m) { return Math::rotation(m); },
            "Return rotation quaternion of this matrix")
        .def(
            "scaling",
            [](const Matrix4d& m) {
                return Vector3d(glm::length(Vector3d(m[0])), glm::length(Vector3d(m[1])),
                                glm::length(Vector3d(m[2])));
            },
            "Return scale of this matrix")
        .def("isOrthogonal", &isOrthogonal, "Is this matrix orthogonal?")
        .def(
            "transposed", [](const Matrix4d& m) { return glm::transpose(m); }, "Transposed matrix")
        .def(
            "inverted", [](const Matrix4d& m) { return glm::inverse(m); }, "Inverted matrix");
}

void defineArithmetic(py::class_<Matrix4d>& cls) {
    cls.def(
           "__neg__", [](const Matrix4d& m) { return -m; }, py::is_operator(), "Negated matrix")
        .def("__iadd__",
             inPlace<Matrix4d, Matrix4d>([](Matrix4d& a, const Matrix4d& b) { a += b; }),
             py::is_operator(), "Add and assign a matrix")
        .def(
            "__add__", [](const Matrix4d& a, const Matrix4d& b) { return a + b; },
            py::is_operator(), "Add a matrix")
        .def("__isub__",
             inPlace<Matrix4d, Matrix4d>([](Matrix4d& a, const Matrix4d& b) { a -= b; }),
             py::is_operator(), "Subtract and assign a matrix")
        .def(
            "__sub__", [](const Matrix4d& a, const Matrix4d& b) { return a - b; },
            py::is_operator(), "Subtract a matrix")
        .def("__imul__", inPlace<Matrix4d, double>([](Matrix4d& a, double s) { a *= s; }),
             py::is_operator(), "Multiply with a scalar and assign")
        .def(
            "__mul__", [](const Matrix4d& a, double s) { return a * s; }, py::is_operator(),
            "Multiply with a scalar")
        .def("__itruediv__", inPlace<Matrix4d, double>([](Matrix4d& a, double s) { a /= s; }),
             py::is_operator(), "Divide with a scalar and assign")
        .def(
            "__truediv__", [](const Matrix4d& a, double s) { return a / s; }, py::is_operator(),
            "Divide with a scalar")
        .def(
            "__mul__", [](const Matrix4d& m, const Vector4d& v) { return m * v; },
            py::is_operator(), "Multiply a point")
        .def("__mul__", &Math::transformPoint, py::is_operator(), "Multiply a point")
        .def(
            "__mul__", [](const Matrix4d& a, const Matrix4d& b) { return a * b; },
            py::is_operator(), "Multiply with another matrix")
        .def(
            "__matmul__", [](const Matrix4d& a, const Matrix4d& b) { return a * b; },
            py::is_operator(), "Multiply with another matrix")
        .def(
            "__rmul__", [](const Matrix4d& m, double s) { return s * m; }, py::is_operator(),
            "Multiply a scalar with a matrix")
        .def(
            "__rtruediv__",
            [](const Matrix4d& m, double s) {
                return elementwise(m, [s](double e) { return s / e; });
            },
            py::is_operator(), "Divide a matrix with a scalar and invert");
}

void defineFlips(py::class_<Matrix4d>& cls) {
    cls.def(
           "flipped_cols", [](const Matrix4d& m) { return Matrix4d(m[3], m[2], m[1], m[0]); },
           "Matrix with flipped cols")
        .def(
            "flipped_rows",
            [](const Matrix4d& m) {
                Matrix4d result(0.0);
                for (int c = 0; c < 4; ++c)
                    for (int r = 0; r < 4; ++r) result[c][r] = m[c][3 - r];
                return result;
            },
            "Matrix with flipped rows")
        .def_static(
            "__len__", [] { return 4; }, "Matrix column count. Returns 4.");
}

}  // namespace

void defineMatrix(ValueClasses& classes) {
    defineConstruction(classes.matrix);
    defineAccess(classes.matrix);
    defineArithmetic(classes.matrix);
    defineFlips(classes.matrix);
}

}  // namespace Tumbra::Bindings::types
