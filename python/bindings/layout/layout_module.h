#pragma once

#include <pybind11/pybind11.h>

// tumbrac.layout: the flexbox layout node of the widget toolkit (Yoga::Node)
// as the class Node, its nine style enumerations, find and intersect.
namespace Tumbra::Bindings::layout {

/// Creates the submodule "layout" of `root`; the imgui module and
/// tumbrac.types (ImVec2, ImDrawList, Rect2D) must be registered first.
void init(pybind11::module_& root);

}  // namespace Tumbra::Bindings::layout
