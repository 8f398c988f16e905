#pragma once

#include "widgets/flexbox/style_enums.h"

// The style enumerations under the names the layout node's callers use. They
// are the flexbox engine's own, so values pass through unchanged.

namespace Tumbra::Flex {
class Node;
}

using YGNode = Tumbra::Flex::Node;
using YGAlign = Tumbra::Flex::Align;
using YGDirection = Tumbra::Flex::Direction;
using YGDisplay = Tumbra::Flex::Display;
using YGEdge = Tumbra::Flex::Edge;
using YGFlexDirection = Tumbra::Flex::FlexDirection;
using YGGutter = Tumbra::Flex::Gutter;
using YGJustify = Tumbra::Flex::Justify;
using YGOverflow = Tumbra::Flex::Overflow;
using YGPositionType = Tumbra::Flex::PositionType;
using YGWrap = Tumbra::Flex::Wrap;
