#include "python/bindings/layout/node_class.h"

#include <imgui.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "core/shared/rect2d.h"
#include "python/bindings/casters.h"
#include "python/bindings/layout/borrowed_objects.h"
#include "python/bindings/layout/layout_casters.h"
#include "python/bindings/layout/python_callbacks.h"
#include "widgets/layout_node/layout_node.h"

namespace Tumbra::Bindings::layout {

namespace py = pybind11;

using Yoga::Node;
using NodeClass = py::class_<Node>;

namespace {

constexpr auto kByReference = py::return_value_policy::reference;

py::arg_v allEdges() {
    return py::arg("edge") = YGEdge::kAll;
}

py::arg_v allGutters() {
    return py::arg("gutter") = YGGutter::kAll;
}

TmRect2D toRect2D(const ImRect& rect) {
    return TmRect2D({rect.Min.x, rect.Min.y}, {rect.Max.x, rect.Max.y});
}

void defineTree(NodeClass& node) {
    node.def(py::init([](Node* parent) { return std::make_unique<Node>(parent); }),
             py::arg("parent") = nullptr, "Constructor")
        // The node itself: nodes and widgets are treated alike.
        .def("getLayout", [](py::object self) { return self; })
        .def("insertChild", &Node::insertChild)
        .def("removeChild", &Node::removeChild)
        .def("removeAllChildren", &Node::removeAllChildren)
        .def("getChildCount", &Node::getChildCount)
        .def("getParent", &Node::getParent, kByReference)
        .def("getChild", &Node::getChild, kByReference)
        .def("free", &Node::free)
        .def("freeRecursive", &Node::freeRecursive)
        .def("reset", &Node::reset)
        .def("copyStyle", &Node::copyStyle);
}

void defineEdgeSetters(NodeClass& node) {
    node.def("setPosition", &Node::setPosition, py::arg("position"), allEdges())
        .def("setPositionPercent", &Node::setPositionPercent, py::arg("percent"), allEdges())
        .def("setMargin", &Node::setMargin, py::arg("margin"), allEdges())
        .def("setMarginPercent", &Node::setMarginPercent, py::arg("margin"), allEdges())
        .def("setMarginAuto", &Node::setMarginAuto, allEdges())
        .def("setBorder", &Node::setBorder, py::arg("border"), allEdges())
        .def("setPadding", &Node::setPadding, py::arg("padding"), allEdges())
        .def("setPaddingPercent", &Node::setPaddingPercent, py::arg("padding"), allEdges())
        .def("setGap", &Node::setGap, py::arg("gap"), allGutters())
        .def("setGapPercent", &Node::setGapPercent, py::arg("gap"), allGutters());
}

/// The overflow value has no Python class: it travels as its integer.
YGOverflow overflowOf(int value) {
    if (value < 0 || value > static_cast<int>(YGOverflow::kScroll))
        throw py::value_error("Overflow " + std::to_string(value) + " is not in 0 to 2");
    return static_cast<YGOverflow>(value);
}

void defineFlowStyle(NodeClass& node) {
    node.def("setPositionType", &Node::setPositionType)
        .def("setAlignContent", &Node::setAlignContent)
        .def("setAlignItems", &Node::setAlignItems)
        .def("setAlignSelf", &Node::setAlignSelf)
        .def("setFlexDirection", &Node::setFlexDirection)
        .def("setDirection", &Node::setDirection)
        .def("setFlexWrap", &Node::setFlexWrap)
        .def("setJustifyContent", &Node::setJustifyContent)
        .def("setOverflow", [](Node& self, int value) { self.setOverflow(overflowOf(value)); })
        .def("setDisplay", &Node::setDisplay)
        .def("setFlex", &Node::setFlex)
        .def("setFlexBasis", &Node::setFlexBasis)
        .def("setFlexBasisPercent", &Node::setFlexBasisPercent)
        .def("setFlexBasisAuto", &Node::setFlexBasisAuto)
        .def("setFlexGrow", &Node::setFlexGrow)
        .def("setFlexShrink", &Node::setFlexShrink)
        .def("setAlwaysFormsContainingBlock", &Node::setAlwaysFormsContainingBlock)
        .def("setIsReferenceBaseline", &Node::setIsReferenceBaseline);
}

void defineSizeSetters(NodeClass& node) {
    node.def("setWidth", &Node::setWidth)
        .def("setWidthPercent", &Node::setWidthPercent)
        .def("setWidthAuto", &Node::setWidthAuto)
        .def("setHeight", &Node::setHeight)
        .def("setHeightPercent", &Node::setHeightPercent)
        .def("setHeightAuto", &Node::setHeightAuto)
        .def("setMinWidth", &Node::setMinWidth)
        .def("setMinWidthPercent", &Node::setMinWidthPercent)
        .def("setMinHeight", &Node::setMinHeight)
        .def("setMinHeightPercent", &Node::setMinHeightPercent)
        .def("setMaxWidth", &Node::setMaxWidth)
        .def("setMaxWidthPercent", &Node::setMaxWidthPercent)
        .def("setMaxHeight", &Node::setMaxHeight)
        .def("setMaxHeightPercent", &Node::setMaxHeightPercent)
        .def("setAspectRatio", &Node::setAspectRatio);
}

void defineStyleGetters(NodeClass& node) {
    node.def("getPositionType", &Node::getPositionType)
        .def("getPosition", &Node::getPosition)
        .def("getAlignContent", &Node::getAlignContent)
        .def("getAlignItems", &Node::getAlignItems)
        .def("getAlignSelf", &Node::getAlignSelf)
        .def("getFlexDirection", &Node::getFlexDirection)
        .def("getDirection", &Node::getDirection)
        .def("getFlexWrap", &Node::getFlexWrap)
        .def("getJustifyContent", &Node::getJustifyContent)
        .def("getOverflow", [](const Node& self) { return static_cast<int>(self.getOverflow()); })
        .def("getDisplay", &Node::getDisplay)
        .def("getFlexBasis", &Node::getFlexBasis)
        .def("getFlexGrow", &Node::getFlexGrow)
        .def("getFlexShrink", &Node::getFlexShrink)
        .def("getWidth", &Node::getWidth)
        .def("getHeight", &Node::getHeight)
        .def("getMinWidth", &Node::getMinWidth)
        .def("getMinHeight", &Node::getMinHeight)
        .def("getMaxWidth", &Node::getMaxWidth)
        .def("getMaxHeight", &Node::getMaxHeight)
        .def("getAspectRatio", &Node::getAspectRatio)
        .def("getGap", &Node::getGap)
        .def("isReferenceBaseline", &Node::isReferenceBaseline);
}

/// Hands a Python function, wrapped as `Callback`, to `set`; the node owns it
/// once it accepts it and a refusal deletes it.
template <typename Callback, typename Base>
auto installer(void (Node::*set)(Base*)) {
    return [set](Node& self, py::function function) {
        auto callback = std::make_unique<Callback>(std::move(function));
        (self.*set)(callback.get());
        callback.release();
    };
}

void defineLayoutPass(NodeClass& node) {
    node.def("calculateLayout", &Node::calculateLayout, py::arg("width") = 0.0f,
             py::arg("height") = 0.0f, py::arg("direction") = YGDirection::kLTR)
        .def("markDirty", &Node::markDirty)
        .def("isDirty", &Node::isDirty)
        .def("markLayoutSeen", &Node::markLayoutSeen)
        .def("hasNewLayout", &Node::hasNewLayout)
        .def("setMeasureFunc", installer<PythonMeasure>(&Node::setMeasureFunc))
        .def("unsetMeasureFunc", &Node::unsetMeasureFunc)
        .def("setDirtiedFunc", installer<PythonDirtied>(&Node::setDirtiedFunc))
        .def("unsetDirtiedFunc", &Node::unsetDirtiedFunc);
}

void defineComputed(NodeClass& node) {
    node.def("getComputedLeft", &Node::getComputedLeft)
        .def("getComputedRight", &Node::getComputedRight)
        .def("getComputedTop", &Node::getComputedTop)
        .def("getComputedBottom", &Node::getComputedBottom)
        .def("getComputedWidth", &Node::getComputedWidth)
        .def("getComputedHeight", &Node::getComputedHeight)
        // No class for the record: (left, right, top, bottom, width, height).
        .def("getComputedLayout",
             [](const Node& self) {
                 const Yoga::Layout l = self.getComputedLayout();
                 return py::make_tuple(l.left, l.right, l.top, l.bottom, l.width, l.height);
             })
        .def("getComputedMargin", &Node::getComputedMargin)
        .def("getComputedBorder", &Node::getComputedBorder)
        .def("getComputedPadding", &Node::getComputedPadding)
        .def("getMargin", &Node::getMargin)
        .def("getBorder", &Node::getBorder)
        .def("getPadding", &Node::getPadding)
        .def("getTopLeft", &Node::getTopLeft)
        .def("getBottomRight", &Node::getBottomRight)
        .def("getSize", &Node::getSize)
        .def("getRect", [](const Node& self) { return toRect2D(self.getRect()); });
}

void defineIdentity(NodeClass& node) {
    node.def("getId", &Node::getId)
        .def("getUniqueName", &Node::getUniqueName)
        .def("getName", &Node::getName)
        .def("setName", &Node::setName)
        .def("getTooltip", &Node::getTooltip)
        .def("setTooltip", &Node::setTooltip)
        .def("show", &Node::show)
        .def("hide", &Node::hide)
        .def("isVisible", &Node::isVisible)
        .def("isHidden", [](const Node& self) { return !self.isVisible(); });
}

void defineDrawLists(NodeClass& node) {
    node.def("getDrawList", &Node::getDrawList, kByReference)
        .def("setDrawList", &Node::setDrawList, py::arg("drawlist") = nullptr)
        .def(
            "createDrawList",
            [](Node& self) {
                self.createDrawList();
                return self.getDrawList();
            },
            kByReference)
        .def("submitDrawList", [](Node& self) {
            // The renderer owns the list once submitted and frees it after
            // the frame: Python objects of it must not reach it later.
            ImDrawList* before = self.getDrawList();
            self.submitDrawList();
            if (self.getDrawList() != before) releaseBorrowed(before);
        });
}

}  // namespace

void defineNodeClass(py::module_& m) {
    NodeClass node(m, "Node");
    defineTree(node);
    defineFlowStyle(node);
    defineEdgeSetters(node);
    defineSizeSetters(node);
    defineStyleGetters(node);
    defineLayoutPass(node);
    defineComputed(node);
    defineIdentity(node);
    defineDrawLists(node);
}

}  // namespace Tumbra::Bindings::layout
