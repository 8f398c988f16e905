#pragma once

#include <cstdint>

#include "widgets/flexbox/node.h"

// The steps of one layout pass, shared by the files that implement them.

namespace Tumbra::Flex::Pass {

/// What a node is asked to do: fit the available size (which includes its
/// margins) in the given modes, with percentages against the owner's size.
struct Request {
    float availableWidth = kUndefined;
    float availableHeight = kUndefined;
    MeasureMode widthMode = MeasureMode::kUndefined;
    MeasureMode heightMode = MeasureMode::kUndefined;
    float ownerWidth = kUndefined;
    float ownerHeight = kUndefined;
    Direction ownerDirection = Direction::kLTR;
    /// Place the children too, not only find the node's own size.
    bool performLayout = false;
    std::uint32_t generation = 0;
};

/// Answers from the node's caches where they fit, else computeNode; sets the
/// measured dimensions, and the final ones when performing layout. True when
/// the node was computed afresh.
bool layoutNode(Node& node, const Request& request);

/// The flexbox algorithm for one node (calculate_layout.cpp is its caller).
void computeNode(Node& node, const Request& request);

/// Places the absolutely positioned descendants whose containing block is
/// containingBlock, after its in-flow children are placed.
void layoutAbsoluteDescendants(Node& containingBlock, std::uint32_t generation);

/// Distance from a laid-out node's top edge to its first baseline.
float baseline(const Node& node);

/// A row whose items align, at least partly, on their baselines.
bool isBaselineLayout(const Node& node);

/// Gives a hidden subtree an empty layout.
void zeroLayout(Node& node);

/// Writes the reported (rounded) frames of the root's tree, skipping subtrees
/// that neither moved nor were laid out afresh in this pass.
void roundToPixelGrid(Node& root, float pointScaleFactor, std::uint32_t generation);

}  // namespace Tumbra::Flex::Pass
