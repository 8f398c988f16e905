#pragma once

#include <pybind11/pybind11.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

// Shared by the value classes of `tumbrac.types`.

namespace Tumbra::Bindings::values {

namespace py = pybind11;

/// i itself when below n; IndexError with `message` otherwise.
inline std::size_t checkedIndex(std::size_t i, std::size_t n,
                                const char* message = "Index out of range") {
    if (i >= n) throw py::index_error(message);
    return i;
}

/// The field of index i among `fields`; IndexError "Index out of range" past the last.
template <typename Field, std::size_t N>
Field& indexedField(const std::array<Field*, N>& fields, std::size_t i) {
    return *fields[checkedIndex(i, N)];
}

/// The numbers separated by ", ", each as a stream writes it at `precision`
/// significant digits in its default notation (printf's "%g").
template <typename... T>
std::string numberList(int precision, const T&... numbers) {
    std::ostringstream stream;
    stream.precision(precision);
    const char* separator = "";
    ((stream << separator << numbers, separator = ", "), ...);
    return stream.str();
}

/// Equality within a relative tolerance: identical components are equal;
/// otherwise |a - b|, divided by |a| + |b| when neither is zero and the
/// difference is not already below epsilon, must be below epsilon (1e-14 for
/// double, 1e-5 for float).
template <typename T>
bool fuzzyEqual(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
        return a == b;
    } else {
        constexpr T epsilon = std::is_same_v<T, float> ? T(1e-5) : T(1e-14);
        if (a == b) return true;
        const T difference = std::abs(a - b);
        if (a == T(0) || b == T(0) || difference < epsilon) return difference < epsilon;
        return difference / (std::abs(a) + std::abs(b)) < epsilon;
    }
}

/// An in-place operator: applies `operation` to the held value and yields
/// the same Python object.
template <typename V, typename Other, typename Operation>
auto inPlace(Operation operation) {
    return [operation](py::object self, const Other& other) {
        operation(self.cast<V&>(), other);
        return self;
    };
}

}  // namespace Tumbra::Bindings::values

namespace Tumbra::Bindings::values {

/// The normalization test of axes, normals and quaternions:
/// |squared length - 1| < 2e-14.
inline bool isNormalizedSquared(double squaredLength) {
    return std::abs(squaredLength - 1.0) < 2e-14;
}

/// ValueError "<prefix><text> is not normalized" unless `normalized`.
inline void requireNormalized(bool normalized, const std::string& prefix, const std::string& text) {
    if (!normalized) throw py::value_error(prefix + text + " is not normalized");
}

}  // namespace Tumbra::Bindings::values
