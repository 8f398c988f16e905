#pragma once

#include <cstddef>
#include <vector>

#include "widgets/flexbox/box_model.h"
#include "widgets/flexbox/layout_pass.h"

// The state of one container's layout while computeNode runs: the container
// (a Frame), its in-flow children (Items) and their lines.

namespace Tumbra::Flex::Pass {

/// The container being laid out, with everything resolved once.
struct Frame {
    Node& node;
    const Style& style;
    Direction direction;
    FlexDirection mainAxis;
    FlexDirection crossAxis;           ///< as resolved for the direction
    FlexDirection effectiveCrossAxis;  ///< reversed by wrap-reverse
    std::size_t mainDim;
    std::size_t crossDim;
    bool mainIsRow;
    bool wrap;
    BoxModel::Box box;
    std::array<float, 2> available;   ///< as asked, margins included
    std::array<MeasureMode, 2> mode;  ///< as asked, after the aspect ratio
    std::array<float, 2> ownerSize;
    std::array<float, 2> inner;     ///< available content size, within min and max
    std::array<float, 2> minInner;  ///< undefined when unset
    std::array<float, 2> maxInner;
    float mainGap;
    float crossGap;
    bool performLayout;
    bool baselineLayout;
    std::uint32_t generation;

    /// A request to a child; percentages resolve against the inner size.
    Request request(const std::array<float, 2>& size, const std::array<MeasureMode, 2>& modes,
                    bool perform) const {
        return Request{size[0],  size[1],   modes[0], modes[1],  inner[0],
                       inner[1], direction, perform,  generation};
    }
};

/// An in-flow child of the container.
struct Item {
    Node* node = nullptr;
    BoxModel::Box box;  ///< margins against the container's inner width
    Align align = Align::kFlexStart;
    float basis = 0.0f;         ///< flex base size, border box
    float hypothetical = 0.0f;  ///< basis within min and max
    float target = 0.0f;        ///< main size after flexing
    float factor = 0.0f;        ///< grow or shrink factor of the running resolution
    float violation = 0.0f;
    float ascent = 0.0f;         ///< top margin edge to baseline
    float mainPosition = 0.0f;   ///< from the container's main-start border edge
    float crossPosition = 0.0f;  ///< from the container's cross-start border edge
    bool frozen = false;
    bool needsStretch = false;  ///< measured loosely; stretched once its line is known

    float marginFor(std::size_t dimension) const { return box.marginFor(dimension); }
    bool hasAutoMarginOn(std::size_t dimension) const {
        return box.autoMargin[dimension] || box.autoMargin[dimension + 2];
    }
    float paddingAndBorderFor(std::size_t dimension) const {
        return box.paddingAndBorderFor(dimension);
    }
};

/// A flex line: items [begin, end).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float hypotheticalMain = 0.0f;  ///< outer hypothetical sizes and gaps
    float usedMain = 0.0f;          ///< outer sizes and gaps after flexing
    float cross = 0.0f;
    float maxAscent = 0.0f;
};

/// Sizes the items of a line along the main axis (flexing them to fit) and
/// lays each out once; records the line's used main and cross sizes.
void resolveLine(const Frame& frame, std::vector<Item>& items, Line& line);

/// Main-axis positions of a line's items in a container innerMain long.
void justifyLine(const Frame& frame, std::vector<Item>& items, const Line& line, float innerMain);

/// Cross sizes of the lines in a container innerCross wide, and the items'
/// cross positions in them (stretching items laid out again).
void alignLines(const Frame& frame, std::vector<Item>& items, std::vector<Line>& lines,
                float innerCross);

/// A percentage against a container without a definite size counts as auto.
bool hasDefiniteCross(const Frame& frame, const Node& child);

/// A stretching item of a single line whose cross size is the container's:
/// it can be laid out at that size at once.
bool stretchesToContainer(const Frame& frame, const Item& item);

}  // namespace Tumbra::Flex::Pass
