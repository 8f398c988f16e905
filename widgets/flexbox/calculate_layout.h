#pragma once

#include "widgets/flexbox/node.h"

namespace Tumbra::Flex {

/// Lays out the tree below root for an owner of the given size (NaN:
/// undefined) and direction (kInherit: left to right). Afterwards every node
/// reached reports its frame relative to its owner, rounded to the grid of
/// the root's point scale factor, and is clean. A tree unchanged since its
/// last layout with the same arguments costs almost nothing.
void calculateLayout(Node& root, float ownerWidth, float ownerHeight, Direction direction);

}  // namespace Tumbra::Flex
