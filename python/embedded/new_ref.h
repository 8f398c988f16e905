#pragma once

#include <Python.h>

#include <utility>

namespace Tumbra::PythonRAII {

/// Owns one new reference to a Python object and releases it when destroyed.
/// Host thread only, with the interpreter lock held.
class PyNewRef {
public:
    PyNewRef() = default;
    /// Takes over a new reference; null is allowed and holds nothing.
    explicit PyNewRef(PyObject* object) : object_(object) {}
    PyNewRef(PyNewRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    PyNewRef& operator=(PyNewRef&& other) noexcept {
        if (this != &other) {
            Py_XDECREF(object_);
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    PyNewRef(const PyNewRef&) = delete;
    PyNewRef& operator=(const PyNewRef&) = delete;
    ~PyNewRef() { Py_XDECREF(object_); }

    PyObject* get() const { return object_; }
    /// Hands the reference to the caller, who must release it.
    PyObject* release() { return std::exchange(object_, nullptr); }
    explicit operator bool() const { return object_ != nullptr; }

private:
    PyObject* object_ = nullptr;
};

}  // namespace Tumbra::PythonRAII
