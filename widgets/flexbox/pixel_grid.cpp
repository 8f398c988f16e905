#include <cmath>

#include "widgets/flexbox/layout_pass.h"

// Reported frames snap their absolute edges to the pixel grid, so that
// neighbours share edges exactly: a node's rounded left is its rounded
// absolute left minus its owner's, its rounded width the difference of its
// rounded absolute edges. Text-like leaves (with a measure function) never
// round their width down, so their content is not clipped. A pass only
// visits nodes that were laid out afresh or moved; a subtree that moved by
// whole grid steps keeps its relative frames.

namespace Tumbra::Flex::Pass {

namespace {

bool nearly(double a, double b) {
    return std::fabs(a - b) < 0.0001;
}

/// value on the grid of 1 / scale: nearest (halves up), or up or down.
float snap(float value, float scale, bool ceil, bool floor) {
    const double scaled = static_cast<double>(value) * scale;
    const double fraction = scaled - std::floor(scaled);
    double result;
    if (nearly(fraction, 0.0))
        result = scaled - fraction;
    else if (nearly(fraction, 1.0))
        result = scaled - fraction + 1.0;
    else if (ceil)
        result = std::ceil(scaled);
    else if (floor)
        result = std::floor(scaled);
    else
        result = scaled - fraction + (fraction >= 0.5 || nearly(fraction, 0.5) ? 1.0 : 0.0);
    return static_cast<float>(result / scale);
}

bool hasFraction(float value, float scale) {
    const double scaled = static_cast<double>(value) * scale;
    const double fraction = scaled - std::floor(scaled);
    return !nearly(fraction, 0.0) && !nearly(fraction, 1.0);
}

/// The owner's absolute corner (unrounded and rounded) and rounded size.
struct OwnerFrame {
    float left;
    float top;
    float roundedLeft;
    float roundedTop;
    float roundedWidth;
    float roundedHeight;
};

bool unchanged(const RoundingMemo& memo, float left, float top, const LayoutResults& layout,
               const OwnerFrame& owner, float scale) {
    return memo.absoluteLeft == left && memo.absoluteTop == top &&
           memo.width == layout.dimensions[0] && memo.height == layout.dimensions[1] &&
           memo.ownerLeft == owner.roundedLeft && memo.ownerTop == owner.roundedTop &&
           memo.ownerWidth == owner.roundedWidth && memo.ownerHeight == owner.roundedHeight &&
           memo.scale == scale;
}

/// The node moved by whole grid steps without changing size: its subtree
/// snaps exactly as before, relative to it.
bool movedOnGrid(const RoundingMemo& memo, float left, float top, const LayoutResults& layout,
                 float scale) {
    if (scale <= 0.0f || memo.scale != scale || memo.width != layout.dimensions[0] ||
        memo.height != layout.dimensions[1])
        return false;
    const double steps[2] = {(static_cast<double>(left) - memo.absoluteLeft) * scale,
                             (static_cast<double>(top) - memo.absoluteTop) * scale};
    return std::floor(steps[0]) == steps[0] && std::floor(steps[1]) == steps[1];
}

void roundNode(Node& node, const OwnerFrame& owner, bool root, float scale,
               std::uint32_t generation) {
    LayoutResults& layout = node.layout();
    const float left = owner.left + layout.position[0];
    const float top = owner.top + layout.position[1];
    const bool fresh = root || layout.computedGeneration == generation;
    if (!fresh && unchanged(layout.rounding, left, top, layout, owner, scale)) return;
    const bool keepSubtree = !fresh && movedOnGrid(layout.rounding, left, top, layout, scale);
    layout.rounding = RoundingMemo{left,
                                   top,
                                   layout.dimensions[0],
                                   layout.dimensions[1],
                                   owner.roundedLeft,
                                   owner.roundedTop,
                                   owner.roundedWidth,
                                   owner.roundedHeight,
                                   scale};

    float roundedLeft = left;
    float roundedTop = top;
    float roundedRight = left + layout.dimensions[0];
    float roundedBottom = top + layout.dimensions[1];
    if (scale > 0.0f) {
        const bool text = node.hasMeasureFunc();
        const bool fractionalWidth = hasFraction(layout.dimensions[0], scale);
        const bool fractionalHeight = hasFraction(layout.dimensions[1], scale);
        roundedLeft = snap(left, scale, false, text);
        roundedTop = snap(top, scale, false, text);
        roundedRight = snap(roundedRight, scale, text && fractionalWidth, text && !fractionalWidth);
        roundedBottom =
            snap(roundedBottom, scale, text && fractionalHeight, text && !fractionalHeight);
    }
    layout.roundedPosition[0] = roundedLeft - owner.roundedLeft;
    layout.roundedPosition[1] = roundedTop - owner.roundedTop;
    layout.roundedDimensions = {roundedRight - roundedLeft, roundedBottom - roundedTop};
    if (root) {
        layout.roundedPosition[2] = layout.position[2];
        layout.roundedPosition[3] = layout.position[3];
    } else {
        layout.roundedPosition[2] =
            owner.roundedWidth - layout.roundedPosition[0] - layout.roundedDimensions[0];
        layout.roundedPosition[3] =
            owner.roundedHeight - layout.roundedPosition[1] - layout.roundedDimensions[1];
    }

    if (keepSubtree) return;
    const OwnerFrame frame{left,
                           top,
                           roundedLeft,
                           roundedTop,
                           layout.roundedDimensions[0],
                           layout.roundedDimensions[1]};
    for (Node* child : node.children()) roundNode(*child, frame, false, scale, generation);
}

}  // namespace

void roundToPixelGrid(Node& root, float pointScaleFactor, std::uint32_t generation) {
    roundNode(root, OwnerFrame{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, true, pointScaleFactor,
              generation);
}

}  // namespace Tumbra::Flex::Pass
