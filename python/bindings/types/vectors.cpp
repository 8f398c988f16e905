#include <imgui.h>

#include <cstdint>
#include <limits>

#include "python/bindings/casters.h"
#include "python/bindings/types/value_classes.h"
#include "python/bindings/types/value_helpers.h"

// Vector, VectorF, Vector2, Vector2f, Vector2i and Vector4: copies of the
// engine's vectors, with fuzzy equality for the float classes and
// arithmetic that changes in-place operands where Python expects it.

namespace Tumbra::Bindings::types {

namespace {

namespace py = pybind11;
using values::inPlace;

template <typename V>
using Component = typename V::value_type;

template <typename V>
bool fuzzyEqual(const V& a, const V& b) {
    for (glm::length_t i = 0; i < V::length(); ++i)
        if (!values::fuzzyEqual(a[i], b[i])) return false;
    return true;
}

template <typename V>
std::string text(const V& v) {
    if constexpr (V::length() == 2) return values::numberList(6, v.x, v.y);
    if constexpr (V::length() == 3) return values::numberList(6, v.x, v.y, v.z);
    if constexpr (V::length() == 4) return values::numberList(6, v.x, v.y, v.z, v.w);
}

template <typename V>
void defineComponents(py::class_<V>& cls) {
    using T = Component<V>;
    static constexpr const char* kDocs[] = {"X component", "Y component", "Z component",
                                            "W component"};
    static constexpr const char* kNames[] = {"x", "y", "z", "w"};
    // Vector4's z and w come after the common members (see defineVector4).
    constexpr glm::length_t named = V::length() == 4 ? 2 : V::length();
    for (glm::length_t i = 0; i < named; ++i) {
        cls.def_property(
            kNames[i], [i](const V& v) { return v[i]; }, [i](V& v, T value) { v[i] = value; },
            kDocs[i]);
    }
}

/// Integer arithmetic of Vector2i wraps around instead of overflowing.
std::int32_t wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

template <typename V>
V add(const V& a, const V& b) {
    if constexpr (std::is_integral_v<Component<V>>)
        return V(wrapped(std::int64_t(a.x) + b.x), wrapped(std::int64_t(a.y) + b.y));
    else
        return a + b;
}

template <typename V>
V subtract(const V& a, const V& b) {
    if constexpr (std::is_integral_v<Component<V>>)
        return V(wrapped(std::int64_t(a.x) - b.x), wrapped(std::int64_t(a.y) - b.y));
    else
        return a - b;
}

template <typename V>
V multiply(const V& a, const V& b) {
    if constexpr (std::is_integral_v<Component<V>>)
        return V(wrapped(std::int64_t(a.x) * b.x), wrapped(std::int64_t(a.y) * b.y));
    else
        return a * b;
}

/// The members every vector class has, in their registration order.
template <typename V>
void defineCommon(py::class_<V>& cls) {
    using T = Component<V>;
    if constexpr (V::length() == 2) {
        cls.def(py::init<T, T>(), "Constructor");
    } else if constexpr (V::length() == 3) {
        cls.def(py::init<T, T, T>(), "Constructor");
    } else {
        cls.def(py::init<T, T, T, T>(), "Constructor");
    }
    cls.def(py::init<T>(), "Constructor");
    defineComponents(cls);
    cls.def("__repr__", &text<V>, "Object representation")
        .def(
            "__setitem__",
            [](V& v, std::size_t i, T value) {
                v[static_cast<glm::length_t>(values::checkedIndex(i, V::length()))] = value;
            },
            "Set a value at given index")
        .def(
            "__getitem__",
            [](const V& v, std::size_t i) {
                return v[static_cast<glm::length_t>(values::checkedIndex(i, V::length()))];
            },
            "Value at given index")
        .def("__eq__", &fuzzyEqual<V>, py::is_operator(), "Equality comparison")
        .def(
            "__ne__", [](const V& a, const V& b) { return !fuzzyEqual(a, b); }, py::is_operator(),
            "Non-equality comparison")
        .def("__iadd__", inPlace<V, V>([](V& a, const V& b) { a = add(a, b); }), py::is_operator(),
             "Add and assign a vector")
        .def("__add__", &add<V>, py::is_operator(), "Add a vector")
        .def("__isub__", inPlace<V, V>([](V& a, const V& b) { a = subtract(a, b); }),
             py::is_operator(), "Subtract and assign a vector")
        .def("__sub__", &subtract<V>, py::is_operator(), "Subtract a vector")
        .def("__imul__", inPlace<V, T>([](V& a, T s) { a = multiply(a, V(s)); }), py::is_operator(),
             "Multiply with a scalar and assign")
        .def(
            "__mul__", [](const V& a, T s) { return multiply(a, V(s)); }, py::is_operator(),
            "Multiply with a scalar")
        .def("__imul__", inPlace<V, V>([](V& a, const V& b) { a = multiply(a, b); }),
             py::is_operator(), "Multiply a vector component-wise and assign")
        .def("__mul__", &multiply<V>, py::is_operator(), "Multiply a vector component-wise")
        .def(
            "__rmul__", [](const V& a, T s) { return multiply(a, V(s)); }, py::is_operator(),
            "Multiply a scalar with a vector");
}

/// Division of the float classes, IEEE throughout.
template <typename V>
void defineDivision(py::class_<V>& cls) {
    using T = Component<V>;
    cls.def("__itruediv__", inPlace<V, T>([](V& a, T s) { a /= s; }), py::is_operator(),
            "Divide with a scalar and assign")
        .def(
            "__truediv__", [](const V& a, T s) { return a / s; }, py::is_operator(),
            "Divide with a scalar")
        .def("__itruediv__", inPlace<V, V>([](V& a, const V& b) { a /= b; }), py::is_operator(),
             "Divide a vector component-wise and assign")
        .def(
            "__truediv__", [](const V& a, const V& b) { return a / b; }, py::is_operator(),
            "Divide a vector component-wise")
        .def(
            "__rtruediv__", [](const V& a, T s) { return V(s) / a; }, py::is_operator(),
            "Divide a vector with a scalar and invert");
}

/// Truncating division; ZeroDivisionError "division by zero" for a zero
/// divisor. The most negative component divided by -1 wraps to itself.
Math::Vector2i divide(const Math::Vector2i& a, const Math::Vector2i& b) {
    if (b.x == 0 || b.y == 0) {
        PyErr_SetString(PyExc_ZeroDivisionError, "division by zero");
        throw py::error_already_set();
    }
    return {wrapped(std::int64_t(a.x) / b.x), wrapped(std::int64_t(a.y) / b.y)};
}

template <typename V>
void defineAxes(py::class_<V>& cls) {
    using T = Component<V>;
    cls.def_static(
           "x_axis", [](T length) { return V(length, 0, 0); }, py::arg("length") = T(1),
           "Vector in a direction of X axis (right)")
        .def_static(
            "y_axis", [](T length) { return V(0, length, 0); }, py::arg("length") = T(1),
            "Vector in a direction of Y axis (up)")
        .def_static(
            "z_axis", [](T length) { return V(0, 0, length); }, py::arg("length") = T(1),
            "Vector in a direction of Z axis (backward)")
        .def_static(
            "x_scale", [](T scale) { return V(scale, 1, 1); }, py::arg("scale"),
            "Scaling vector in a direction of X axis (width)")
        .def_static(
            "y_scale", [](T scale) { return V(1, scale, 1); }, py::arg("scale"),
            "Scaling vector in a direction of Y axis (height)")
        .def_static(
            "z_scale", [](T scale) { return V(1, 1, scale); }, py::arg("scale"),
            "Scaling vector in a direction of Z axis (depth)");
}

void defineVector(py::class_<Math::Vector3d>& cls) {
    using Math::Vector3d;
    defineCommon(cls);
    defineDivision(cls);
    cls.def(py::init([](const Math::Vector3f& v) { return Vector3d(v); }), "Constructor")
        .def(py::init<const Vector3d&>(), "Constructor")
        .def(py::init([](const TmEulerRotation& e) { return Vector3d(e.x, e.y, e.z); }),
             "Constructor");
    defineAxes(cls);
    cls.def("dot", [](const Vector3d& a, const Vector3d& b) { return glm::dot(a, b); })
        .def("cross", [](const Vector3d& a, const Vector3d& b) { return glm::cross(a, b); })
        .def(
            "__neg__", [](const Vector3d& v) { return -v; }, py::is_operator())
        .def("normalized", [](const Vector3d& v) { return v * (1.0 / glm::length(v)); })
        .def("length", [](const Vector3d& v) { return glm::length(v); });
}

void defineVectorF(py::class_<Math::Vector3f>& cls) {
    defineCommon(cls);
    defineDivision(cls);
    defineAxes(cls);
    cls.def(py::init([](const Math::Vector3d& v) { return Math::Vector3f(v); }));
    py::implicitly_convertible<Math::Vector3d, Math::Vector3f>();
}

void defineVector2(py::class_<Math::Vector2d>& cls) {
    using Math::Vector2d;
    defineCommon(cls);
    defineDivision(cls);
    cls.def_static("fromImVec2", [](const ImVec2& v) { return Vector2d(v.x, v.y); })
        .def(
            "normalized", [](const Vector2d& v) { return v * (1.0 / glm::length(v)); },
            "Normalized vector");
}

void defineVector2i(py::class_<Math::Vector2i>& cls) {
    using Math::Vector2i;
    defineCommon(cls);
    // In-place division makes a new object, as the plain division does.
    cls.def(
           "__truediv__", [](const Vector2i& a, std::int32_t s) { return divide(a, Vector2i(s)); },
           py::is_operator())
        .def(
            "__truediv__", [](const Vector2i& a, const Vector2i& b) { return divide(a, b); },
            py::is_operator())
        .def(
            "__itruediv__",
            [](const Vector2i& a, std::int32_t s) { return divide(a, Vector2i(s)); },
            py::is_operator())
        .def(
            "__itruediv__", [](const Vector2i& a, const Vector2i& b) { return divide(a, b); },
            py::is_operator());
}

void defineVector4(py::class_<Math::Vector4d>& cls) {
    using Math::Vector4d;
    defineCommon(cls);
    defineDivision(cls);
    cls.def_property(
           "z", [](const Vector4d& v) { return v.z; }, [](Vector4d& v, double z) { v.z = z; },
           "Z component")
        .def_property(
            "w", [](const Vector4d& v) { return v.w; }, [](Vector4d& v, double w) { v.w = w; },
            "W component")
        .def("xyz", [](const Vector4d& v) { return Math::Vector3d(v); });
}

}  // namespace

void defineVectors(ValueClasses& classes) {
    defineVector(classes.vector);
    defineVectorF(classes.vectorF);
    defineVector2(classes.vector2);
    defineCommon(classes.vector2f);
    defineDivision(classes.vector2f);
    defineVector2i(classes.vector2i);
    defineVector4(classes.vector4);
}

}  // namespace Tumbra::Bindings::types
