#pragma once

#include <cstddef>
#include <vector>

#include "widgets/flexbox/config.h"
#include "widgets/flexbox/layout_results.h"
#include "widgets/flexbox/style.h"

namespace Tumbra::Flex {

class Node;

/// Size of a leaf's content for the offered inner size (without padding and
/// border); width or height is undefined (NaN) where its mode is kUndefined.
using MeasureFunc = Size (*)(Node& node, float width, MeasureMode widthMode, float height,
                             MeasureMode heightMode);

/// Called when a node turns dirty (it was clean before).
using DirtiedFunc = void (*)(Node& node);

/// A node of a layout tree: its style, its children (not owned), an optional
/// measure function for leaves with content, and the results of the last
/// layout pass (see calculateLayout). Whoever creates a node owns it;
/// destroying a node detaches it from its owner and leaves its children
/// without owner.
///
/// Every style setter marks the node and its ancestors dirty when the value
/// changes. Tree misuse throws LayoutError; bad values throw
/// std::invalid_argument.
class Node {
public:
    /// A root; config null stands for Config::defaults().
    explicit Node(const Config* config = nullptr);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    ///@name Tree
    /// Inserts child before position index (0 .. childCount()). Throws
    /// LayoutError when the child has an owner, this node has a measure
    /// function, or the child is this node or one of its ancestors;
    /// std::out_of_range for an index past the end.
    void insertChild(Node* child, std::size_t index);
    void appendChild(Node* child) { insertChild(child, children_.size()); }
    /// Detaches child (and forgets its layout); nothing when it is not a child.
    void removeChild(Node* child);
    void removeAllChildren();
    std::size_t childCount() const { return children_.size(); }
    /// The child at index, or null past the end.
    Node* child(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    const std::vector<Node*>& children() const { return children_; }
    Node* owner() const { return owner_; }

    /// Back to a fresh node's style, callbacks and layout; keeps the context
    /// and configuration. Throws LayoutError with children or an owner.
    void reset();

    /// A pointer the engine never touches (the wrapping object).
    void* context() const { return context_; }
    void setContext(void* context) { context_ = context; }
    const Config& config() const { return *config_; }
    ///@}

    ///@name Style
    const Style& style() const { return style_; }
    void copyStyle(const Node& other);
    void setDirection(Direction value) { update(style_.direction, value); }
    void setFlexDirection(FlexDirection value) { update(style_.flexDirection, value); }
    void setJustifyContent(Justify value) { update(style_.justifyContent, value); }
    void setAlignContent(Align value) { update(style_.alignContent, value); }
    void setAlignItems(Align value) { update(style_.alignItems, value); }
    void setAlignSelf(Align value) { update(style_.alignSelf, value); }
    void setPositionType(PositionType value) { update(style_.positionType, value); }
    void setFlexWrap(Wrap value) { update(style_.flexWrap, value); }
    void setOverflow(Overflow value) { update(style_.overflow, value); }
    void setDisplay(Display value) { update(style_.display, value); }
    void setIsReferenceBaseline(bool value) { update(style_.isReferenceBaseline, value); }
    void setAlwaysFormsContainingBlock(bool value) {
        update(style_.alwaysFormsContainingBlock, value);
    }
    /// Non-finite numbers unset the value; negative grow, shrink or aspect
    /// ratio throw std::invalid_argument.
    void setFlex(float value);
    void setFlexGrow(float value);
    void setFlexShrink(float value);
    void setAspectRatio(float value);
    /// Points, percent or auto.
    void setFlexBasis(Value value);
    /// Points, percent or auto.
    void setMargin(Edge edge, Value value);
    /// Points or percent (auto throws); likewise for the setters below.
    void setPosition(Edge edge, Value value);
    void setPadding(Edge edge, Value value);
    void setBorder(Edge edge, float points);
    void setGap(Gutter gutter, Value value);
    /// Points, percent or auto.
    void setWidth(Value value);
    void setHeight(Value value);
    void setMinWidth(Value value);
    void setMinHeight(Value value);
    void setMaxWidth(Value value);
    void setMaxHeight(Value value);
    ///@}

    ///@name Callbacks
    /// Throws LayoutError when setting one on a node with children.
    void setMeasureFunc(MeasureFunc measure);
    bool hasMeasureFunc() const { return measure_ != nullptr; }
    MeasureFunc measureFunc() const { return measure_; }
    void setDirtiedFunc(DirtiedFunc dirtied) { dirtied_ = dirtied; }
    DirtiedFunc dirtiedFunc() const { return dirtied_; }
    ///@}

    ///@name Dirtiness
    /// For leaves whose content changed; throws LayoutError on a node without
    /// measure function (style and tree changes mark dirty on their own).
    void markDirty();
    /// The node needs layout: new, or changed since its last layout.
    bool isDirty() const { return dirty_; }
    /// Set by every layout pass that reached the node; cleared by the caller.
    bool hasNewLayout() const { return hasNewLayout_; }
    void markLayoutSeen() { hasNewLayout_ = false; }
    ///@}

    ///@name Results of the last pass (rounded to the pixel grid)
    float computedLeft() const { return layout_.roundedPosition[0]; }
    float computedTop() const { return layout_.roundedPosition[1]; }
    /// Distance from the owner's right edge; for a root its right margin.
    float computedRight() const { return layout_.roundedPosition[2]; }
    float computedBottom() const { return layout_.roundedPosition[3]; }
    float computedWidth() const { return layout_.roundedDimensions[0]; }
    float computedHeight() const { return layout_.roundedDimensions[1]; }
    /// Of a physical edge, or Start/End by the node's resolved direction;
    /// the shorthands throw LayoutError.
    float computedMargin(Edge edge) const;
    float computedBorder(Edge edge) const;
    float computedPadding(Edge edge) const;
    Direction computedDirection() const { return layout_.direction; }
    /// Content larger than the node along its main axis.
    bool hadOverflow() const { return layout_.hadOverflow; }
    ///@}

    ///@name Layout pass internals
    /// Which edge lists hold any value, so that the pass skips empty ones.
    bool hasMargins() const { return margins_; }
    bool hasPaddings() const { return paddings_; }
    bool hasBorders() const { return borders_; }
    bool hasPositions() const { return positions_; }
    LayoutResults& layout() { return layout_; }
    const LayoutResults& layout() const { return layout_; }
    void markDirtyAndPropagate();
    void finishLayout() {
        dirty_ = false;
        hasNewLayout_ = true;
    }
    ///@}

private:
    template <class T>
    void update(T& field, const T& value) {
        if (field == value) return;
        field = value;
        markDirtyAndPropagate();
    }
    void updateNumber(Number& field, float value, const char* what);
    void updateEdge(EdgeValues& values, Edge edge, Value value);
    /// Unlinks a child and dirties this node; false when it is not a child.
    bool forgetChild(Node* child);
    void noteEdges();
    float computedEdge(const PhysicalEdges& edges, Edge edge) const;

    // Tree and flags first, then results, then style: the order the pass
    // reads them in.
    std::vector<Node*> children_;
    Node* owner_ = nullptr;
    const Config* config_;
    void* context_ = nullptr;
    MeasureFunc measure_ = nullptr;
    DirtiedFunc dirtied_ = nullptr;
    bool dirty_ = true;
    bool hasNewLayout_ = true;
    bool margins_ = false;
    bool paddings_ = false;
    bool borders_ = false;
    bool positions_ = false;
    LayoutResults layout_;
    Style style_;
};

}  // namespace Tumbra::Flex
