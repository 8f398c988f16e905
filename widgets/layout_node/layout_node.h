#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/export.h"
#include "widgets/layout_node/computed_layout.h"
#include "widgets/layout_node/layout_callbacks.h"
#include "widgets/layout_node/yoga_enums.h"

namespace Yoga {

/// The retained layout node every widget stands on: one node of the flexbox
/// engine (Tumbra::Flex::Node, laid out with the default configuration) plus
/// what the immediate-mode interface needs around it: a name to be found by,
/// a unique Dear ImGui id, a tooltip, owned measure and dirtied callbacks,
/// an optional draw list, and absolute screen geometry cached per layout
/// pass.
///
/// Per frame: build or change the tree and its style, calculateLayout on the
/// root once, then draw; drawing reads getTopLeft, getSize and getRect, each
/// computed at most once per node and layout pass.
///
/// A node does not own its children, its parent or its draw list. Destroying
/// it detaches it from its parent and leaves its children as roots.
///
/// Misuse the engine refuses throws Tumbra::Flex::LayoutError (a
/// std::logic_error) with the engine's message: a child that already has a
/// parent, children on a measured node and the reverse, reset of a node in a
/// tree, markDirty without a measure callback, edge shorthands read as
/// computed edges. So does every call that needs the engine node after free
/// or freeRecursive released it, except where said otherwise.
class TM_API Node {
public:
    /// A root, or the last child of parent.
    explicit Node(Node* parent);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    ///@name Tree
    /// Inserts child before position index (0 .. getChildCount()); throws
    /// std::out_of_range past the end.
    void insertChild(Node* child, unsigned long index);
    /// Nothing when child is not a child (or was freed).
    void removeChild(Node* child);
    /// The children live on as roots.
    void removeAllChildren();
    unsigned long getChildCount() const;
    /// The child at index, or null past the end.
    Node* getChild(unsigned long index) const;
    /// Null for a root.
    Node* getParent() const;
    /// The node wrapping an engine node, or null.
    static Node* fromYGNode(YGNode* node);
    /// This node's address: its identity for the bindings, an ImGui id seed.
    std::uintptr_t getId() const;
    void copyStyle(const Node& other);
    /// Drops both callbacks and returns to a fresh node's style and layout;
    /// refused while the node has children or a parent.
    void reset();
    /// Releases the engine node now (detaching it from the tree); the node
    /// keeps its name, callbacks and strings. Nothing once released.
    void free();
    /// free for this node and its whole subtree.
    void freeRecursive();
    ///@}

    ///@name Names, ids and tooltip
    /// Drops the registry entry of the current name (whichever node it maps
    /// to), takes the new name, "##Yoga_" + name as unique name, and makes
    /// the name find this node (taking it over from another node).
    void setName(const std::string& name);
    const std::string& getName() const;
    /// The Dear ImGui id: "##Yoga_" and the decimal address until named.
    const std::string& getUniqueName() const;
    /// The node most recently given that name, or null.
    static Node* find(const std::string& name);
    void setTooltip(const std::string& tooltip);
    const std::string& getTooltip() const;
    ///@}

    ///@name Style: each setter changes that value alone
    void setPositionType(YGPositionType value);
    YGPositionType getPositionType() const;
    void setPosition(float points, YGEdge edge);
    void setPositionPercent(float percent, YGEdge edge);
    /// The stored inset's number without its unit; NaN when unset.
    float getPosition(YGEdge edge) const;
    void setAlignContent(YGAlign value);
    YGAlign getAlignContent() const;
    void setAlignItems(YGAlign value);
    YGAlign getAlignItems() const;
    void setAlignSelf(YGAlign value);
    YGAlign getAlignSelf() const;
    void setFlexDirection(YGFlexDirection value);
    YGFlexDirection getFlexDirection() const;
    void setDirection(YGDirection value);
    YGDirection getDirection() const;
    void setFlexWrap(YGWrap value);
    YGWrap getFlexWrap() const;
    void setJustifyContent(YGJustify value);
    YGJustify getJustifyContent() const;
    void setMargin(float points, YGEdge edge);
    void setMarginPercent(float percent, YGEdge edge);
    void setMarginAuto(YGEdge edge);
    /// The computed margin of a physical (or start, end) edge; NaN reads 0.
    float getMargin(YGEdge edge) const;
    void setOverflow(YGOverflow value);
    YGOverflow getOverflow() const;
    void setDisplay(YGDisplay value);
    YGDisplay getDisplay() const;
    /// Display none.
    void hide();
    /// Display flex.
    void show();
    /// Display is not none.
    bool isVisible() const;
    /// The flex shorthand: > 0 grows from a zero basis, < 0 shrinks.
    void setFlex(float value);
    void setFlexBasis(float points);
    void setFlexBasisPercent(float percent);
    void setFlexBasisAuto();
    /// The number without its unit; NaN when auto or unset.
    float getFlexBasis() const;
    /// Not negative (std::invalid_argument otherwise).
    void setFlexGrow(float value);
    /// The grow factor set; 0 when unset.
    float getFlexGrow() const;
    /// Not negative (std::invalid_argument otherwise).
    void setFlexShrink(float value);
    /// The shrink factor set; when unset the engine's default, 0.
    float getFlexShrink() const;
    void setWidth(float points);
    void setWidthPercent(float percent);
    void setWidthAuto();
    /// The number without its unit; NaN when auto or unset.
    float getWidth() const;
    void setHeight(float points);
    void setHeightPercent(float percent);
    void setHeightAuto();
    /// The number without its unit; NaN when auto or unset.
    float getHeight() const;
    void setMinWidth(float points);
    void setMinWidthPercent(float percent);
    void setMinHeight(float points);
    void setMinHeightPercent(float percent);
    void setMaxWidth(float points);
    void setMaxWidthPercent(float percent);
    void setMaxHeight(float points);
    void setMaxHeightPercent(float percent);
    /// The numbers without their units; NaN when unset.
    float getMinWidth() const;
    float getMinHeight() const;
    float getMaxWidth() const;
    float getMaxHeight() const;
    /// Width over height, > 0; 0 or a non-finite value unsets it.
    void setAspectRatio(float ratio);
    /// NaN when unset.
    float getAspectRatio() const;
    void setBorder(float points, YGEdge edge);
    /// The computed border of a physical (or start, end) edge; NaN reads 0.
    float getBorder(YGEdge edge) const;
    void setPadding(float points, YGEdge edge);
    void setPaddingPercent(float percent, YGEdge edge);
    /// The computed padding of a physical (or start, end) edge; NaN reads 0.
    float getPadding(YGEdge edge) const;
    void setGap(float points, YGGutter gutter);
    void setGapPercent(float percent, YGGutter gutter);
    /// The style gap of that gutter alone; unset reads 0.
    float getGap(YGGutter gutter) const;
    void setIsReferenceBaseline(bool value);
    bool isReferenceBaseline() const;
    void setAlwaysFormsContainingBlock(bool value);
    ///@}

    ///@name Layout pass and computed values
    /// Advances the layout generation (every node's cached geometry turns
    /// stale), then lays out the subtree for the available width and height
    /// (NaN: unlimited). Call on the root once per frame, before drawing.
    void calculateLayout(float width, float height, YGDirection direction);
    /// For measured leaves whose content changed.
    void markDirty();
    bool isDirty() const;
    /// Clears the has-new-layout flag.
    void markLayoutSeen();
    bool hasNewLayout() const;
    /// Relative to the parent, rounded to the pixel grid.
    float getComputedLeft() const;
    float getComputedRight() const;
    float getComputedTop() const;
    float getComputedBottom() const;
    float getComputedWidth() const;
    float getComputedHeight() const;
    /// Of a physical (or start, end) edge; NaN passes through.
    float getComputedMargin(YGEdge edge) const;
    float getComputedBorder(YGEdge edge) const;
    float getComputedPadding(YGEdge edge) const;
    /// The six computed values above, widened.
    Layout getComputedLayout() const;
    ///@}

    ///@name Absolute geometry in screen pixels, cached per layout generation
    /// The parent's top-left (the origin for a root) plus the computed left
    /// and top. Zero before the process's first layout pass.
    ImVec2 getTopLeft() const;
    ImVec2 getBottomRight() const;
    /// Computed width and height.
    ImVec2 getSize() const;
    ImRect getRect() const;
    ///@}

    ///@name Callbacks (owned by the node)
    /// Takes ownership and deletes the previous one; the node is laid out
    /// again. Refused while the node has children (the caller keeps the
    /// callback then). Null stands for unsetMeasureFunc.
    void setMeasureFunc(MeasureCallback* callback);
    /// Deletes the callback; the node is sized by its children again.
    void unsetMeasureFunc();
    /// Throws Tumbra::Flex::LayoutError when none is set.
    Size callMeasureFunc(float width, int widthMode, float height, int heightMode) const;
    /// Takes ownership and deletes the previous one; null unsets.
    void setDirtiedFunc(DirtiedCallback* callback);
    void unsetDirtiedFunc();
    /// Throws Tumbra::Flex::LayoutError when none is set.
    void callDirtiedFunc() const;
    ///@}

    ///@name Draw lists
    /// The own list, else the nearest ancestor's, else the current ImGui
    /// window's; throws std::logic_error when there is no ImGui window.
    ImDrawList* getDrawList() const;
    /// A list the node draws into (not owned); null draws into the
    /// ancestors' or the window's list again.
    void setDrawList(ImDrawList* drawList);
    /// A new off-screen list (ImGuiExt::CreateDrawList) as the node's own,
    /// in place of the stored pointer (a list made before and not submitted
    /// is not destroyed).
    void createDrawList();
    /// Hands the own list, without effects, to ImGuiExt::SubmitDrawList, which
    /// owns it from then on, and draws into the enclosing list again.
    void submitDrawList();
    ///@}

private:
    struct State;
    /// The engine node; throws once freed.
    YGNode& layoutNode() const;
    /// Null for a root or a freed node.
    Node* parentOrNull() const;

    std::unique_ptr<State> state_;
};

}  // namespace Yoga
