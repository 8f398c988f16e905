#include "widgets/flexbox/calculate_layout.h"

#include <algorithm>
#include <cmath>

#include "widgets/flexbox/axis.h"
#include "widgets/flexbox/box_model.h"
#include "widgets/flexbox/layout_pass.h"

namespace Tumbra::Flex {

namespace {

/// Every pass has its own number; caches of dirty nodes from older passes
/// are stale. Process-wide, as any node may be laid out by any pass.
std::uint32_t gGeneration = 0;

bool approximately(float a, float b) {
    return sameFloat(a, b) || std::fabs(a - b) < 0.0001f;
}

/// A measured leaf's earlier answer still holds on one axis: the same
/// request, an exact size equal to the old result, an old unlimited result
/// that fits the new limit, or a tighter limit the old result fits.
bool fitsAxis(MeasureMode mode, float size, MeasureMode oldMode, float oldSize, float oldComputed,
              float margin) {
    if (mode == oldMode && sameFloat(size, oldSize)) return true;
    const float inner = size - margin;
    if (mode == MeasureMode::kExactly) return approximately(inner, oldComputed);
    if (mode != MeasureMode::kAtMost) return false;
    if (oldMode == MeasureMode::kUndefined)
        return inner >= oldComputed || approximately(inner, oldComputed);
    return oldMode == MeasureMode::kAtMost && oldSize > size &&
           (oldComputed <= inner || approximately(inner, oldComputed));
}

bool sameRequest(const CachedMeasurement& entry, const Pass::Request& request) {
    return entry.valid && entry.widthMode == request.widthMode &&
           entry.heightMode == request.heightMode &&
           sameFloat(entry.availableWidth, request.availableWidth) &&
           sameFloat(entry.availableHeight, request.availableHeight) &&
           sameFloat(entry.ownerWidth, request.ownerWidth) &&
           sameFloat(entry.ownerHeight, request.ownerHeight);
}

bool isPercent(const Value& value) {
    return value.unit == Unit::kPercent;
}

/// What the loose comparison needs of a measured leaf, worked out once per
/// lookup and only when an entry needs it: its margins, and whether its
/// style depends on the owner's width or height.
class LeafTraits {
public:
    LeafTraits(const Node& node, float ownerWidth) : node_(node), ownerWidth_(ownerWidth) {}

    float margin(std::size_t dimension) {
        resolve();
        return box_.marginFor(dimension);
    }
    bool usesOwnerSize(std::size_t dimension) {
        resolve();
        return usesOwner_[dimension];
    }

private:
    void resolve() {
        if (resolved_) return;
        resolved_ = true;
        const Style& style = node_.style();
        if (node_.hasMargins())
            box_ = BoxModel::resolve(node_, node_.layout().direction, ownerWidth_);
        for (std::size_t d = 0; d < 2; ++d)
            usesOwner_[d] = isPercent(style.dimensions[d]) || isPercent(style.minDimensions[d]) ||
                            isPercent(style.maxDimensions[d]);
        // Margins and padding resolve against the owner's width.
        const auto anyPercent = [](const EdgeValues& edges) {
            return std::any_of(edges.begin(), edges.end(), isPercent);
        };
        usesOwner_[0] = usesOwner_[0] || (node_.hasMargins() && anyPercent(style.margin)) ||
                        (node_.hasPaddings() && anyPercent(style.padding));
    }

    const Node& node_;
    float ownerWidth_;
    BoxModel::Box box_;
    std::array<bool, 2> usesOwner_{};
    bool resolved_ = false;
};

bool fits(const Node& node, const CachedMeasurement& entry, const Pass::Request& request,
          LeafTraits& leaf) {
    if (sameRequest(entry, request)) return true;
    if (!entry.valid || !node.hasMeasureFunc()) return false;
    if ((leaf.usesOwnerSize(0) && !sameFloat(entry.ownerWidth, request.ownerWidth)) ||
        (leaf.usesOwnerSize(1) && !sameFloat(entry.ownerHeight, request.ownerHeight)))
        return false;
    return fitsAxis(request.widthMode, request.availableWidth, entry.widthMode,
                    entry.availableWidth, entry.computedWidth, leaf.margin(0)) &&
           fitsAxis(request.heightMode, request.availableHeight, entry.heightMode,
                    entry.availableHeight, entry.computedHeight, leaf.margin(1));
}

const CachedMeasurement* findCached(const Node& node, const Pass::Request& request) {
    const LayoutResults& layout = node.layout();
    LeafTraits leaf(node, request.ownerWidth);
    if (fits(node, layout.cachedLayout, request, leaf)) return &layout.cachedLayout;
    if (request.performLayout && !node.hasMeasureFunc()) return nullptr;
    for (std::size_t i = 0; i < layout.cachedMeasurementCount; ++i)
        if (fits(node, layout.cachedMeasurements[i], request, leaf))
            return &layout.cachedMeasurements[i];
    return nullptr;
}

void remember(LayoutResults& layout, const Pass::Request& request) {
    CachedMeasurement* entry = &layout.cachedLayout;
    if (!request.performLayout) {
        entry = &layout.cachedMeasurements[layout.nextCachedMeasurement];
        layout.nextCachedMeasurement =
            (layout.nextCachedMeasurement + 1) % LayoutResults::kMaxCachedMeasurements;
        if (layout.cachedMeasurementCount < LayoutResults::kMaxCachedMeasurements)
            ++layout.cachedMeasurementCount;
    }
    *entry = CachedMeasurement{request.availableWidth,
                               request.availableHeight,
                               request.ownerWidth,
                               request.ownerHeight,
                               request.widthMode,
                               request.heightMode,
                               true,
                               layout.measuredDimensions[0],
                               layout.measuredDimensions[1]};
}

void forgetCaches(LayoutResults& layout) {
    layout.cachedLayout.valid = false;
    layout.cachedMeasurementCount = 0;
    layout.nextCachedMeasurement = 0;
}

/// The root's own size request: its style size, else its max size as a
/// limit, else the owner's size.
void rootRequest(const Node& root, std::size_t dimension, float ownerSize, float margin,
                 float& size, MeasureMode& mode) {
    if (BoxModel::hasDefiniteDimension(root, dimension, ownerSize)) {
        size = root.style().dimensions[dimension].resolve(ownerSize) + margin;
        mode = MeasureMode::kExactly;
        return;
    }
    const float max = root.style().maxDimensions[dimension].resolve(ownerSize);
    if (isDefined(max) && max >= 0.0f) {
        size = max;
        mode = MeasureMode::kAtMost;
        return;
    }
    size = ownerSize;
    mode = isDefined(ownerSize) ? MeasureMode::kExactly : MeasureMode::kUndefined;
}

/// A root sits at its margins, shifted by its relative insets.
void placeRoot(Node& root, float ownerWidth, float ownerHeight) {
    LayoutResults& layout = root.layout();
    const Direction direction = layout.direction;
    const BoxModel::Box box = BoxModel::resolve(root, direction, ownerWidth);
    const float owner[2] = {ownerWidth, ownerHeight};
    for (std::size_t dimension = 0; dimension < 2; ++dimension) {
        float shift = 0.0f;
        if (root.style().positionType != PositionType::kStatic) {
            const float leading = BoxModel::inset(root, dimension, direction, owner[dimension]);
            const float trailing =
                BoxModel::inset(root, dimension + 2, direction, owner[dimension]);
            shift = isDefined(leading) ? leading : (isDefined(trailing) ? -trailing : 0.0f);
        }
        layout.position[dimension] = box.margin[dimension] + shift;
        layout.position[dimension + 2] = box.margin[dimension + 2] - shift;
    }
}

}  // namespace

bool Pass::layoutNode(Node& node, const Request& request) {
    LayoutResults& layout = node.layout();
    const bool stale = (node.isDirty() && layout.generation != request.generation) ||
                       layout.lastOwnerDirection != request.ownerDirection;
    if (stale) forgetCaches(layout);
    const CachedMeasurement* cached = stale ? nullptr : findCached(node, request);
    if (cached) {
        layout.measuredDimensions = {cached->computedWidth, cached->computedHeight};
    } else {
        computeNode(node, request);
        layout.lastOwnerDirection = request.ownerDirection;
        remember(layout, request);
    }
    if (request.performLayout) {
        layout.dimensions = layout.measuredDimensions;
        if (!cached) layout.computedGeneration = request.generation;
        node.finishLayout();
    }
    layout.generation = request.generation;
    return cached == nullptr;
}

void calculateLayout(Node& root, float ownerWidth, float ownerHeight, Direction direction) {
    Pass::Request request;
    request.generation = ++gGeneration;
    request.ownerDirection = direction == Direction::kInherit ? Direction::kLTR : direction;
    request.ownerWidth = ownerWidth;
    request.ownerHeight = ownerHeight;
    request.performLayout = true;
    const Direction own = Axis::resolveDirection(root.style().direction, request.ownerDirection);
    const BoxModel::Box box = BoxModel::resolve(root, own, ownerWidth);
    rootRequest(root, 0, ownerWidth, box.marginFor(0), request.availableWidth, request.widthMode);
    rootRequest(root, 1, ownerHeight, box.marginFor(1), request.availableHeight,
                request.heightMode);
    Pass::layoutNode(root, request);
    placeRoot(root, ownerWidth, ownerHeight);
    Pass::roundToPixelGrid(root, root.config().pointScaleFactor(), request.generation);
}

}  // namespace Tumbra::Flex
