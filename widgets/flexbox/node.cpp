#include "widgets/flexbox/node.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "widgets/flexbox/layout_error.h"
#include "widgets/flexbox/message.h"

namespace Tumbra::Flex {

namespace {

Style defaultStyle(const Config& config) {
    Style style;
    if (config.useWebDefaults()) {
        style.flexDirection = FlexDirection::kRow;
        style.alignContent = Align::kStretch;
    }
    return style;
}

std::size_t edgeIndex(Edge edge) {
    return static_cast<std::size_t>(edge);
}

/// Throws for auto where only a length makes sense.
Value requireLength(Value value, const char* what) {
    if (value.isAuto()) throw std::invalid_argument(std::string(what) + " cannot be auto");
    return value;
}

bool anySet(const EdgeValues& values) {
    return std::any_of(values.begin(), values.end(),
                       [](const Value& v) { return v.unit != Unit::kUndefined; });
}

}  // namespace

Node::Node(const Config* config) : config_(config ? config : &Config::defaults()) {
    style_ = defaultStyle(*config_);
}

Node::~Node() {
    // The dying node itself is not told (no dirtied call into its owner's
    // wrapper while that is being destroyed); its owner is.
    if (owner_) owner_->forgetChild(this);
    for (Node* child : children_) child->owner_ = nullptr;
}

void Node::insertChild(Node* child, std::size_t index) {
    if (!child) throw std::invalid_argument("cannot insert a null child");
    if (child->owner_) throw LayoutError("Child already has a owner, it must be removed first.");
    if (measure_)
        throw LayoutError("Cannot add child: Nodes with measure functions cannot have children.");
    for (const Node* n = this; n; n = n->owner_)
        if (n == child) throw LayoutError("Cannot insert a node into its own subtree.");
    if (index > children_.size())
        throw std::out_of_range(formatMessage("child index %zu is past the end of %zu children",
                                              index, children_.size()));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->owner_ = this;
    markDirtyAndPropagate();
}

bool Node::forgetChild(Node* child) {
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return false;
    children_.erase(it);
    child->owner_ = nullptr;
    markDirtyAndPropagate();
    return true;
}

void Node::removeChild(Node* child) {
    if (!forgetChild(child)) return;
    child->layout_ = LayoutResults{};
    child->markDirtyAndPropagate();
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

void Node::reset() {
    if (!children_.empty())
        throw LayoutError("Cannot reset a node which still has children attached");
    if (owner_) throw LayoutError("Cannot reset a node still attached to a owner");
    style_ = defaultStyle(*config_);
    noteEdges();
    layout_ = LayoutResults{};
    measure_ = nullptr;
    dirtied_ = nullptr;
    dirty_ = true;
    hasNewLayout_ = true;
}

void Node::copyStyle(const Node& other) {
    update(style_, other.style_);
    noteEdges();
}

void Node::updateEdge(EdgeValues& values, Edge edge, Value value) {
    update(values[edgeIndex(edge)], value);
    noteEdges();
}

void Node::noteEdges() {
    margins_ = anySet(style_.margin);
    paddings_ = anySet(style_.padding);
    borders_ = anySet(style_.border);
    positions_ = anySet(style_.position);
}

void Node::updateNumber(Number& field, float value, const char* what) {
    if (value < 0.0f)
        throw std::invalid_argument(formatMessage("%s cannot be negative, got %g", what, value));
    update(field, Number{std::isfinite(value) ? value : kUndefined});
}

void Node::setFlex(float value) {
    update(style_.flex, Number{std::isfinite(value) ? value : kUndefined});
}
void Node::setFlexGrow(float value) {
    updateNumber(style_.flexGrow, value, "flex grow");
}
void Node::setFlexShrink(float value) {
    updateNumber(style_.flexShrink, value, "flex shrink");
}
void Node::setAspectRatio(float value) {
    updateNumber(style_.aspectRatio, value == 0.0f ? kUndefined : value, "aspect ratio");
}
void Node::setFlexBasis(Value value) {
    update(style_.flexBasis, value);
}
void Node::setMargin(Edge edge, Value value) {
    updateEdge(style_.margin, edge, value);
}
void Node::setPosition(Edge edge, Value value) {
    updateEdge(style_.position, edge, requireLength(value, "position"));
}
void Node::setPadding(Edge edge, Value value) {
    updateEdge(style_.padding, edge, requireLength(value, "padding"));
}
void Node::setBorder(Edge edge, float points) {
    updateEdge(style_.border, edge, Value::points(points));
}
void Node::setGap(Gutter gutter, Value value) {
    update(style_.gap[static_cast<std::size_t>(gutter)], requireLength(value, "gap"));
}
void Node::setWidth(Value value) {
    update(style_.dimensions[0], value);
}
void Node::setHeight(Value value) {
    update(style_.dimensions[1], value);
}
void Node::setMinWidth(Value value) {
    update(style_.minDimensions[0], requireLength(value, "min width"));
}
void Node::setMinHeight(Value value) {
    update(style_.minDimensions[1], requireLength(value, "min height"));
}
void Node::setMaxWidth(Value value) {
    update(style_.maxDimensions[0], requireLength(value, "max width"));
}
void Node::setMaxHeight(Value value) {
    update(style_.maxDimensions[1], requireLength(value, "max height"));
}

void Node::setMeasureFunc(MeasureFunc measure) {
    if (measure && !children_.empty())
        throw LayoutError(
            "Cannot set measure function: Nodes with measure functions cannot have children.");
    if (measure_ == measure) return;
    measure_ = measure;
    markDirtyAndPropagate();
}

void Node::markDirty() {
    if (!measure_)
        throw LayoutError("Only leaf nodes with custom measure functions should manually mark "
                          "themselves as dirty");
    markDirtyAndPropagate();
}

void Node::markDirtyAndPropagate() {
    // Walks up until an ancestor that is dirty already: its own ancestors are.
    // The whole chain is dirty before the first callback runs, so that one
    // that throws leaves no clean ancestor above a dirty node.
    std::size_t turned = 0;
    for (Node* node = this; node && !node->dirty_; node = node->owner_) {
        node->dirty_ = true;
        ++turned;
    }
    for (Node* node = this; node && turned > 0; node = node->owner_, --turned)
        if (node->dirtied_) node->dirtied_(*node);
}

float Node::computedEdge(const PhysicalEdges& edges, Edge edge) const {
    const bool rtl = layout_.direction == Direction::kRTL;
    switch (edge) {
    case Edge::kLeft:
        return edges[0];
    case Edge::kTop:
        return edges[1];
    case Edge::kRight:
        return edges[2];
    case Edge::kBottom:
        return edges[3];
    case Edge::kStart:
        return rtl ? edges[2] : edges[0];
    case Edge::kEnd:
        return rtl ? edges[0] : edges[2];
    default:
        throw LayoutError("Cannot get layout properties of multi-edge shorthands");
    }
}

float Node::computedMargin(Edge edge) const {
    return computedEdge(layout_.margin, edge);
}
float Node::computedBorder(Edge edge) const {
    return computedEdge(layout_.border, edge);
}
float Node::computedPadding(Edge edge) const {
    return computedEdge(layout_.padding, edge);
}

}  // namespace Tumbra::Flex
