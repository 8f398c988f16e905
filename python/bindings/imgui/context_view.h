#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <stdexcept>
#include <string>

// Python views of structures the current Dear ImGui context owns (its IO, its
// style): the view holds no pointer and finds the structure again on every
// access, so a view kept across a change of context reads the new one, and
// without a context it raises instead of reading freed memory.
namespace Tumbra::Bindings::ImGuiModule {

/// A view of the structure that `Resolve` returns (it throws without one).
template <typename Target, Target& (*Resolve)()>
struct ContextView {
    using Type = Target;
    static Target& target() { return Resolve(); }
};

/// A fixed-size array member of a viewed structure, indexed from Python
/// (negative indices count from the end; out of range raises IndexError).
template <typename View, typename T, std::size_t N>
struct ArrayView {
    using Member = T (View::Type::*)[N];
    Member member;
    /// Throws for a value the array must not hold; null accepts any.
    void (*check)(const T& value) = nullptr;

    T& at(long index) const {
        if (index < 0) index += long(N);
        if (index < 0 || index >= long(N))
            throw std::out_of_range("index " + std::to_string(index) + " out of range");
        return (View::target().*member)[index];
    }
};

/// Binds ArrayView<View, T, N> under `name` (once per element type and size).
template <typename View, typename T, std::size_t N>
void defineArrayView(pybind11::module_& module, const char* name) {
    using Array = ArrayView<View, T, N>;
    pybind11::class_<Array>(module, name)
        .def("__len__", [](const Array&) { return N; })
        .def("__getitem__", [](const Array& array, long index) { return array.at(index); })
        .def("__setitem__",
             [](const Array& array, long index, const T& value) {
                 if (array.check) array.check(value);
                 array.at(index) = value;
             })
        .def("__iter__", [](const Array& array) {
            pybind11::list items;
            for (std::size_t i = 0; i < N; ++i) items.append(array.at(long(i)));
            return pybind11::iter(items);
        });
}

/// A read-write property `name` of the viewed structure's `member`.
template <typename View, typename T>
void viewField(pybind11::class_<View>& cls, const char* name, T View::Type::*member) {
    cls.def_property(
        name, [member](const View&) { return View::target().*member; },
        [member](const View&, const T& value) { View::target().*member = value; });
}

/// A read-only property `name` of the viewed structure's `member`.
template <typename View, typename T>
void viewReadOnly(pybind11::class_<View>& cls, const char* name, T View::Type::*member) {
    cls.def_property_readonly(name, [member](const View&) { return View::target().*member; });
}

/// A property `name` giving the array view of `member` (its elements are
/// assignable, through `check` when given; the property itself is not).
template <typename View, typename T, std::size_t N>
void viewArray(pybind11::class_<View>& cls, const char* name, T (View::Type::*member)[N],
               void (*check)(const T&) = nullptr) {
    cls.def_property_readonly(name, [member, check](const View&) {
        return ArrayView<View, T, N>{member, check};
    });
}

}  // namespace Tumbra::Bindings::ImGuiModule
