#include "tests/python/support/layout_probes.h"

#include <memory>
#include <vector>

#include "widgets/layout_node/layout_node.h"

namespace py = pybind11;

namespace {

/// Each node's computed left, top, width and height and absolute top-left,
/// depth first.
py::list computed(const Yoga::Node& node, py::list list) {
    const ImVec2 topLeft = node.getTopLeft();
    list.append(py::make_tuple(node.getComputedLeft(), node.getComputedTop(),
                               node.getComputedWidth(), node.getComputedHeight(), topLeft.x,
                               topLeft.y));
    for (unsigned long i = 0; i < node.getChildCount(); ++i) computed(*node.getChild(i), list);
    return list;
}

/// The tree test_layout.py builds the same way from Python.
py::list referenceLayout() {
    using E = YGEdge;
    Yoga::Node root(nullptr);
    root.setFlexDirection(YGFlexDirection::kRow);
    root.setWidth(300);
    root.setHeight(200);
    root.setPadding(10, E::kAll);
    root.setGap(5, YGGutter::kAll);
    Yoga::Node grow(&root);
    grow.setFlexGrow(1);
    grow.setMargin(4, E::kLeft);
    Yoga::Node inner(&grow);
    inner.setHeight(20);
    Yoga::Node half(&root);
    half.setWidthPercent(50);
    half.setHeight(40);
    half.setAlignSelf(YGAlign::kCenter);
    Yoga::Node corner(&root);
    corner.setPositionType(YGPositionType::kAbsolute);
    corner.setPosition(0, E::kRight);
    corner.setPosition(0, E::kBottom);
    corner.setWidth(30);
    corner.setHeight(30);
    root.calculateLayout(0, 0, YGDirection::kLTR);
    return computed(root, py::list());
}

}  // namespace

void defineLayoutProbes(py::module_& module) {
    module.def("referenceLayout", &referenceLayout);
}
