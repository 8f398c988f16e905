#include <algorithm>
#include <cmath>

#include "widgets/flexbox/axis.h"
#include "widgets/flexbox/flex_item.h"

// Resolving flexible lengths of one line: free space is handed out by grow
// factors (or taken by shrink factors scaled with the basis); an item that
// hits its min or max is frozen there and the rest share again, until no
// item violates its limits.

namespace Tumbra::Flex::Pass {

namespace {

/// Space not given to items: margins, gaps, frozen targets, unfrozen bases.
float occupied(const Frame& frame, const std::vector<Item>& items, const Line& line) {
    float sum = frame.mainGap * static_cast<float>(line.end - line.begin - 1);
    for (std::size_t i = line.begin; i < line.end; ++i)
        sum += items[i].marginFor(frame.mainDim) +
               (items[i].frozen ? items[i].target : items[i].basis);
    return sum;
}

/// One round: share the remaining space among unfrozen items, clamp them, and
/// freeze the ones whose clamping goes the way of the total. False when
/// every item was frozen before the round.
bool distribute(const Frame& frame, std::vector<Item>& items, const Line& line, float available,
                float initialFree, bool growing) {
    float factors = 0.0f;
    float scaledFactors = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        if (items[i].frozen) continue;
        factors += items[i].factor;
        scaledFactors += items[i].factor * items[i].basis;
    }
    if (factors == 0.0f) return false;
    float remaining = available - occupied(frame, items, line);
    // Factors summing below 1 take only that fraction of the free space.
    if (factors < 1.0f && std::fabs(initialFree * factors) < std::fabs(remaining))
        remaining = initialFree * factors;

    float totalViolation = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        Item& item = items[i];
        if (item.frozen) continue;
        float size = item.basis;
        if (growing)
            size += remaining * item.factor / factors;
        else if (scaledFactors > 0.0f)
            size += remaining * item.factor * item.basis / scaledFactors;
        const float clamped =
            BoxModel::bound(*item.node, frame.mainDim, size, frame.inner[frame.mainDim],
                            item.paddingAndBorderFor(frame.mainDim));
        item.violation = clamped - size;
        item.target = clamped;
        totalViolation += item.violation;
    }
    for (std::size_t i = line.begin; i < line.end; ++i) {
        Item& item = items[i];
        if (!item.frozen)
            item.frozen = totalViolation == 0.0f ||
                          (totalViolation > 0.0f && item.violation > 0.0f) ||
                          (totalViolation < 0.0f && item.violation < 0.0f);
    }
    return true;
}

/// Target main sizes of the line's items for the available main size.
void flex(const Frame& frame, std::vector<Item>& items, const Line& line, float available) {
    const float free = available - line.hypotheticalMain;
    const bool growing = free > 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        Item& item = items[i];
        item.factor = growing ? BoxModel::flexGrow(*item.node) : BoxModel::flexShrink(*item.node);
        item.target = item.hypothetical;
        item.frozen = free == 0.0f || item.factor == 0.0f ||
                      (growing && item.basis > item.hypothetical) ||
                      (!growing && item.basis < item.hypothetical);
    }
    const float initialFree = available - occupied(frame, items, line);
    for (std::size_t round = line.begin; round <= line.end; ++round)
        if (!distribute(frame, items, line, available, initialFree, growing)) break;
}

/// The main size the line flexes into: the container's, or its min or max
/// when the container is sized by content and the content breaks them.
/// Undefined when the items keep their hypothetical sizes.
float flexSpace(const Frame& frame, const Line& line) {
    const std::size_t main = frame.mainDim;
    if (frame.mode[main] == MeasureMode::kExactly) return frame.inner[main];
    if (isDefined(frame.minInner[main]) && line.hypotheticalMain < frame.minInner[main])
        return frame.minInner[main];
    if (isDefined(frame.maxInner[main]) && line.hypotheticalMain > frame.maxInner[main])
        return frame.maxInner[main];
    // Negative margins leave room to grow back to zero.
    return line.hypotheticalMain < 0.0f ? 0.0f : kUndefined;
}

/// The cross size an item is laid out with before its line is known.
void crossRequest(const Frame& frame, Item& item, float& size, MeasureMode& mode) {
    const std::size_t cross = frame.crossDim;
    const Node& child = *item.node;
    const float margin = item.marginFor(cross);
    const Number& ratio = child.style().aspectRatio;
    if (hasDefiniteCross(frame, child)) {
        size = child.style().dimensions[cross].resolve(frame.inner[cross]) + margin;
        mode = MeasureMode::kExactly;
    } else if (ratio.isDefined()) {
        // The ratio fills in a size the style leaves open.
        size = (frame.mainIsRow ? item.target / ratio.value : item.target * ratio.value) + margin;
        mode = MeasureMode::kExactly;
    } else if (stretchesToContainer(frame, item)) {
        size = frame.inner[cross];
        mode = MeasureMode::kExactly;
    } else {
        size = frame.inner[cross];
        mode = isDefined(size) ? MeasureMode::kAtMost : MeasureMode::kUndefined;
        item.needsStretch = item.align == Align::kStretch && !item.hasAutoMarginOn(cross);
    }
}

/// Lays an item out at its target main size; measured only when it still
/// has to be stretched, unless its baseline is needed.
void layoutItem(const Frame& frame, Item& item) {
    std::array<float, 2> size{};
    std::array<MeasureMode, 2> modes{};
    size[frame.mainDim] = item.target + item.marginFor(frame.mainDim);
    modes[frame.mainDim] = MeasureMode::kExactly;
    crossRequest(frame, item, size[frame.crossDim], modes[frame.crossDim]);
    for (std::size_t d = 0; d < 2; ++d)
        BoxModel::constrainToMax(*item.node, d, frame.inner[d], item.marginFor(d), modes[d],
                                 size[d]);
    const bool baselineItem = frame.baselineLayout && item.align == Align::kBaseline;
    const bool perform = (frame.performLayout && !item.needsStretch) || baselineItem;
    layoutNode(*item.node, frame.request(size, modes, perform));
    if (item.node->hadOverflow()) frame.node.layout().hadOverflow = true;
}

}  // namespace

bool hasDefiniteCross(const Frame& frame, const Node& child) {
    const std::size_t cross = frame.crossDim;
    if (child.style().dimensions[cross].unit == Unit::kPercent &&
        frame.mode[cross] != MeasureMode::kExactly)
        return false;
    return BoxModel::hasDefiniteDimension(child, cross, frame.inner[cross]);
}

bool stretchesToContainer(const Frame& frame, const Item& item) {
    return item.align == Align::kStretch && !item.hasAutoMarginOn(frame.crossDim) && !frame.wrap &&
           frame.mode[frame.crossDim] == MeasureMode::kExactly;
}

void resolveLine(const Frame& frame, std::vector<Item>& items, Line& line) {
    const float space = flexSpace(frame, line);
    if (isDefined(space)) {
        flex(frame, items, line, space);
    } else {
        for (std::size_t i = line.begin; i < line.end; ++i) items[i].target = items[i].hypothetical;
    }

    const std::size_t cross = frame.crossDim;
    float maxDescent = 0.0f;
    line.usedMain = frame.mainGap * static_cast<float>(line.end - line.begin - 1);
    line.cross = 0.0f;
    line.maxAscent = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        Item& item = items[i];
        layoutItem(frame, item);
        line.usedMain += item.target + item.marginFor(frame.mainDim);
        const float outerCross =
            item.node->layout().measuredDimensions[cross] + item.marginFor(cross);
        if (frame.baselineLayout && item.align == Align::kBaseline) {
            item.ascent = baseline(*item.node) + item.box.margin[1];
            line.maxAscent = std::max(line.maxAscent, item.ascent);
            maxDescent = std::max(maxDescent, outerCross - item.ascent);
        } else {
            line.cross = std::max(line.cross, outerCross);
        }
    }
    line.cross = std::max(line.cross, line.maxAscent + maxDescent);
}

}  // namespace Tumbra::Flex::Pass
