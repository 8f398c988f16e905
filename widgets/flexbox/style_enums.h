#pragma once

#include <cstdint>

// Style and layout enumerations of the flexbox engine. The numeric values are
// fixed: the layout node and the script bindings pass them through unchanged.

namespace Tumbra::Flex {

enum class PositionType : std::uint8_t {
    kStatic = 0,    ///< in flow; insets ignored; not a containing block
    kRelative = 1,  ///< in flow, shifted by its insets (the default)
    kAbsolute = 2,  ///< out of flow, placed by its insets in the containing block
};

enum class Direction : std::uint8_t {
    kInherit = 0,  ///< the owner's direction (left to right at the root)
    kLTR = 1,      ///< start is left
    kRTL = 2,      ///< start is right
};

enum class Gutter : std::uint8_t {
    kColumn = 0,  ///< between columns: along the row axis
    kRow = 1,     ///< between rows: along the column axis
    kAll = 2,     ///< both, unless one is set on its own
};

enum class FlexDirection : std::uint8_t {
    kColumn = 0,         ///< top to bottom (the default)
    kColumnReverse = 1,  ///< bottom to top
    kRow = 2,            ///< start to end
    kRowReverse = 3,     ///< end to start
};

enum class Justify : std::uint8_t {
    kFlexStart = 0,
    kCenter = 1,
    kFlexEnd = 2,
    kSpaceBetween = 3,
    kSpaceAround = 4,
    kSpaceEvenly = 5,
};

enum class Align : std::uint8_t {
    kAuto = 0,  ///< align-self only: the owner's align-items
    kFlexStart = 1,
    kCenter = 2,
    kFlexEnd = 3,
    kStretch = 4,
    kBaseline = 5,
    kSpaceBetween = 6,  ///< align-content only
    kSpaceAround = 7,   ///< align-content only
    kSpaceEvenly = 8,   ///< align-content only
};

enum class Display : std::uint8_t {
    kFlex = 0,  ///< laid out
    kNone = 1,  ///< takes no space; its subtree is laid out as zero
};

/// Style edges; the last five are shorthands resolved at layout time.
enum class Edge : std::uint8_t {
    kLeft = 0,
    kTop = 1,
    kRight = 2,
    kBottom = 3,
    kStart = 4,       ///< left in LTR, right in RTL
    kEnd = 5,         ///< right in LTR, left in RTL
    kHorizontal = 6,  ///< left and right
    kVertical = 7,    ///< top and bottom
    kAll = 8,         ///< every edge
};

enum class Wrap : std::uint8_t {
    kNoWrap = 0,       ///< one line
    kWrap = 1,         ///< lines from cross start to cross end
    kWrapReverse = 2,  ///< lines from cross end to cross start
};

enum class Overflow : std::uint8_t {
    kVisible = 0,
    kHidden = 1,
    kScroll = 2,  ///< children are measured without a limit along the main axis
};

/// How a measured size relates to the offered one.
enum class MeasureMode : std::uint8_t {
    kUndefined = 0,  ///< no limit: the content's own size
    kExactly = 1,    ///< the size is given
    kAtMost = 2,     ///< the content's size, up to the given one
};

enum class Unit : std::uint8_t {
    kUndefined = 0,
    kPoint = 1,
    kPercent = 2,
    kAuto = 3,
};

/// Width or height.
enum class Dimension : std::uint8_t {
    kWidth = 0,
    kHeight = 1,
};

/// Experimental switches of a configuration; stored and read back, the layout
/// itself has no experimental behaviour.
enum class ExperimentalFeature : std::uint8_t {
    kWebFlexBasis = 0,
};

}  // namespace Tumbra::Flex
