#pragma once

#include "widgets/flexbox/layout_results.h"
#include "widgets/flexbox/node.h"

// A node's style lengths resolved to physical edges and points for one
// layout request.

namespace Tumbra::Flex::BoxModel {

/// Margins, border and padding of a node, Left, Top, Right, Bottom.
struct Box {
    PhysicalEdges margin{};
    std::array<bool, 4> autoMargin{};
    PhysicalEdges border{};
    PhysicalEdges padding{};

    float marginFor(std::size_t dimension) const {
        return margin[dimension] + margin[dimension + 2];
    }
    float paddingAndBorderFor(std::size_t dimension) const {
        return padding[dimension] + padding[dimension + 2] + border[dimension] +
               border[dimension + 2];
    }
    float leadingPaddingAndBorder(std::size_t edge) const { return padding[edge] + border[edge]; }
};

/// The style value in effect on a physical edge (0 .. 3): the logical edge
/// for its direction first, then the edge itself, then the axis shorthand,
/// then All.
const Value& edgeValue(const EdgeValues& values, std::size_t physicalEdge, Direction direction);

/// Percentages of margin and padding resolve against ownerWidth; auto
/// margins count as 0 and are flagged; negative padding and border are 0.
Box resolve(const Node& node, Direction direction, float ownerWidth);

/// The inset on a physical edge against reference, or undefined.
float inset(const Node& node, std::size_t physicalEdge, Direction direction, float reference);

/// The gap between items along a row (row = true) or column axis.
float gap(const Style& style, bool row, float reference);

/// Clamps to the min and max of one dimension, the max first.
float clampMinMax(const Node& node, std::size_t dimension, float value, float ownerSize);

/// clampMinMax, and never below the padding and border.
float bound(const Node& node, std::size_t dimension, float value, float ownerSize,
            float paddingAndBorder);

/// The dimension is a usable length against ownerSize.
bool hasDefiniteDimension(const Node& node, std::size_t dimension, float ownerSize);

/// Lowers size to the max dimension (plus margin), turning an unlimited
/// mode into at-most.
void constrainToMax(const Node& node, std::size_t dimension, float ownerSize, float margin,
                    MeasureMode& mode, float& size);

float flexGrow(const Node& node);
float flexShrink(const Node& node);
/// The flex basis in effect, the flex shorthand considered.
Value flexBasis(const Node& node);

/// align-self, or the owner's align-items for auto; baseline means flex
/// start in a column.
Align alignOf(const Node& owner, const Node& child, bool ownerMainIsRow);

}  // namespace Tumbra::Flex::BoxModel
