#include <algorithm>
#include <deque>

#include "widgets/flexbox/axis.h"
#include "widgets/flexbox/flex_item.h"

// The flexbox algorithm for one container: flex base sizes, lines, flexing
// (flex_line.cpp), the container's size, main-axis justification, cross-axis
// alignment of items and lines, then positions in physical coordinates.
// Positions are worked out from each axis' start edge and turned into left
// and top once the container's size is known.

namespace Tumbra::Flex::Pass {

namespace {

/// Item and line buffers, one pair per nesting depth, kept between passes.
class Scratch {
public:
    Scratch() {
        if (depth_ == pool_.size()) pool_.emplace_back();
        Buffers& buffers = pool_[depth_++];
        buffers.items.clear();
        buffers.lines.clear();
        items = &buffers.items;
        lines = &buffers.lines;
    }
    ~Scratch() { --depth_; }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<Item>* items;
    std::vector<Line>* lines;

private:
    struct Buffers {
        std::vector<Item> items;
        std::vector<Line> lines;
    };
    // Scratch of each thread's nested passes, empty between them.
    static thread_local std::deque<Buffers> pool_;
    static thread_local std::size_t depth_;
};

thread_local std::deque<Scratch::Buffers> Scratch::pool_;
thread_local std::size_t Scratch::depth_ = 0;

/// A fixed width or height turns the other one exact too.
void applyAspectRatio(const Node& node, const BoxModel::Box& box, std::array<float, 2>& size,
                      std::array<MeasureMode, 2>& mode) {
    const Number& ratio = node.style().aspectRatio;
    if (!ratio.isDefined()) return;
    if (mode[0] == MeasureMode::kExactly && mode[1] != MeasureMode::kExactly) {
        size[1] = (size[0] - box.marginFor(0)) / ratio.value + box.marginFor(1);
        mode[1] = MeasureMode::kExactly;
    } else if (mode[1] == MeasureMode::kExactly && mode[0] != MeasureMode::kExactly) {
        size[0] = (size[1] - box.marginFor(1)) * ratio.value + box.marginFor(0);
        mode[0] = MeasureMode::kExactly;
    }
}

Frame makeFrame(Node& node, const Request& request) {
    const Style& style = node.style();
    const Direction direction = Axis::resolveDirection(style.direction, request.ownerDirection);
    const FlexDirection mainAxis = Axis::resolve(style.flexDirection, direction);
    const FlexDirection crossAxis = Axis::cross(mainAxis, direction);
    Frame frame{.node = node,
                .style = style,
                .direction = direction,
                .mainAxis = mainAxis,
                .crossAxis = crossAxis,
                .effectiveCrossAxis =
                    style.flexWrap == Wrap::kWrapReverse ? Axis::reversed(crossAxis) : crossAxis,
                .mainDim = Axis::dimension(mainAxis),
                .crossDim = Axis::dimension(crossAxis),
                .mainIsRow = Axis::isRow(mainAxis),
                .wrap = style.flexWrap != Wrap::kNoWrap,
                .box = BoxModel::resolve(node, direction, request.ownerWidth),
                .available = {request.availableWidth, request.availableHeight},
                .mode = {request.widthMode, request.heightMode},
                .ownerSize = {request.ownerWidth, request.ownerHeight},
                .inner = {},
                .minInner = {},
                .maxInner = {},
                .mainGap = 0.0f,
                .crossGap = 0.0f,
                .performLayout = request.performLayout,
                .baselineLayout = false,
                .generation = request.generation};
    applyAspectRatio(node, frame.box, frame.available, frame.mode);
    for (std::size_t d = 0; d < 2; ++d) {
        const float paddingAndBorder = frame.box.paddingAndBorderFor(d);
        frame.minInner[d] = style.minDimensions[d].resolve(frame.ownerSize[d]) - paddingAndBorder;
        frame.maxInner[d] = style.maxDimensions[d].resolve(frame.ownerSize[d]) - paddingAndBorder;
        float inner = frame.available[d] - frame.box.marginFor(d) - paddingAndBorder;
        if (isDefined(inner)) {
            if (isDefined(frame.maxInner[d])) inner = std::min(inner, frame.maxInner[d]);
            if (isDefined(frame.minInner[d])) inner = std::max(inner, frame.minInner[d]);
            inner = std::max(inner, 0.0f);
        }
        frame.inner[d] = inner;
    }
    frame.mainGap = BoxModel::gap(style, frame.mainIsRow, frame.inner[frame.mainDim]);
    frame.crossGap = BoxModel::gap(style, !frame.mainIsRow, frame.inner[frame.crossDim]);
    return frame;
}

/// The node's size where the request fixes it (exact modes).
float exactSize(const Frame& frame, std::size_t d) {
    return BoxModel::bound(frame.node, d, frame.available[d] - frame.box.marginFor(d),
                           frame.ownerSize[d], frame.box.paddingAndBorderFor(d));
}

/// A leaf with content: the measure function sizes what the request leaves open.
void measureLeaf(const Frame& frame) {
    Node& node = frame.node;
    std::array<float, 2>& measured = node.layout().measuredDimensions;
    if (frame.mode[0] == MeasureMode::kExactly && frame.mode[1] == MeasureMode::kExactly) {
        measured = {exactSize(frame, 0), exactSize(frame, 1)};
        return;
    }
    std::array<float, 2> inner{};
    for (std::size_t d = 0; d < 2; ++d) {
        const float available =
            frame.available[d] - frame.box.marginFor(d) - frame.box.paddingAndBorderFor(d);
        inner[d] = isDefined(available) ? std::max(available, 0.0f) : kUndefined;
    }
    const Size content = node.measureFunc()(node, inner[0], frame.mode[0], inner[1], frame.mode[1]);
    const std::array<float, 2> contentSize{content.width, content.height};
    for (std::size_t d = 0; d < 2; ++d) {
        if (frame.mode[d] == MeasureMode::kExactly) {
            measured[d] = exactSize(frame, d);
            continue;
        }
        const float size = std::isfinite(contentSize[d]) ? std::max(contentSize[d], 0.0f) : 0.0f;
        const float paddingAndBorder = frame.box.paddingAndBorderFor(d);
        measured[d] =
            BoxModel::bound(node, d, size + paddingAndBorder, frame.ownerSize[d], paddingAndBorder);
    }
}

/// A node without children is its padding and border unless told its size.
void measureEmpty(const Frame& frame) {
    for (std::size_t d = 0; d < 2; ++d) {
        const float paddingAndBorder = frame.box.paddingAndBorderFor(d);
        frame.node.layout().measuredDimensions[d] =
            frame.mode[d] == MeasureMode::kExactly
                ? exactSize(frame, d)
                : BoxModel::bound(frame.node, d, paddingAndBorder, frame.ownerSize[d],
                                  paddingAndBorder);
    }
}

/// The child's own size along dimension d, when it has one.
bool definiteSize(const Frame& frame, const Node& child, std::size_t d) {
    return d == frame.crossDim ? hasDefiniteCross(frame, child)
                               : BoxModel::hasDefiniteDimension(child, d, frame.inner[d]);
}

/// The flex base size: the flex basis, else the main size, else the content
/// measured within the container (exactly as wide as a stretching single
/// line, at most as large as the container elsewhere).
float flexBaseSize(const Frame& frame, const Item& item) {
    Node& child = *item.node;
    const std::size_t main = frame.mainDim;
    const std::size_t cross = frame.crossDim;
    const float paddingAndBorder = item.paddingAndBorderFor(main);
    const float basis = BoxModel::flexBasis(child).resolve(frame.inner[main]);
    if (isDefined(basis)) return std::max(basis, paddingAndBorder);
    if (definiteSize(frame, child, main))
        return std::max(child.style().dimensions[main].resolve(frame.inner[main]),
                        paddingAndBorder);

    std::array<float, 2> size{kUndefined, kUndefined};
    std::array<MeasureMode, 2> modes{MeasureMode::kUndefined, MeasureMode::kUndefined};
    for (std::size_t d = 0; d < 2; ++d) {
        if (definiteSize(frame, child, d)) {
            size[d] = child.style().dimensions[d].resolve(frame.inner[d]) + item.marginFor(d);
            modes[d] = MeasureMode::kExactly;
        } else if (isDefined(frame.inner[d]) &&
                   !(d == main && frame.style.overflow == Overflow::kScroll)) {
            size[d] = frame.inner[d];
            modes[d] = MeasureMode::kAtMost;
        }
    }
    if (modes[cross] != MeasureMode::kExactly && stretchesToContainer(frame, item)) {
        size[cross] = frame.inner[cross];
        modes[cross] = MeasureMode::kExactly;
    }
    const Number& ratio = child.style().aspectRatio;
    if (ratio.isDefined() && modes[cross] == MeasureMode::kExactly) {
        const float crossSize = size[cross] - item.marginFor(cross);
        size[main] = (frame.mainIsRow ? crossSize * ratio.value : crossSize / ratio.value) +
                     item.marginFor(main);
        modes[main] = MeasureMode::kExactly;
    }
    for (std::size_t d = 0; d < 2; ++d)
        BoxModel::constrainToMax(child, d, frame.inner[d], item.marginFor(d), modes[d], size[d]);
    layoutNode(child, frame.request(size, modes, false));
    return std::max(child.layout().measuredDimensions[main], paddingAndBorder);
}

/// In-flow children with their base sizes; hidden children get an empty
/// layout, absolute ones are placed after the rest.
void collectItems(Frame& frame, std::vector<Item>& items) {
    for (Node* child : frame.node.children()) {
        if (child->style().display == Display::kNone) {
            zeroLayout(*child);
            continue;
        }
        if (child->style().positionType == PositionType::kAbsolute) continue;
        Item item;
        item.node = child;
        item.box = BoxModel::resolve(
            *child, Axis::resolveDirection(child->style().direction, frame.direction),
            frame.inner[0]);
        item.align = BoxModel::alignOf(frame.node, *child, frame.mainIsRow);
        items.push_back(item);
    }
    frame.baselineLayout = isBaselineLayout(frame.node);
    for (Item& item : items) {
        item.basis = flexBaseSize(frame, item);
        item.hypothetical =
            BoxModel::bound(*item.node, frame.mainDim, item.basis, frame.inner[frame.mainDim],
                            item.paddingAndBorderFor(frame.mainDim));
    }
}

/// Breaks the items into lines (one line unless wrapping) and flexes each.
void buildLines(const Frame& frame, std::vector<Item>& items, std::vector<Line>& lines) {
    const std::size_t main = frame.mainDim;
    std::size_t begin = 0;
    while (begin < items.size()) {
        Line line;
        line.begin = begin;
        std::size_t i = begin;
        for (; i < items.size(); ++i) {
            const float gap = i > begin ? frame.mainGap : 0.0f;
            const float outer = items[i].hypothetical + items[i].marginFor(main);
            if (frame.wrap && i > begin && line.hypotheticalMain + gap + outer > frame.inner[main])
                break;
            line.hypotheticalMain += gap + outer;
            items[i].node->layout().lineIndex = static_cast<std::uint32_t>(lines.size());
        }
        line.end = i;
        resolveLine(frame, items, line);
        lines.push_back(line);
        begin = i;
    }
}

/// The container's size along one axis from its content (or the request).
float containerSize(const Frame& frame, std::size_t d, float content) {
    const float paddingAndBorder = frame.box.paddingAndBorderFor(d);
    switch (frame.mode[d]) {
    case MeasureMode::kExactly:
        return exactSize(frame, d);
    case MeasureMode::kAtMost:
        if (frame.style.overflow == Overflow::kScroll)
            return std::max(
                std::min(frame.inner[d] + paddingAndBorder,
                         BoxModel::clampMinMax(frame.node, d, content + paddingAndBorder,
                                               frame.ownerSize[d])),
                paddingAndBorder);
        [[fallthrough]];
    default:
        return BoxModel::bound(frame.node, d, content + paddingAndBorder, frame.ownerSize[d],
                               paddingAndBorder);
    }
}

/// Left and top from the axis positions, shifted by relative insets.
void placeItems(const Frame& frame, const std::vector<Item>& items) {
    const std::array<float, 2>& size = frame.node.layout().measuredDimensions;
    const std::array<float, 2> inner{size[0] - frame.box.paddingAndBorderFor(0),
                                     size[1] - frame.box.paddingAndBorderFor(1)};
    for (const Item& item : items) {
        LayoutResults& layout = item.node->layout();
        std::array<float, 2> origin{};
        const float mainSize = layout.dimensions[frame.mainDim];
        const float crossSize = layout.dimensions[frame.crossDim];
        origin[frame.mainDim] = Axis::isReverse(frame.mainAxis)
                                    ? size[frame.mainDim] - item.mainPosition - mainSize
                                    : item.mainPosition;
        origin[frame.crossDim] = Axis::isReverse(frame.effectiveCrossAxis)
                                     ? size[frame.crossDim] - item.crossPosition - crossSize
                                     : item.crossPosition;
        for (std::size_t d = 0; d < 2; ++d) {
            float shift = 0.0f;
            if (item.node->style().positionType == PositionType::kRelative) {
                const float leading = BoxModel::inset(*item.node, d, frame.direction, inner[d]);
                const float trailing =
                    BoxModel::inset(*item.node, d + 2, frame.direction, inner[d]);
                shift = isDefined(leading) ? leading : (isDefined(trailing) ? -trailing : 0.0f);
            }
            layout.position[d] = origin[d] + shift;
            layout.position[d + 2] = size[d] - layout.position[d] - layout.dimensions[d];
        }
    }
}

bool formsContainingBlock(const Node& node) {
    return node.style().positionType != PositionType::kStatic ||
           node.style().alwaysFormsContainingBlock || !node.owner();
}

void layoutContainer(Frame& frame) {
    Scratch scratch;
    std::vector<Item>& items = *scratch.items;
    std::vector<Line>& lines = *scratch.lines;
    frame.node.layout().hadOverflow = false;
    collectItems(frame, items);
    buildLines(frame, items, lines);

    float contentMain = 0.0f;
    float contentCross = frame.crossGap * static_cast<float>(lines.empty() ? 0 : lines.size() - 1);
    for (const Line& line : lines) {
        contentMain = std::max(contentMain, line.usedMain);
        contentCross += line.cross;
    }
    std::array<float, 2>& measured = frame.node.layout().measuredDimensions;
    measured[frame.mainDim] = containerSize(frame, frame.mainDim, contentMain);
    measured[frame.crossDim] = containerSize(frame, frame.crossDim, contentCross);
    if (!frame.performLayout) return;

    const float innerMain = measured[frame.mainDim] - frame.box.paddingAndBorderFor(frame.mainDim);
    const float innerCross =
        measured[frame.crossDim] - frame.box.paddingAndBorderFor(frame.crossDim);
    for (const Line& line : lines) justifyLine(frame, items, line, innerMain);
    alignLines(frame, items, lines, innerCross);
    placeItems(frame, items);
    if (formsContainingBlock(frame.node)) layoutAbsoluteDescendants(frame.node, frame.generation);
}

}  // namespace

void computeNode(Node& node, const Request& request) {
    Frame frame = makeFrame(node, request);
    LayoutResults& layout = node.layout();
    layout.direction = frame.direction;
    if (request.performLayout) {
        layout.margin = frame.box.margin;
        layout.border = frame.box.border;
        layout.padding = frame.box.padding;
    }
    if (node.hasMeasureFunc())
        measureLeaf(frame);
    else if (node.childCount() == 0)
        measureEmpty(frame);
    else if (!request.performLayout && frame.mode[0] == MeasureMode::kExactly &&
             frame.mode[1] == MeasureMode::kExactly)
        layout.measuredDimensions = {exactSize(frame, 0), exactSize(frame, 1)};
    else
        layoutContainer(frame);
}

void zeroLayout(Node& node) {
    LayoutResults& layout = node.layout();
    layout.position = {};
    layout.dimensions = {0.0f, 0.0f};
    layout.measuredDimensions = {0.0f, 0.0f};
    layout.margin = {};
    layout.border = {};
    layout.padding = {};
    layout.hadOverflow = false;
    layout.cachedLayout.valid = false;
    node.finishLayout();
    for (Node* child : node.children()) zeroLayout(*child);
}

}  // namespace Tumbra::Flex::Pass
