#include <algorithm>

#include "widgets/flexbox/axis.h"
#include "widgets/flexbox/box_model.h"
#include "widgets/flexbox/layout_pass.h"

// Absolutely positioned children: sized by their own size, else by opposite
// insets, else shrink-to-fit; placed by their insets against the padding box
// of the containing block, else where the owner's justification and
// alignment would put them alone (their static position).

namespace Tumbra::Flex::Pass {

namespace {

/// The border-box position inside the owner where the child would sit as the
/// owner's only item, along dimension d.
float staticPosition(const Node& owner, const Node& child, const BoxModel::Box& box, std::size_t d,
                     float size) {
    const LayoutResults& layout = owner.layout();
    const Style& style = owner.style();
    const FlexDirection main = Axis::resolve(style.flexDirection, layout.direction);
    FlexDirection cross = Axis::cross(main, layout.direction);
    if (style.flexWrap == Wrap::kWrapReverse) cross = Axis::reversed(cross);
    const bool alongMain = Axis::dimension(main) == d;
    const FlexDirection axis = alongMain ? main : cross;
    const std::size_t start = Axis::startEdge(axis);
    const std::size_t end = Axis::endEdge(axis);
    const float ownerSize = layout.measuredDimensions[d];
    const float inner = ownerSize - layout.padding[d] - layout.padding[d + 2] - layout.border[d] -
                        layout.border[d + 2];
    const float free = inner - size - box.margin[start] - box.margin[end];
    float offset = 0.0f;
    if (alongMain) {
        if (style.justifyContent == Justify::kCenter)
            offset = free / 2.0f;
        else if (style.justifyContent == Justify::kFlexEnd)
            offset = free;
    } else {
        const Align align = BoxModel::alignOf(owner, child, Axis::isRow(main));
        if (align == Align::kCenter)
            offset = free / 2.0f;
        else if (align == Align::kFlexEnd)
            offset = free;
    }
    const float logical = layout.padding[start] + layout.border[start] + offset + box.margin[start];
    return Axis::isReverse(axis) ? ownerSize - logical - size : logical;
}

void layoutAbsoluteChild(const Node& containingBlock, const Node& owner, Node& child,
                         const std::array<float, 2>& ownerOffset, std::uint32_t generation) {
    const LayoutResults& block = containingBlock.layout();
    const Direction direction = owner.layout().direction;
    const std::array<float, 2> blockSize{
        block.measuredDimensions[0] - block.border[0] - block.border[2],
        block.measuredDimensions[1] - block.border[1] - block.border[3]};
    const BoxModel::Box box = BoxModel::resolve(
        child, Axis::resolveDirection(child.style().direction, direction), blockSize[0]);
    std::array<float, 2> leading{};
    std::array<float, 2> trailing{};
    std::array<float, 2> size{kUndefined, kUndefined};
    std::array<MeasureMode, 2> modes{MeasureMode::kUndefined, MeasureMode::kUndefined};
    for (std::size_t d = 0; d < 2; ++d) {
        leading[d] = BoxModel::inset(child, d, direction, blockSize[d]);
        trailing[d] = BoxModel::inset(child, d + 2, direction, blockSize[d]);
        if (BoxModel::hasDefiniteDimension(child, d, blockSize[d])) {
            size[d] = child.style().dimensions[d].resolve(blockSize[d]) + box.marginFor(d);
            modes[d] = MeasureMode::kExactly;
        } else if (isDefined(leading[d]) && isDefined(trailing[d])) {
            size[d] = std::max(blockSize[d] - leading[d] - trailing[d], 0.0f);
            modes[d] = MeasureMode::kExactly;
        }
    }
    Request request{size[0],      size[1],   modes[0], modes[1],  blockSize[0],
                    blockSize[1], direction, false,    generation};
    if (modes[0] != MeasureMode::kExactly || modes[1] != MeasureMode::kExactly) {
        // Shrink to fit: content width up to the room the insets leave.
        if (modes[0] == MeasureMode::kUndefined && isDefined(blockSize[0])) {
            request.availableWidth =
                std::max(blockSize[0] - (isDefined(leading[0]) ? leading[0] : 0.0f) -
                             (isDefined(trailing[0]) ? trailing[0] : 0.0f),
                         0.0f);
            request.widthMode = MeasureMode::kAtMost;
        }
        layoutNode(child, request);
        request.availableWidth = child.layout().measuredDimensions[0] + box.marginFor(0);
        request.availableHeight = child.layout().measuredDimensions[1] + box.marginFor(1);
        request.widthMode = MeasureMode::kExactly;
        request.heightMode = MeasureMode::kExactly;
    }
    request.performLayout = true;
    layoutNode(child, request);

    LayoutResults& layout = child.layout();
    for (std::size_t d = 0; d < 2; ++d) {
        const float extent = layout.dimensions[d];
        if (isDefined(leading[d]))
            layout.position[d] = block.border[d] + leading[d] + box.margin[d] - ownerOffset[d];
        else if (isDefined(trailing[d]))
            layout.position[d] = block.measuredDimensions[d] - block.border[d + 2] - trailing[d] -
                                 box.margin[d + 2] - extent - ownerOffset[d];
        else
            layout.position[d] = staticPosition(owner, child, box, d, extent);
        layout.position[d + 2] = owner.layout().measuredDimensions[d] - layout.position[d] - extent;
    }
}

/// Static children do not contain their absolute children: the search goes
/// on through them, tracking their offset inside the containing block.
void layoutAbsoluteIn(const Node& containingBlock, Node& owner, const std::array<float, 2>& offset,
                      std::uint32_t generation) {
    for (Node* child : owner.children()) {
        const Style& style = child->style();
        if (style.display == Display::kNone) continue;
        if (style.positionType == PositionType::kAbsolute) {
            layoutAbsoluteChild(containingBlock, owner, *child, offset, generation);
        } else if (style.positionType == PositionType::kStatic &&
                   !style.alwaysFormsContainingBlock) {
            const std::array<float, 2> inner{offset[0] + child->layout().position[0],
                                             offset[1] + child->layout().position[1]};
            layoutAbsoluteIn(containingBlock, *child, inner, generation);
        }
    }
}

}  // namespace

void layoutAbsoluteDescendants(Node& containingBlock, std::uint32_t generation) {
    layoutAbsoluteIn(containingBlock, containingBlock, {0.0f, 0.0f}, generation);
}

}  // namespace Tumbra::Flex::Pass
