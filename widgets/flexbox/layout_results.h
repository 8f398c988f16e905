#pragma once

#include <array>
#include <cstdint>

#include "widgets/flexbox/style_enums.h"
#include "widgets/flexbox/value.h"

namespace Tumbra::Flex {

/// One remembered answer of a node to a layout request. Sizes offered include
/// the node's margins; computed sizes do not.
struct CachedMeasurement {
    float availableWidth = kUndefined;
    float availableHeight = kUndefined;
    float ownerWidth = kUndefined;
    float ownerHeight = kUndefined;
    MeasureMode widthMode = MeasureMode::kUndefined;
    MeasureMode heightMode = MeasureMode::kUndefined;
    bool valid = false;  ///< of the last layout; measurements count by cachedMeasurementCount
    float computedWidth = 0.0f;
    float computedHeight = 0.0f;
};

/// What the last pixel-grid pass saw of a node; an unchanged node is skipped
/// together with its subtree.
struct RoundingMemo {
    float absoluteLeft = kUndefined;  ///< unrounded, from the root's origin
    float absoluteTop = kUndefined;
    float width = kUndefined;  ///< unrounded
    float height = kUndefined;
    float ownerLeft = kUndefined;  ///< the owner's rounded absolute corner
    float ownerTop = kUndefined;
    float ownerWidth = kUndefined;  ///< the owner's rounded size
    float ownerHeight = kUndefined;
    float scale = kUndefined;
};

/// Edges of the computed box, in the order Left, Top, Right, Bottom.
using PhysicalEdges = std::array<float, 4>;

/// The layout state of a node: the final frame of the last pass (unrounded
/// and rounded), scratch values of the pass, and the caches that let an
/// unchanged subtree skip work. Lengths are points; positions are relative to
/// the owner's border box.
struct LayoutResults {
    // Read by every pass and by the pixel grid, kept together.
    PhysicalEdges position{};                             ///< unrounded left, top, right, bottom
    std::array<float, 2> dimensions{0.0f, 0.0f};          ///< unrounded width, height
    std::array<float, 2> measuredDimensions{0.0f, 0.0f};  ///< scratch of the running pass
    std::uint32_t generation = 0;           ///< pass that last asked this node anything
    std::uint32_t computedGeneration = 0;   ///< pass that last laid its subtree out afresh
    Direction direction = Direction::kLTR;  ///< resolved direction
    Direction lastOwnerDirection = Direction::kInherit;  ///< kInherit: never laid out
    bool hadOverflow = false;
    std::uint8_t cachedMeasurementCount = 0;
    std::uint32_t lineIndex = 0;      ///< line of the owner the node was placed on
    PhysicalEdges roundedPosition{};  ///< as reported
    std::array<float, 2> roundedDimensions{0.0f, 0.0f};  ///< as reported
    RoundingMemo rounding;

    PhysicalEdges margin{};
    PhysicalEdges border{};
    PhysicalEdges padding{};

    // Earlier answers: the last full layout, and recent measurements.
    static constexpr std::size_t kMaxCachedMeasurements = 8;
    CachedMeasurement cachedLayout;
    std::array<CachedMeasurement, kMaxCachedMeasurements> cachedMeasurements{};
    std::uint8_t nextCachedMeasurement = 0;
};

}  // namespace Tumbra::Flex
