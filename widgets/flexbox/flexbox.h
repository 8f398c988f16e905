#pragma once

// The flexbox layout engine: build a tree of Nodes, style them, call
// calculateLayout on the root (once per frame; an unchanged tree costs next
// to nothing), then read each node's computed frame.

#include "widgets/flexbox/calculate_layout.h"  // IWYU pragma: export
#include "widgets/flexbox/config.h"            // IWYU pragma: export
#include "widgets/flexbox/layout_error.h"      // IWYU pragma: export
#include "widgets/flexbox/node.h"              // IWYU pragma: export
