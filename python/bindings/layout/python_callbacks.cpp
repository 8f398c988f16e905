#include "python/bindings/layout/python_callbacks.h"

#include <utility>

namespace Tumbra::Bindings::layout {

namespace py = pybind11;

namespace {

/// Lets go of a function; a node may die outside a Python call.
void drop(py::function& function) {
    if (!Py_IsInitialized()) {
        function.release();  // the interpreter took its objects with it
        return;
    }
    py::gil_scoped_acquire gil;
    function = py::function();
}

}  // namespace

PythonMeasure::~PythonMeasure() {
    drop(function_);
}

Yoga::Size PythonMeasure::measure(float width, int widthMode, float height, int heightMode) {
    py::gil_scoped_acquire gil;
    const auto [w, h] =
        function_(width, widthMode, height, heightMode).cast<std::pair<double, double>>();
    return {w, h};
}

PythonDirtied::~PythonDirtied() {
    drop(function_);
}

void PythonDirtied::dirtied() {
    py::gil_scoped_acquire gil;
    function_();
}

}  // namespace Tumbra::Bindings::layout
