#include "widgets/layout_node/layout_node.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "interface/2d_gui/imgui_ext.h"
#include "widgets/flexbox/flexbox.h"
#include "widgets/layout_node/node_registry.h"

namespace Yoga {

using Tumbra::Flex::LayoutError;
using Tumbra::Flex::Value;

struct Node::State {
    /// Null after free or freeRecursive.
    std::unique_ptr<YGNode> layoutNode;
    std::string name;
    std::string tooltip;
    std::string uniqueName;
    ImVec2 topLeft{0.0f, 0.0f};
    ImVec2 bottomRight{0.0f, 0.0f};
    ImVec2 size{0.0f, 0.0f};
    std::uint64_t topLeftGeneration = 0;
    std::uint64_t bottomRightGeneration = 0;
    std::uint64_t sizeGeneration = 0;
    std::unique_ptr<MeasureCallback> measure;
    std::unique_ptr<DirtiedCallback> dirtied;
    ImDrawList* drawList = nullptr;
};

namespace {

constexpr const char* kUniquePrefix = "##Yoga_";

float zeroIfNaN(float value) {
    return std::isnan(value) ? 0.0f : value;
}

Tumbra::Flex::Size measureThroughCallback(YGNode& node, float width,
                                          Tumbra::Flex::MeasureMode widthMode, float height,
                                          Tumbra::Flex::MeasureMode heightMode) {
    const Size size = Node::fromYGNode(&node)->callMeasureFunc(
        width, static_cast<int>(widthMode), height, static_cast<int>(heightMode));
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void dirtiedThroughCallback(YGNode& node) {
    Node::fromYGNode(&node)->callDirtiedFunc();
}

}  // namespace

Node::Node(Node* parent) : state_(std::make_unique<State>()) {
    // The registry is made before the first node is complete, so that it
    // outlives every node, static ones too.
    NodeRegistry::instance();
    state_->layoutNode = std::make_unique<YGNode>();
    state_->layoutNode->setContext(this);
    if (parent) parent->layoutNode().appendChild(state_->layoutNode.get());
    state_->uniqueName = kUniquePrefix + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

Node::~Node() {
    NodeRegistry::instance().nodeDestroyed(this);
    NodeRegistry::instance().eraseIfMapsTo(state_->name, this);
    state_->layoutNode.reset();
    state_->dirtied.reset();
    state_->measure.reset();
}

YGNode& Node::layoutNode() const {
    if (!state_->layoutNode) throw LayoutError("Cannot use a node whose layout node was freed");
    return *state_->layoutNode;
}

Node* Node::parentOrNull() const {
    return state_->layoutNode ? fromYGNode(state_->layoutNode->owner()) : nullptr;
}

// Tree

void Node::insertChild(Node* child, unsigned long index) {
    if (!child) throw std::invalid_argument("cannot insert a null child");
    layoutNode().insertChild(&child->layoutNode(), index);
}

void Node::removeChild(Node* child) {
    if (!child || !child->state_->layoutNode) return;
    layoutNode().removeChild(child->state_->layoutNode.get());
}

void Node::removeAllChildren() {
    layoutNode().removeAllChildren();
}

unsigned long Node::getChildCount() const {
    return layoutNode().childCount();
}

Node* Node::getChild(unsigned long index) const {
    return fromYGNode(layoutNode().child(index));
}

Node* Node::getParent() const {
    return fromYGNode(layoutNode().owner());
}

Node* Node::fromYGNode(YGNode* node) {
    return node ? static_cast<Node*>(node->context()) : nullptr;
}

std::uintptr_t Node::getId() const {
    return reinterpret_cast<std::uintptr_t>(this);
}

void Node::copyStyle(const Node& other) {
    layoutNode().copyStyle(other.layoutNode());
}

void Node::reset() {
    // The engine refuses before changing anything; the callbacks go only
    // once it has let go of them.
    layoutNode().reset();
    state_->measure.reset();
    state_->dirtied.reset();
}

void Node::free() {
    state_->layoutNode.reset();
}

void Node::freeRecursive() {
    YGNode* node = state_->layoutNode.get();
    if (!node) return;
    // Each descendant's own node lets go of its engine node, so that none of
    // them uses or releases it again.
    while (node->childCount() > 0) {
        YGNode* child = node->child(node->childCount() - 1);
        if (Node* wrapper = fromYGNode(child))
            wrapper->freeRecursive();
        else
            node->removeChild(child);
    }
    free();
}

// Names, ids and tooltip

void Node::setName(const std::string& name) {
    NodeRegistry& registry = NodeRegistry::instance();
    registry.erase(state_->name);
    state_->name = name;
    state_->uniqueName = kUniquePrefix + name;
    registry.assign(name, this);
}

const std::string& Node::getName() const {
    return state_->name;
}

const std::string& Node::getUniqueName() const {
    return state_->uniqueName;
}

Node* Node::find(const std::string& name) {
    return NodeRegistry::instance().find(name);
}

void Node::setTooltip(const std::string& tooltip) {
    state_->tooltip = tooltip;
}

const std::string& Node::getTooltip() const {
    return state_->tooltip;
}

// Style

void Node::setPositionType(YGPositionType value) {
    layoutNode().setPositionType(value);
}
YGPositionType Node::getPositionType() const {
    return layoutNode().style().positionType;
}
void Node::setPosition(float points, YGEdge edge) {
    layoutNode().setPosition(edge, Value::points(points));
}
void Node::setPositionPercent(float percent, YGEdge edge) {
    layoutNode().setPosition(edge, Value::percent(percent));
}
float Node::getPosition(YGEdge edge) const {
    return layoutNode().style().position[static_cast<std::size_t>(edge)].value;
}
void Node::setAlignContent(YGAlign value) {
    layoutNode().setAlignContent(value);
}
YGAlign Node::getAlignContent() const {
    return layoutNode().style().alignContent;
}
void Node::setAlignItems(YGAlign value) {
    layoutNode().setAlignItems(value);
}
YGAlign Node::getAlignItems() const {
    return layoutNode().style().alignItems;
}
void Node::setAlignSelf(YGAlign value) {
    layoutNode().setAlignSelf(value);
}
YGAlign Node::getAlignSelf() const {
    return layoutNode().style().alignSelf;
}
void Node::setFlexDirection(YGFlexDirection value) {
    layoutNode().setFlexDirection(value);
}
YGFlexDirection Node::getFlexDirection() const {
    return layoutNode().style().flexDirection;
}
void Node::setDirection(YGDirection value) {
    layoutNode().setDirection(value);
}
YGDirection Node::getDirection() const {
    return layoutNode().style().direction;
}
void Node::setFlexWrap(YGWrap value) {
    layoutNode().setFlexWrap(value);
}
YGWrap Node::getFlexWrap() const {
    return layoutNode().style().flexWrap;
}
void Node::setJustifyContent(YGJustify value) {
    layoutNode().setJustifyContent(value);
}
YGJustify Node::getJustifyContent() const {
    return layoutNode().style().justifyContent;
}
void Node::setMargin(float points, YGEdge edge) {
    layoutNode().setMargin(edge, Value::points(points));
}
void Node::setMarginPercent(float percent, YGEdge edge) {
    layoutNode().setMargin(edge, Value::percent(percent));
}
void Node::setMarginAuto(YGEdge edge) {
    layoutNode().setMargin(edge, Value::automatic());
}
float Node::getMargin(YGEdge edge) const {
    return zeroIfNaN(layoutNode().computedMargin(edge));
}
void Node::setOverflow(YGOverflow value) {
    layoutNode().setOverflow(value);
}
YGOverflow Node::getOverflow() const {
    return layoutNode().style().overflow;
}
void Node::setDisplay(YGDisplay value) {
    layoutNode().setDisplay(value);
}
YGDisplay Node::getDisplay() const {
    return layoutNode().style().display;
}
void Node::hide() {
    setDisplay(YGDisplay::kNone);
}
void Node::show() {
    setDisplay(YGDisplay::kFlex);
}
bool Node::isVisible() const {
    return getDisplay() != YGDisplay::kNone;
}
void Node::setFlex(float value) {
    layoutNode().setFlex(value);
}
void Node::setFlexBasis(float points) {
    layoutNode().setFlexBasis(Value::points(points));
}
void Node::setFlexBasisPercent(float percent) {
    layoutNode().setFlexBasis(Value::percent(percent));
}
void Node::setFlexBasisAuto() {
    layoutNode().setFlexBasis(Value::automatic());
}
float Node::getFlexBasis() const {
    return layoutNode().style().flexBasis.value;
}
void Node::setFlexGrow(float value) {
    layoutNode().setFlexGrow(value);
}
float Node::getFlexGrow() const {
    const Tumbra::Flex::Number& grow = layoutNode().style().flexGrow;
    return grow.isDefined() ? grow.value : 0.0f;
}
void Node::setFlexShrink(float value) {
    layoutNode().setFlexShrink(value);
}
float Node::getFlexShrink() const {
    const YGNode& node = layoutNode();
    const Tumbra::Flex::Number& shrink = node.style().flexShrink;
    if (shrink.isDefined()) return shrink.value;
    return node.config().useWebDefaults() ? 1.0f : 0.0f;
}
void Node::setWidth(float points) {
    layoutNode().setWidth(Value::points(points));
}
void Node::setWidthPercent(float percent) {
    layoutNode().setWidth(Value::percent(percent));
}
void Node::setWidthAuto() {
    layoutNode().setWidth(Value::automatic());
}
float Node::getWidth() const {
    return layoutNode().style().dimensions[0].value;
}
void Node::setHeight(float points) {
    layoutNode().setHeight(Value::points(points));
}
void Node::setHeightPercent(float percent) {
    layoutNode().setHeight(Value::percent(percent));
}
void Node::setHeightAuto() {
    layoutNode().setHeight(Value::automatic());
}
float Node::getHeight() const {
    return layoutNode().style().dimensions[1].value;
}
void Node::setMinWidth(float points) {
    layoutNode().setMinWidth(Value::points(points));
}
void Node::setMinWidthPercent(float percent) {
    layoutNode().setMinWidth(Value::percent(percent));
}
void Node::setMinHeight(float points) {
    layoutNode().setMinHeight(Value::points(points));
}
void Node::setMinHeightPercent(float percent) {
    layoutNode().setMinHeight(Value::percent(percent));
}
void Node::setMaxWidth(float points) {
    layoutNode().setMaxWidth(Value::points(points));
}
void Node::setMaxWidthPercent(float percent) {
    layoutNode().setMaxWidth(Value::percent(percent));
}
void Node::setMaxHeight(float points) {
    layoutNode().setMaxHeight(Value::points(points));
}
void Node::setMaxHeightPercent(float percent) {
    layoutNode().setMaxHeight(Value::percent(percent));
}
float Node::getMinWidth() const {
    return layoutNode().style().minDimensions[0].value;
}
float Node::getMinHeight() const {
    return layoutNode().style().minDimensions[1].value;
}
float Node::getMaxWidth() const {
    return layoutNode().style().maxDimensions[0].value;
}
float Node::getMaxHeight() const {
    return layoutNode().style().maxDimensions[1].value;
}
void Node::setAspectRatio(float ratio) {
    layoutNode().setAspectRatio(ratio);
}
float Node::getAspectRatio() const {
    return layoutNode().style().aspectRatio.value;
}
void Node::setBorder(float points, YGEdge edge) {
    layoutNode().setBorder(edge, points);
}
float Node::getBorder(YGEdge edge) const {
    return zeroIfNaN(layoutNode().computedBorder(edge));
}
void Node::setPadding(float points, YGEdge edge) {
    layoutNode().setPadding(edge, Value::points(points));
}
void Node::setPaddingPercent(float percent, YGEdge edge) {
    layoutNode().setPadding(edge, Value::percent(percent));
}
float Node::getPadding(YGEdge edge) const {
    return zeroIfNaN(layoutNode().computedPadding(edge));
}
void Node::setGap(float points, YGGutter gutter) {
    layoutNode().setGap(gutter, Value::points(points));
}
void Node::setGapPercent(float percent, YGGutter gutter) {
    layoutNode().setGap(gutter, Value::percent(percent));
}
float Node::getGap(YGGutter gutter) const {
    return zeroIfNaN(layoutNode().style().gap[static_cast<std::size_t>(gutter)].value);
}
void Node::setIsReferenceBaseline(bool value) {
    layoutNode().setIsReferenceBaseline(value);
}
bool Node::isReferenceBaseline() const {
    return layoutNode().style().isReferenceBaseline;
}
void Node::setAlwaysFormsContainingBlock(bool value) {
    layoutNode().setAlwaysFormsContainingBlock(value);
}

// Layout pass and computed values

void Node::calculateLayout(float width, float height, YGDirection direction) {
    YGNode& node = layoutNode();
    NodeRegistry::instance().advanceLayoutGeneration();
    Tumbra::Flex::calculateLayout(node, width, height, direction);
}

void Node::markDirty() {
    layoutNode().markDirty();
}

bool Node::isDirty() const {
    return layoutNode().isDirty();
}

void Node::markLayoutSeen() {
    layoutNode().markLayoutSeen();
}

bool Node::hasNewLayout() const {
    return layoutNode().hasNewLayout();
}

float Node::getComputedLeft() const {
    return layoutNode().computedLeft();
}
float Node::getComputedRight() const {
    return layoutNode().computedRight();
}
float Node::getComputedTop() const {
    return layoutNode().computedTop();
}
float Node::getComputedBottom() const {
    return layoutNode().computedBottom();
}
float Node::getComputedWidth() const {
    return layoutNode().computedWidth();
}
float Node::getComputedHeight() const {
    return layoutNode().computedHeight();
}
float Node::getComputedMargin(YGEdge edge) const {
    return layoutNode().computedMargin(edge);
}
float Node::getComputedBorder(YGEdge edge) const {
    return layoutNode().computedBorder(edge);
}
float Node::getComputedPadding(YGEdge edge) const {
    return layoutNode().computedPadding(edge);
}

Layout Node::getComputedLayout() const {
    const YGNode& node = layoutNode();
    return Layout{node.computedLeft(),   node.computedRight(), node.computedTop(),
                  node.computedBottom(), node.computedWidth(), node.computedHeight()};
}

// Absolute geometry

ImVec2 Node::getTopLeft() const {
    const std::uint64_t generation = NodeRegistry::instance().layoutGeneration();
    if (state_->topLeftGeneration != generation) {
        const YGNode& node = layoutNode();
        const Node* parent = parentOrNull();
        const ImVec2 origin = parent ? parent->getTopLeft() : ImVec2(0.0f, 0.0f);
        state_->topLeft = ImVec2(origin.x + node.computedLeft(), origin.y + node.computedTop());
        state_->topLeftGeneration = generation;
    }
    return state_->topLeft;
}

ImVec2 Node::getSize() const {
    const std::uint64_t generation = NodeRegistry::instance().layoutGeneration();
    if (state_->sizeGeneration != generation) {
        const YGNode& node = layoutNode();
        state_->size = ImVec2(node.computedWidth(), node.computedHeight());
        state_->sizeGeneration = generation;
    }
    return state_->size;
}

ImVec2 Node::getBottomRight() const {
    const std::uint64_t generation = NodeRegistry::instance().layoutGeneration();
    if (state_->bottomRightGeneration != generation) {
        const ImVec2 topLeft = getTopLeft();
        const ImVec2 size = getSize();
        state_->bottomRight = ImVec2(topLeft.x + size.x, topLeft.y + size.y);
        state_->bottomRightGeneration = generation;
    }
    return state_->bottomRight;
}

ImRect Node::getRect() const {
    return ImRect(getTopLeft(), getBottomRight());
}

// Callbacks

void Node::setMeasureFunc(MeasureCallback* callback) {
    if (!callback) {
        unsetMeasureFunc();
        return;
    }
    if (callback == state_->measure.get()) return;
    YGNode& node = layoutNode();
    node.setMeasureFunc(measureThroughCallback);
    const bool replacing = state_->measure != nullptr;
    state_->measure.reset(callback);
    // A new callback may measure differently.
    if (replacing) node.markDirty();
}

void Node::unsetMeasureFunc() {
    if (state_->layoutNode) state_->layoutNode->setMeasureFunc(nullptr);
    state_->measure.reset();
}

Size Node::callMeasureFunc(float width, int widthMode, float height, int heightMode) const {
    if (!state_->measure) throw LayoutError("The node has no measure callback");
    return state_->measure->measure(width, widthMode, height, heightMode);
}

void Node::setDirtiedFunc(DirtiedCallback* callback) {
    if (!callback) {
        unsetDirtiedFunc();
        return;
    }
    if (callback == state_->dirtied.get()) return;
    layoutNode().setDirtiedFunc(dirtiedThroughCallback);
    state_->dirtied.reset(callback);
}

void Node::unsetDirtiedFunc() {
    if (state_->layoutNode) state_->layoutNode->setDirtiedFunc(nullptr);
    state_->dirtied.reset();
}

void Node::callDirtiedFunc() const {
    if (!state_->dirtied) throw LayoutError("The node has no dirtied callback");
    state_->dirtied->dirtied();
}

// Draw lists

ImDrawList* Node::getDrawList() const {
    for (const Node* node = this; node; node = node->parentOrNull())
        if (node->state_->drawList) return node->state_->drawList;
    if (!ImGui::GetCurrentContext() || !ImGui::GetCurrentWindowRead())
        throw std::logic_error("No ImGui window to draw into");
    return ImGui::GetWindowDrawList();
}

void Node::setDrawList(ImDrawList* drawList) {
    state_->drawList = drawList;
}

void Node::createDrawList() {
    state_->drawList = ImGuiExt::CreateDrawList();
}

void Node::submitDrawList() {
    ImGuiExt::SubmitDrawList(std::exchange(state_->drawList, nullptr), {});
}

}  // namespace Yoga
