#include "widgets/flexbox/axis.h"
#include "widgets/flexbox/box_model.h"
#include "widgets/flexbox/layout_pass.h"

namespace Tumbra::Flex::Pass {

namespace {

bool inFlow(const Node& node) {
    return node.style().display != Display::kNone &&
           node.style().positionType != PositionType::kAbsolute;
}

}  // namespace

float baseline(const Node& node) {
    // The first child of the first line that aligns on its baseline or is
    // the reference; else the first child of that line.
    const bool row = Axis::isRow(node.style().flexDirection);
    const Node* chosen = nullptr;
    for (const Node* child : node.children()) {
        if (!inFlow(*child)) continue;
        if (child->layout().lineIndex > 0) break;
        if (BoxModel::alignOf(node, *child, row) == Align::kBaseline ||
            child->style().isReferenceBaseline) {
            chosen = child;
            break;
        }
        if (!chosen) chosen = child;
    }
    if (!chosen) return node.layout().dimensions[1];
    return baseline(*chosen) + chosen->layout().position[1];
}

bool isBaselineLayout(const Node& node) {
    if (!Axis::isRow(node.style().flexDirection)) return false;
    if (node.style().alignItems == Align::kBaseline) return true;
    for (const Node* child : node.children())
        if (inFlow(*child) && child->style().alignSelf == Align::kBaseline) return true;
    return false;
}

}  // namespace Tumbra::Flex::Pass
