#pragma once

#include <cstddef>

#include "widgets/flexbox/style_enums.h"

// Flex axes against physical edges. Physical edges index Left 0, Top 1,
// Right 2, Bottom 3; dimensions index width 0, height 1.

namespace Tumbra::Flex::Axis {

inline bool isRow(FlexDirection axis) {
    return axis == FlexDirection::kRow || axis == FlexDirection::kRowReverse;
}

inline bool isReverse(FlexDirection axis) {
    return axis == FlexDirection::kRowReverse || axis == FlexDirection::kColumnReverse;
}

/// Rows run from end to start in right-to-left layout.
inline FlexDirection resolve(FlexDirection axis, Direction direction) {
    if (direction != Direction::kRTL) return axis;
    if (axis == FlexDirection::kRow) return FlexDirection::kRowReverse;
    if (axis == FlexDirection::kRowReverse) return FlexDirection::kRow;
    return axis;
}

inline FlexDirection cross(FlexDirection mainAxis, Direction direction) {
    return isRow(mainAxis) ? FlexDirection::kColumn : resolve(FlexDirection::kRow, direction);
}

inline FlexDirection reversed(FlexDirection axis) {
    switch (axis) {
    case FlexDirection::kRow:
        return FlexDirection::kRowReverse;
    case FlexDirection::kRowReverse:
        return FlexDirection::kRow;
    case FlexDirection::kColumn:
        return FlexDirection::kColumnReverse;
    default:
        return FlexDirection::kColumn;
    }
}

inline std::size_t dimension(FlexDirection axis) {
    return isRow(axis) ? 0 : 1;
}

/// The physical edge where the axis starts.
inline std::size_t startEdge(FlexDirection axis) {
    switch (axis) {
    case FlexDirection::kRow:
        return 0;
    case FlexDirection::kRowReverse:
        return 2;
    case FlexDirection::kColumn:
        return 1;
    default:
        return 3;
    }
}

inline std::size_t endEdge(FlexDirection axis) {
    return (startEdge(axis) + 2) % 4;
}

/// Inherit takes the owner's direction.
inline Direction resolveDirection(Direction own, Direction owner) {
    if (own != Direction::kInherit) return own;
    return owner == Direction::kInherit ? Direction::kLTR : owner;
}

}  // namespace Tumbra::Flex::Axis
