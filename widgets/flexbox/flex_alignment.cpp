#include <algorithm>

#include "widgets/flexbox/axis.h"
#include "widgets/flexbox/flex_item.h"

// Placing items along both axes once their sizes are known: justify-content
// and auto margins along the main axis, align-items, align-self and
// align-content across. Positions are offsets from each axis' start edge.

namespace Tumbra::Flex::Pass {

namespace {

/// Leading space and space between items for a justification.
void distributeSpace(Justify justify, float free, std::size_t count, float& leading,
                     float& between) {
    leading = 0.0f;
    between = 0.0f;
    const float n = static_cast<float>(count);
    switch (justify) {
    case Justify::kCenter:
        leading = free / 2.0f;
        break;
    case Justify::kFlexEnd:
        leading = free;
        break;
    case Justify::kSpaceBetween:
        if (free > 0.0f && count > 1) between = free / (n - 1.0f);
        break;
    case Justify::kSpaceAround:
        if (free > 0.0f) {
            between = free / n;
            leading = between / 2.0f;
        } else {
            leading = free / 2.0f;
        }
        break;
    case Justify::kSpaceEvenly:
        if (free > 0.0f) {
            between = free / (n + 1.0f);
            leading = between;
        } else {
            leading = free / 2.0f;
        }
        break;
    default:
        break;
    }
}

/// Lays a stretched item out again at its line's cross size.
void stretchItem(const Frame& frame, Item& item, float lineCross) {
    Node& child = *item.node;
    const std::size_t cross = frame.crossDim;
    const float outer = child.layout().measuredDimensions[cross] + item.marginFor(cross);
    if (!item.needsStretch && outer == lineCross) return;
    std::array<float, 2> size{};
    std::array<MeasureMode, 2> modes{MeasureMode::kExactly, MeasureMode::kExactly};
    size[frame.mainDim] = item.target + item.marginFor(frame.mainDim);
    size[cross] = lineCross;
    for (std::size_t d = 0; d < 2; ++d)
        BoxModel::constrainToMax(child, d, frame.inner[d], item.marginFor(d), modes[d], size[d]);
    layoutNode(child, frame.request(size, modes, true));
}

/// Cross-axis positions of a line's items starting at linePosition.
void alignLine(const Frame& frame, std::vector<Item>& items, const Line& line, float linePosition) {
    const std::size_t cross = frame.crossDim;
    const std::size_t startEdge = Axis::startEdge(frame.effectiveCrossAxis);
    const std::size_t endEdge = Axis::endEdge(frame.effectiveCrossAxis);
    for (std::size_t i = line.begin; i < line.end; ++i) {
        Item& item = items[i];
        const bool autoStart = item.box.autoMargin[startEdge];
        const bool autoEnd = item.box.autoMargin[endEdge];
        const bool stretches = item.align == Align::kStretch && !autoStart && !autoEnd &&
                               !item.node->style().aspectRatio.isDefined() &&
                               !hasDefiniteCross(frame, *item.node);
        if (stretches) stretchItem(frame, item, line.cross);
        const float outer = item.node->layout().measuredDimensions[cross] + item.marginFor(cross);
        const float free = line.cross - outer;
        float offset = 0.0f;
        if (autoStart && autoEnd)
            offset = std::max(free, 0.0f) / 2.0f;
        else if (autoStart)
            offset = std::max(free, 0.0f);
        else if (autoEnd || stretches)
            offset = 0.0f;
        else if (item.align == Align::kCenter)
            offset = free / 2.0f;
        else if (item.align == Align::kFlexEnd)
            offset = free;
        else if (item.align == Align::kBaseline)
            offset = line.maxAscent - item.ascent;
        item.crossPosition = linePosition + offset + item.box.margin[startEdge];
    }
}

/// The justification that spaces lines as align-content asks.
Justify lineJustification(Align alignContent) {
    switch (alignContent) {
    case Align::kCenter:
        return Justify::kCenter;
    case Align::kFlexEnd:
        return Justify::kFlexEnd;
    case Align::kSpaceBetween:
        return Justify::kSpaceBetween;
    case Align::kSpaceAround:
        return Justify::kSpaceAround;
    case Align::kSpaceEvenly:
        return Justify::kSpaceEvenly;
    default:
        return Justify::kFlexStart;
    }
}

}  // namespace

// Auto margins take positive free space first, justify-content distributes
// what is left.
void justifyLine(const Frame& frame, std::vector<Item>& items, const Line& line, float innerMain) {
    const std::size_t startEdge = Axis::startEdge(frame.mainAxis);
    const std::size_t endEdge = Axis::endEdge(frame.mainAxis);
    float free = innerMain - line.usedMain;
    if (free < 0.0f) frame.node.layout().hadOverflow = true;
    int autoMargins = 0;
    for (std::size_t i = line.begin; i < line.end; ++i)
        autoMargins += items[i].box.autoMargin[startEdge] + items[i].box.autoMargin[endEdge];
    float autoShare = 0.0f;
    if (autoMargins > 0 && free > 0.0f) {
        autoShare = free / static_cast<float>(autoMargins);
        free = 0.0f;
    }
    float leading = 0.0f;
    float between = 0.0f;
    distributeSpace(frame.style.justifyContent, free, line.end - line.begin, leading, between);

    float position = frame.box.leadingPaddingAndBorder(startEdge) + leading;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        Item& item = items[i];
        position +=
            item.box.margin[startEdge] + (item.box.autoMargin[startEdge] ? autoShare : 0.0f);
        item.mainPosition = position;
        position += item.target + item.box.margin[endEdge] +
                    (item.box.autoMargin[endEdge] ? autoShare : 0.0f);
        position += between + frame.mainGap;
    }
}

void alignLines(const Frame& frame, std::vector<Item>& items, std::vector<Line>& lines,
                float innerCross) {
    if (lines.empty()) return;
    if (!frame.wrap) lines.front().cross = innerCross;
    float total = frame.crossGap * static_cast<float>(lines.size() - 1);
    for (const Line& line : lines) total += line.cross;
    // A single line fills the container; several are spaced by align-content,
    // and stretch shares out what is left.
    float leading = 0.0f;
    float between = 0.0f;
    float extra = 0.0f;
    if (frame.wrap) {
        const float free = innerCross - total;
        distributeSpace(lineJustification(frame.style.alignContent), free, lines.size(), leading,
                        between);
        if (frame.style.alignContent == Align::kStretch && free > 0.0f)
            extra = free / static_cast<float>(lines.size());
    }
    float position =
        frame.box.leadingPaddingAndBorder(Axis::startEdge(frame.effectiveCrossAxis)) + leading;
    for (Line& line : lines) {
        line.cross += extra;
        alignLine(frame, items, line, position);
        position += line.cross + between + frame.crossGap;
    }
}

}  // namespace Tumbra::Flex::Pass
