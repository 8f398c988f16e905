#pragma once

// The flexbox style enumerations convert through their Python classes of
// tumbrac.layout. Included by every binding file that converts them.

#include "python/bindings/enum_class.h"
#include "widgets/layout_node/yoga_enums.h"

TUMBRA_ENUM_CASTER(YGPositionType)
TUMBRA_ENUM_CASTER(YGDirection)
TUMBRA_ENUM_CASTER(YGGutter)
TUMBRA_ENUM_CASTER(YGFlexDirection)
TUMBRA_ENUM_CASTER(YGJustify)
TUMBRA_ENUM_CASTER(YGAlign)
TUMBRA_ENUM_CASTER(YGDisplay)
TUMBRA_ENUM_CASTER(YGEdge)
TUMBRA_ENUM_CASTER(YGWrap)
