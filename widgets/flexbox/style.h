#pragma once

#include <array>

#include "widgets/flexbox/style_enums.h"
#include "widgets/flexbox/value.h"

namespace Tumbra::Flex {

/// A plain number that may be unset; two unset numbers compare equal.
struct Number {
    float value = kUndefined;

    bool isDefined() const { return Flex::isDefined(value); }
    friend bool operator==(const Number& a, const Number& b) { return sameFloat(a.value, b.value); }
};

/// Edge-indexed lengths: Left, Top, Right, Bottom, Start, End, Horizontal,
/// Vertical, All (see Edge).
using EdgeValues = std::array<Value, 9>;

/// Every style input of a node; the defaults are the engine's (column,
/// no shrinking, lines packed at the cross start).
struct Style {
    Direction direction = Direction::kInherit;
    FlexDirection flexDirection = FlexDirection::kColumn;
    Justify justifyContent = Justify::kFlexStart;
    Align alignContent = Align::kFlexStart;
    Align alignItems = Align::kStretch;
    Align alignSelf = Align::kAuto;
    PositionType positionType = PositionType::kRelative;
    Wrap flexWrap = Wrap::kNoWrap;
    Overflow overflow = Overflow::kVisible;
    Display display = Display::kFlex;
    bool isReferenceBaseline = false;
    bool alwaysFormsContainingBlock = false;

    Number flex;        ///< shorthand: > 0 grows from a zero basis, < 0 shrinks
    Number flexGrow;    ///< >= 0; unset reads the shorthand, else 0
    Number flexShrink;  ///< >= 0; unset reads the shorthand, else the configured default
    Value flexBasis = Value::automatic();
    Number aspectRatio;  ///< width / height, > 0

    std::array<Value, 2> dimensions{Value::automatic(), Value::automatic()};  ///< by Dimension
    std::array<Value, 2> minDimensions{};
    std::array<Value, 2> maxDimensions{};
    std::array<Value, 3> gap{};  ///< by Gutter: points or percent of the inner size
    // The edge lists come last: most nodes leave them empty and the layout
    // pass does not read them then.
    EdgeValues margin{};    ///< points, percent of the owner's width, or auto
    EdgeValues position{};  ///< insets: points or percent of the owner's size on that axis
    EdgeValues padding{};   ///< points or percent of the owner's width
    EdgeValues border{};    ///< points

    friend bool operator==(const Style&, const Style&) = default;
};

}  // namespace Tumbra::Flex
