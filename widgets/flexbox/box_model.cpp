#include "widgets/flexbox/box_model.h"

#include <algorithm>

namespace Tumbra::Flex::BoxModel {

namespace {

bool isSet(const Value& value) {
    return value.unit != Unit::kUndefined;
}

const Value& pick(const EdgeValues& values, Edge first, Edge second, Edge third) {
    for (Edge edge : {first, second, third})
        if (isSet(values[static_cast<std::size_t>(edge)]))
            return values[static_cast<std::size_t>(edge)];
    return values[static_cast<std::size_t>(Edge::kAll)];
}

float nonNegative(float value) {
    return isDefined(value) ? std::max(value, 0.0f) : 0.0f;
}

}  // namespace

const Value& edgeValue(const EdgeValues& values, std::size_t physicalEdge, Direction direction) {
    const bool rtl = direction == Direction::kRTL;
    switch (physicalEdge) {
    case 0:
        return pick(values, rtl ? Edge::kEnd : Edge::kStart, Edge::kLeft, Edge::kHorizontal);
    case 2:
        return pick(values, rtl ? Edge::kStart : Edge::kEnd, Edge::kRight, Edge::kHorizontal);
    case 1:
        return pick(values, Edge::kTop, Edge::kVertical, Edge::kVertical);
    default:
        return pick(values, Edge::kBottom, Edge::kVertical, Edge::kVertical);
    }
}

Box resolve(const Node& node, Direction direction, float ownerWidth) {
    const Style& style = node.style();
    Box box;
    // Most nodes set few of these; unset kinds stay zero without resolving.
    if (node.hasMargins()) {
        for (std::size_t edge = 0; edge < 4; ++edge) {
            const Value& margin = edgeValue(style.margin, edge, direction);
            box.autoMargin[edge] = margin.isAuto();
            const float resolved = margin.resolve(ownerWidth);
            box.margin[edge] = isDefined(resolved) ? resolved : 0.0f;
        }
    }
    if (node.hasPaddings())
        for (std::size_t edge = 0; edge < 4; ++edge)
            box.padding[edge] =
                nonNegative(edgeValue(style.padding, edge, direction).resolve(ownerWidth));
    if (node.hasBorders())
        for (std::size_t edge = 0; edge < 4; ++edge)
            box.border[edge] =
                nonNegative(edgeValue(style.border, edge, direction).resolve(ownerWidth));
    return box;
}

float inset(const Node& node, std::size_t physicalEdge, Direction direction, float reference) {
    if (!node.hasPositions()) return kUndefined;
    return edgeValue(node.style().position, physicalEdge, direction).resolve(reference);
}

float gap(const Style& style, bool row, float reference) {
    const Value& own = style.gap[static_cast<std::size_t>(row ? Gutter::kColumn : Gutter::kRow)];
    const Value& value = own.isDefined() ? own : style.gap[static_cast<std::size_t>(Gutter::kAll)];
    return nonNegative(value.resolve(reference));
}

float clampMinMax(const Node& node, std::size_t dimension, float value, float ownerSize) {
    const float max = node.style().maxDimensions[dimension].resolve(ownerSize);
    const float min = node.style().minDimensions[dimension].resolve(ownerSize);
    if (isDefined(max) && max >= 0.0f && value > max) value = max;
    if (isDefined(min) && min >= 0.0f && value < min) value = min;
    return value;
}

float bound(const Node& node, std::size_t dimension, float value, float ownerSize,
            float paddingAndBorder) {
    return std::max(clampMinMax(node, dimension, value, ownerSize), paddingAndBorder);
}

bool hasDefiniteDimension(const Node& node, std::size_t dimension, float ownerSize) {
    const Value& value = node.style().dimensions[dimension];
    if (value.unit == Unit::kPoint) return value.value >= 0.0f;
    return value.unit == Unit::kPercent && value.value >= 0.0f && isDefined(ownerSize);
}

void constrainToMax(const Node& node, std::size_t dimension, float ownerSize, float margin,
                    MeasureMode& mode, float& size) {
    const float max = node.style().maxDimensions[dimension].resolve(ownerSize) + margin;
    if (!isDefined(max)) return;
    if (mode == MeasureMode::kUndefined) {
        mode = MeasureMode::kAtMost;
        size = max;
    } else if (!(size < max)) {
        size = max;
    }
}

float flexGrow(const Node& node) {
    const Style& style = node.style();
    if (style.flexGrow.isDefined()) return style.flexGrow.value;
    return style.flex.isDefined() && style.flex.value > 0.0f ? style.flex.value : 0.0f;
}

float flexShrink(const Node& node) {
    const Style& style = node.style();
    const bool web = node.config().useWebDefaults();
    if (style.flexShrink.isDefined()) return style.flexShrink.value;
    if (!web && style.flex.isDefined() && style.flex.value < 0.0f) return -style.flex.value;
    return web ? 1.0f : 0.0f;
}

Value flexBasis(const Node& node) {
    const Style& style = node.style();
    if (style.flexBasis.isDefined()) return style.flexBasis;
    if (style.flex.isDefined() && style.flex.value > 0.0f)
        return node.config().useWebDefaults() ? Value::automatic() : Value::points(0.0f);
    return Value::automatic();
}

Align alignOf(const Node& owner, const Node& child, bool ownerMainIsRow) {
    Align align = child.style().alignSelf == Align::kAuto ? owner.style().alignItems
                                                          : child.style().alignSelf;
    if (align == Align::kBaseline && !ownerMainIsRow) return Align::kFlexStart;
    if (align == Align::kAuto || align >= Align::kSpaceBetween) return Align::kFlexStart;
    return align;
}

}  // namespace Tumbra::Flex::BoxModel
