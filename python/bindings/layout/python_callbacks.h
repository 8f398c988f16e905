#pragma once

#include <pybind11/pybind11.h>

#include "widgets/layout_node/layout_callbacks.h"

// Measure and dirtied callbacks written in Python, owned by their node.
namespace Tumbra::Bindings::layout {

/// Calls `function(width, widthMode, height, heightMode)`, which returns
/// (width, height).
class PythonMeasure : public Yoga::MeasureCallback {
public:
    explicit PythonMeasure(pybind11::function function) : function_(std::move(function)) {}
    ~PythonMeasure() override;
    Yoga::Size measure(float width, int widthMode, float height, int heightMode) override;

private:
    pybind11::function function_;
};

/// Calls `function()`.
class PythonDirtied : public Yoga::DirtiedCallback {
public:
    explicit PythonDirtied(pybind11::function function) : function_(std::move(function)) {}
    ~PythonDirtied() override;
    void dirtied() override;

private:
    pybind11::function function_;
};

}  // namespace Tumbra::Bindings::layout
