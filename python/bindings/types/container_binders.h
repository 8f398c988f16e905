#pragma once

#include <pybind11/pybind11.h>

#include <algorithm>
#include <concepts>
#include <string>
#include <type_traits>

// List-like and dict-like classes over engine vectors and maps. Elements are
// handed out as copies (a view into a vector would dangle once it grows);
// pointer elements as references to the engine's objects, which Python never
// owns. Each class converts implicitly from any iterable (lists) or dict.

namespace Tumbra::Bindings {

namespace containers {

namespace py = pybind11;

template <typename T>
constexpr py::return_value_policy kElementPolicy =
    std::is_pointer_v<T> ? py::return_value_policy::reference : py::return_value_policy::copy;

/// A Python object of a copy of (or a reference to) an element.
template <typename T>
py::object element(const T& value) {
    return py::cast(value, kElementPolicy<T>);
}

/// An item converted to an element; TypeError naming the item when it cannot be.
template <typename T>
T load(py::handle item) {
    try {
        return py::cast<T>(item);
    } catch (const py::cast_error&) {
        throw py::type_error("Unable to convert " + py::repr(item).cast<std::string>());
    }
}

/// The index i of a sequence of `size`, negative from the end; IndexError outside.
inline std::size_t wrapIndex(Py_ssize_t i, std::size_t size) {
    const auto n = static_cast<Py_ssize_t>(size);
    if (i < 0) i += n;
    if (i < 0 || i >= n) throw py::index_error("list index out of range");
    return static_cast<std::size_t>(i);
}

inline std::string reprText(py::handle object) {
    return py::repr(object).cast<std::string>();
}

inline std::string typeName(py::handle self) {
    return py::type::handle_of(self).attr("__name__").cast<std::string>();
}

/// "Name([a, b])" from the reprs of the items.
inline std::string listRepr(py::handle self, const py::list& items) {
    std::string text = typeName(self) + "([";
    const char* separator = "";
    for (const py::handle item : items) {
        text += separator + reprText(item);
        separator = ", ";
    }
    return text + "])";
}

}  // namespace containers

/// Binds the vector type V as a list-like class `name` on `scope`: construction
/// empty, as a copy or from an iterable; len, truth, repr, iteration,
/// indexing (also by slice), item assignment and deletion, append, insert,
/// pop, extend, clear; with element equality also ==, !=, in, count, remove.
template <typename V>
pybind11::class_<V> bindList(pybind11::handle scope, const char* name) {
    namespace py = pybind11;
    using T = typename V::value_type;
    using containers::element;
    using containers::wrapIndex;
    const auto toList = [](const V& v) {
        py::list items;
        for (const T& value : v) items.append(element<T>(value));
        return items;
    };
    py::class_<V> cls(scope, name);
    cls.def(py::init<>(), "Default constructor")
        .def(py::init<const V&>(), "Copy constructor")
        .def(py::init([](const py::iterable& items) {
                 V v;
                 for (const py::handle item : items) v.push_back(containers::load<T>(item));
                 return v;
             }),
             "Construct from an iterable object")
        .def("__len__", [](const V& v) { return v.size(); })
        .def("__bool__", [](const V& v) { return !v.empty(); })
        .def("__repr__",
             [toList](py::handle self) {
                 return containers::listRepr(self, toList(self.cast<const V&>()));
             })
        .def("__iter__", [toList](const V& v) { return py::iter(toList(v)); })
        .def("__getitem__",
             [](const V& v, Py_ssize_t i) { return element<T>(v[wrapIndex(i, v.size())]); })
        .def("__getitem__",
             [](const V& v, const py::slice& slice) {
                 std::size_t start = 0, stop = 0, step = 0, count = 0;
                 if (!slice.compute(v.size(), &start, &stop, &step, &count))
                     throw py::error_already_set();
                 V result;
                 for (std::size_t k = 0; k < count; ++k, start += step) result.push_back(v[start]);
                 return result;
             })
        .def("__setitem__",
             [](V& v, Py_ssize_t i, const T& value) { v[wrapIndex(i, v.size())] = value; })
        .def("__delitem__",
             [](V& v, Py_ssize_t i) {
                 v.erase(v.begin() + static_cast<std::ptrdiff_t>(wrapIndex(i, v.size())));
             })
        .def("__delitem__",
             [](V& v, const py::slice& slice) {
                 std::size_t start = 0, stop = 0, step = 0, count = 0;
                 if (!slice.compute(v.size(), &start, &stop, &step, &count))
                     throw py::error_already_set();
                 std::vector<bool> drop(v.size(), false);
                 for (std::size_t k = 0; k < count; ++k, start += step) drop[start] = true;
                 V kept;
                 for (std::size_t k = 0; k < v.size(); ++k)
                     if (!drop[k]) kept.push_back(v[k]);
                 v.swap(kept);
             })
        .def("clear", [](V& v) { v.clear(); })
        .def("append", [](V& v, const T& value) { v.push_back(value); })
        .def("insert",
             [](V& v, Py_ssize_t i, const T& value) {
                 const auto n = static_cast<Py_ssize_t>(v.size());
                 if (i < 0) i = std::max<Py_ssize_t>(i + n, 0);
                 v.insert(v.begin() + std::min(i, n), value);
             })
        .def(
            "pop",
            [](V& v, Py_ssize_t i) {
                if (v.empty()) throw py::index_error("pop from empty list");
                const std::size_t at = wrapIndex(i, v.size());
                py::object value = element<T>(v[at]);
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(at));
                return value;
            },
            py::arg("index") = -1)
        .def("extend", [](V& v, const py::iterable& items) {
            V added;
            for (const py::handle item : items) added.push_back(containers::load<T>(item));
            v.insert(v.end(), added.begin(), added.end());
        });
    if constexpr (std::equality_comparable<T>) {
        cls.def("__eq__", [](const V& a, const V& b) { return a == b; })
            .def("__ne__", [](const V& a, const V& b) { return a != b; })
            .def("__contains__",
                 [](const V& v, const T& value) {
                     return std::find(v.begin(), v.end(), value) != v.end();
                 })
            .def("__contains__", [](const V&, const py::object&) { return false; })
            .def("count",
                 [](const V& v, const T& value) { return std::count(v.begin(), v.end(), value); })
            .def("remove", [](V& v, const T& value) {
                const auto found = std::find(v.begin(), v.end(), value);
                if (found == v.end()) throw py::value_error("list.remove(x): x not in list");
                v.erase(found);
            });
    }
    py::implicitly_convertible<py::iterable, V>();
    return cls;
}

/// Binds the map type M as a dict-like class `name` on `scope`: construction
/// empty, as a copy or from a dict; len, truth, repr, iteration over the
/// keys, `in`, indexing (KeyError for a missing key), item assignment and
/// deletion, clear, update, keys, values and items (as lists of copies).
template <typename M>
pybind11::class_<M> bindMap(pybind11::handle scope, const char* name) {
    namespace py = pybind11;
    using K = typename M::key_type;
    using T = typename M::mapped_type;
    using containers::element;
    const auto fromDict = [](const py::dict& items) {
        M m;
        for (const auto& [key, value] : items)
            m.insert_or_assign(containers::load<K>(key), containers::load<T>(value));
        return m;
    };
    const auto find = [](M& m, const K& key) {
        const auto found = m.find(key);
        if (found == m.end()) throw py::key_error(containers::reprText(element<K>(key)));
        return found;
    };
    py::class_<M> cls(scope, name);
    cls.def(py::init<>(), "Default constructor")
        .def(py::init<const M&>(), "Copy constructor")
        .def(py::init(fromDict), "Construct from a dictionary")
        .def("__len__", [](const M& m) { return m.size(); })
        .def("__bool__", [](const M& m) { return !m.empty(); })
        .def("__repr__",
             [](py::handle self) {
                 std::string text = containers::typeName(self) + "({";
                 const char* separator = "";
                 for (const auto& [key, value] : self.cast<const M&>()) {
                     text += separator + containers::reprText(element<K>(key)) + ": " +
                             containers::reprText(element<T>(value));
                     separator = ", ";
                 }
                 return text + "})";
             })
        .def("__contains__", [](const M& m, const K& key) { return m.contains(key); })
        .def("__contains__", [](const M&, const py::object&) { return false; })
        .def("__iter__",
             [](const M& m) {
                 py::list keys;
                 for (const auto& entry : m) keys.append(element<K>(entry.first));
                 return py::iter(keys);
             })
        .def("__getitem__", [find](M& m, const K& key) { return element<T>(find(m, key)->second); })
        .def("__setitem__",
             [](M& m, const K& key, const T& value) { m.insert_or_assign(key, value); })
        .def("__delitem__", [find](M& m, const K& key) { m.erase(find(m, key)); })
        .def("clear", [](M& m) { m.clear(); })
        .def("update",
             [](M& m, const M& other) {
                 for (const auto& [key, value] : other) m.insert_or_assign(key, value);
             })
        .def("keys",
             [](const M& m) {
                 py::list keys;
                 for (const auto& entry : m) keys.append(element<K>(entry.first));
                 return keys;
             })
        .def("values",
             [](const M& m) {
                 py::list values;
                 for (const auto& entry : m) values.append(element<T>(entry.second));
                 return values;
             })
        .def("items", [](const M& m) {
            py::list items;
            for (const auto& [key, value] : m)
                items.append(py::make_tuple(element<K>(key), element<T>(value)));
            return items;
        });
    py::implicitly_convertible<py::dict, M>();
    return cls;
}

}  // namespace Tumbra::Bindings
