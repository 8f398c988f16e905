#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/widgets/layout_node/wrapping_text.h"
#include "widgets/flexbox/layout_error.h"
#include "widgets/layout_node/layout_config.h"
#include "widgets/layout_node/layout_node.h"

namespace {

using Tumbra::Flex::LayoutError;
using Yoga::Node;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string addressName(const Node& node) {
    return "##Yoga_" + std::to_string(reinterpret_cast<std::uintptr_t>(&node));
}

/// Runs call, which must throw LayoutError with exactly message.
void expectLayoutError(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no error; expected \"" << message << "\"";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.what(), message);
    }
}

TEST(LayoutNodeNames, UniqueNameIsTheAddressUntilNamed) {
    Node node(nullptr);
    Node other(nullptr);
    EXPECT_EQ(node.getUniqueName(), addressName(node));
    EXPECT_NE(node.getUniqueName(), other.getUniqueName());
    EXPECT_EQ(node.getId(), reinterpret_cast<std::uintptr_t>(&node));
    EXPECT_EQ(node.getName(), "");

    node.setName("panel");
    EXPECT_EQ(node.getName(), "panel");
    EXPECT_EQ(node.getUniqueName(), "##Yoga_panel");
    node.setName("header");
    EXPECT_EQ(node.getUniqueName(), "##Yoga_header");
    EXPECT_EQ(Node::find("header"), &node);
    EXPECT_EQ(Node::find("panel"), nullptr) << "the old name is dropped";
    EXPECT_EQ(node.getId(), reinterpret_cast<std::uintptr_t>(&node)) << "names leave the id";

    node.setTooltip("Drag to move");
    EXPECT_EQ(node.getTooltip(), "Drag to move");
}

TEST(LayoutNodeNames, TheLastNodeNamedTakesTheEntry) {
    auto first = std::make_unique<Node>(nullptr);
    auto second = std::make_unique<Node>(nullptr);
    first->setName("a");
    second->setName("a");
    EXPECT_EQ(Node::find("a"), second.get());

    // Destroying a node drops only an entry that maps to it.
    auto third = std::make_unique<Node>(nullptr);
    third->setName("a");
    third.reset();
    EXPECT_EQ(Node::find("a"), nullptr) << "the entry was the third's";
    second->setName("a");
    first.reset();
    EXPECT_EQ(Node::find("a"), second.get()) << "the first's destruction leaves the second's entry";

    // Renaming drops the entry of the old name whichever node it maps to.
    Node renamed(nullptr);
    renamed.setName("a");
    second->setName("b");
    EXPECT_EQ(Node::find("a"), nullptr);
    EXPECT_EQ(Node::find("b"), second.get());
    second.reset();
    EXPECT_EQ(Node::find("b"), nullptr);
    EXPECT_EQ(Node::find("never named"), nullptr);
}

TEST(LayoutNodeStyle, GettersReadBackWhatWasSet) {
    Node node(nullptr);
    EXPECT_TRUE(std::isnan(node.getWidth())) << "unset";
    EXPECT_TRUE(std::isnan(node.getMinWidth()));
    EXPECT_TRUE(std::isnan(node.getMaxHeight()));
    EXPECT_TRUE(std::isnan(node.getAspectRatio()));
    EXPECT_TRUE(std::isnan(node.getFlexBasis())) << "auto";
    EXPECT_TRUE(std::isnan(node.getPosition(YGEdge::kLeft)));
    EXPECT_EQ(node.getFlexGrow(), 0.0f);
    EXPECT_EQ(node.getFlexShrink(), 0.0f);
    EXPECT_EQ(node.getGap(YGGutter::kRow), 0.0f) << "an unset gap reads 0";

    node.setWidth(120);
    node.setHeightPercent(50);
    node.setMinWidth(10);
    node.setMaxHeightPercent(80);
    node.setFlexBasis(30);
    node.setFlexGrow(2);
    node.setFlexShrink(0.5f);
    node.setAspectRatio(1.5f);
    node.setPosition(-150, YGEdge::kBottom);
    node.setPositionPercent(25, YGEdge::kLeft);
    node.setGap(5, YGGutter::kColumn);
    node.setPositionType(YGPositionType::kAbsolute);
    node.setAlignContent(YGAlign::kSpaceAround);
    node.setAlignItems(YGAlign::kCenter);
    node.setAlignSelf(YGAlign::kFlexEnd);
    node.setFlexDirection(YGFlexDirection::kRowReverse);
    node.setDirection(YGDirection::kRTL);
    node.setFlexWrap(YGWrap::kWrapReverse);
    node.setJustifyContent(YGJustify::kSpaceEvenly);
    node.setOverflow(YGOverflow::kScroll);
    node.setIsReferenceBaseline(true);
    EXPECT_EQ(node.getWidth(), 120.0f);
    EXPECT_EQ(node.getHeight(), 50.0f) << "the number without its unit";
    EXPECT_EQ(node.getMinWidth(), 10.0f);
    EXPECT_EQ(node.getMaxHeight(), 80.0f);
    EXPECT_EQ(node.getFlexBasis(), 30.0f);
    EXPECT_EQ(node.getFlexGrow(), 2.0f);
    EXPECT_EQ(node.getFlexShrink(), 0.5f);
    EXPECT_EQ(node.getAspectRatio(), 1.5f);
    EXPECT_EQ(node.getPosition(YGEdge::kBottom), -150.0f);
    EXPECT_EQ(node.getPosition(YGEdge::kLeft), 25.0f);
    EXPECT_EQ(node.getGap(YGGutter::kColumn), 5.0f);
    EXPECT_EQ(node.getGap(YGGutter::kAll), 0.0f) << "gutters are apart";
    EXPECT_EQ(node.getPositionType(), YGPositionType::kAbsolute);
    EXPECT_EQ(node.getAlignContent(), YGAlign::kSpaceAround);
    EXPECT_EQ(node.getAlignItems(), YGAlign::kCenter);
    EXPECT_EQ(node.getAlignSelf(), YGAlign::kFlexEnd);
    EXPECT_EQ(node.getFlexDirection(), YGFlexDirection::kRowReverse);
    EXPECT_EQ(node.getDirection(), YGDirection::kRTL);
    EXPECT_EQ(node.getFlexWrap(), YGWrap::kWrapReverse);
    EXPECT_EQ(node.getJustifyContent(), YGJustify::kSpaceEvenly);
    EXPECT_EQ(node.getOverflow(), YGOverflow::kScroll);
    EXPECT_TRUE(node.isReferenceBaseline());

    node.setWidthAuto();
    node.setFlexBasisAuto();
    EXPECT_TRUE(std::isnan(node.getWidth())) << "auto";
    EXPECT_TRUE(std::isnan(node.getFlexBasis()));
    EXPECT_THROW(node.setFlexGrow(-1), std::invalid_argument);
}

TEST(LayoutNodeStyle, CopyStyleAndResetRestyleTheNode) {
    Node source(nullptr);
    source.setWidth(40);
    source.setFlexDirection(YGFlexDirection::kRow);
    Node copy(nullptr);
    copy.copyStyle(source);
    EXPECT_EQ(copy.getWidth(), 40.0f);
    EXPECT_EQ(copy.getFlexDirection(), YGFlexDirection::kRow);
    copy.reset();
    EXPECT_TRUE(std::isnan(copy.getWidth()));
    EXPECT_EQ(copy.getFlexDirection(), YGFlexDirection::kColumn);
}

TEST(LayoutNodeStyle, HideAndShowSwitchTheDisplay) {
    Node node(nullptr);
    EXPECT_TRUE(node.isVisible());
    node.hide();
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(node.getDisplay(), YGDisplay::kNone);
    node.show();
    EXPECT_TRUE(node.isVisible());
    EXPECT_EQ(node.getDisplay(), YGDisplay::kFlex);
}

TEST(LayoutNodeLayout, ComputedValuesAfterALayoutPass) {
    Node root(nullptr);
    root.setWidth(100);
    root.setPadding(4, YGEdge::kAll);
    root.setBorder(2, YGEdge::kTop);
    Node child(&root);
    child.setHeight(10);
    child.setMargin(3, YGEdge::kLeft);
    EXPECT_EQ(child.getMargin(YGEdge::kLeft), 0.0f) << "before any layout";
    EXPECT_TRUE(root.isDirty());
    root.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    EXPECT_FALSE(root.isDirty());
    EXPECT_TRUE(child.hasNewLayout());
    child.markLayoutSeen();
    EXPECT_FALSE(child.hasNewLayout());

    EXPECT_EQ(child.getMargin(YGEdge::kLeft), 3.0f);
    EXPECT_EQ(child.getMargin(YGEdge::kStart), 3.0f) << "left to right";
    EXPECT_EQ(child.getComputedMargin(YGEdge::kRight), 0.0f);
    EXPECT_EQ(root.getPadding(YGEdge::kRight), 4.0f);
    EXPECT_EQ(root.getBorder(YGEdge::kTop), 2.0f);
    EXPECT_EQ(root.getComputedBorder(YGEdge::kBottom), 0.0f);
    EXPECT_EQ(root.getComputedPadding(YGEdge::kEnd), 4.0f);
    const Yoga::Layout layout = child.getComputedLayout();
    EXPECT_EQ(layout.left, 7.0);
    EXPECT_EQ(layout.top, 6.0);
    EXPECT_EQ(layout.width, 89.0);
    EXPECT_EQ(layout.height, 10.0);
    EXPECT_EQ(layout.right, child.getComputedRight());
    EXPECT_EQ(layout.bottom, child.getComputedBottom());
    EXPECT_EQ(root.getComputedHeight(), 20.0f);

    for (YGEdge shorthand : {YGEdge::kHorizontal, YGEdge::kVertical, YGEdge::kAll}) {
        expectLayoutError([&] { child.getMargin(shorthand); },
                          "Cannot get layout properties of multi-edge shorthands");
        expectLayoutError([&] { child.getComputedPadding(shorthand); },
                          "Cannot get layout properties of multi-edge shorthands");
    }
}

TEST(LayoutNodeTree, ChildrenParentsAndDestruction) {
    Node parent(nullptr);
    Node a(&parent);
    auto b = std::make_unique<Node>(&parent);
    EXPECT_EQ(parent.getChildCount(), 2u);
    EXPECT_EQ(parent.getChild(0), &a);
    EXPECT_EQ(parent.getChild(1), b.get());
    EXPECT_EQ(parent.getChild(2), nullptr);
    EXPECT_EQ(a.getParent(), &parent);
    EXPECT_EQ(parent.getParent(), nullptr);
    EXPECT_EQ(Node::fromYGNode(nullptr), nullptr);

    Node c(nullptr);
    parent.insertChild(&c, 1);
    EXPECT_EQ(parent.getChild(1), &c);
    EXPECT_EQ(c.getParent(), &parent);
    EXPECT_THROW(parent.insertChild(&c, 0), LayoutError) << "c has a parent";
    parent.removeChild(&c);
    EXPECT_EQ(c.getParent(), nullptr);
    parent.removeChild(&c);
    EXPECT_EQ(parent.getChildCount(), 2u) << "removing a non-child does nothing";
    EXPECT_THROW(parent.insertChild(&c, 3), std::out_of_range);

    b.reset();
    EXPECT_EQ(parent.getChildCount(), 1u) << "a destroyed child leaves its parent";
    auto root = std::make_unique<Node>(nullptr);
    root->insertChild(&c, 0);
    root.reset();
    EXPECT_EQ(c.getParent(), nullptr) << "a destroyed parent leaves its children as roots";
    parent.removeAllChildren();
    EXPECT_EQ(parent.getChildCount(), 0u);
    EXPECT_EQ(a.getParent(), nullptr);
}

TEST(LayoutNodeTree, EngineRefusalsThrowAndLeaveTheTreeAsItWas) {
    Node first(nullptr);
    Node second(nullptr);
    Node child(&first);
    Node measured(nullptr);
    measured.setMeasureFunc(new WrappingText(20));

    expectLayoutError([&] { second.insertChild(&child, 0); },
                      "Child already has a owner, it must be removed first.");
    EXPECT_EQ(child.getParent(), &first);
    expectLayoutError([&] { measured.insertChild(&second, 0); },
                      "Cannot add child: Nodes with measure functions cannot have children.");
    expectLayoutError([&] { Node under(&measured); },
                      "Cannot add child: Nodes with measure functions cannot have children.");
    EXPECT_EQ(measured.getChildCount(), 0u);
    // Refused, the callback stays the caller's.
    auto callback = std::make_unique<WrappingText>(20);
    expectLayoutError([&] { first.setMeasureFunc(callback.get()); },
                      "Cannot set measure function: Nodes with measure functions cannot have "
                      "children.");
    expectLayoutError([&] { child.insertChild(&first, 0); },
                      "Cannot insert a node into its own subtree.");
    expectLayoutError([&] { first.reset(); },
                      "Cannot reset a node which still has children attached");
    expectLayoutError([&] { child.reset(); }, "Cannot reset a node still attached to a owner");
    expectLayoutError([&] { first.markDirty(); },
                      "Only leaf nodes with custom measure functions should manually mark "
                      "themselves as dirty");
    EXPECT_EQ(first.getChildCount(), 1u);
}

/// Counts its own destruction.
class CountedText : public WrappingText {
public:
    CountedText(double width, int& destroyed) : WrappingText(width), destroyed_(destroyed) {}
    ~CountedText() override { ++destroyed_; }

private:
    int& destroyed_;
};

class CountedDirtied : public Yoga::DirtiedCallback {
public:
    CountedDirtied(int& calls, int& destroyed) : calls_(calls), destroyed_(destroyed) {}
    ~CountedDirtied() override { ++destroyed_; }
    void dirtied() override { ++calls_; }

private:
    int& calls_;
    int& destroyed_;
};

TEST(LayoutNodeCallbacks, TheNodeOwnsItsMeasureCallback) {
    int destroyed = 0;
    Node root(nullptr);
    root.setFlexDirection(YGFlexDirection::kRow);
    root.setAlignItems(YGAlign::kFlexStart);
    auto text = std::make_unique<Node>(&root);
    text->setMeasureFunc(new CountedText(30, destroyed));
    root.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    EXPECT_EQ(text->getComputedWidth(), 30.0f);

    text->setMeasureFunc(new CountedText(45, destroyed));
    EXPECT_EQ(destroyed, 1) << "the first callback is deleted";
    EXPECT_TRUE(text->isDirty()) << "a new callback lays the node out again";
    root.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    EXPECT_EQ(text->getComputedWidth(), 45.0f);
    const Yoga::Size direct = text->callMeasureFunc(20, 2, kNaN, 0);
    EXPECT_EQ(direct.width, 20.0);
    EXPECT_EQ(direct.height, 30.0) << "45 wide in lines of 20";
    text->markDirty();
    EXPECT_TRUE(root.isDirty());

    text->unsetMeasureFunc();
    EXPECT_EQ(destroyed, 2);
    EXPECT_THROW(text->callMeasureFunc(20, 2, kNaN, 0), LayoutError);
    text->unsetMeasureFunc();
    root.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    EXPECT_EQ(text->getComputedWidth(), 0.0f) << "sized by its (no) children again";

    text->setMeasureFunc(new CountedText(10, destroyed));
    text.reset();
    EXPECT_EQ(destroyed, 3) << "destroyed with its node";
}

TEST(LayoutNodeCallbacks, MeasureModesReachTheCallbackAsNumbers) {
    std::vector<MeasureCall> calls;
    Node root(nullptr);
    root.setFlexDirection(YGFlexDirection::kRow);
    root.setWidth(100);
    Node text(&root);
    text.setFlexGrow(1);
    text.setMeasureFunc(new WrappingText(150, &calls));
    root.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().widthMode, 2) << "at most the row's width";
    EXPECT_EQ(calls.front().width, 100.0f);
    EXPECT_EQ(calls.front().heightMode, 0) << "no height limit";
    EXPECT_TRUE(std::isnan(calls.front().height));
    EXPECT_EQ(text.getComputedHeight(), 20.0f) << "two lines";
}

TEST(LayoutNodeCallbacks, DirtiedCallbackFiresWhenTheNodeTurnsDirty) {
    int calls = 0;
    int destroyed = 0;
    Node root(nullptr);
    Node child(&root);
    root.setDirtiedFunc(new CountedDirtied(calls, destroyed));
    root.calculateLayout(100, 100, YGDirection::kLTR);
    child.setHeight(10);
    EXPECT_EQ(calls, 1) << "the child's change dirties the root";
    child.setHeight(20);
    EXPECT_EQ(calls, 1) << "already dirty";
    root.callDirtiedFunc();
    EXPECT_EQ(calls, 2);

    root.setDirtiedFunc(new CountedDirtied(calls, destroyed));
    EXPECT_EQ(destroyed, 1);
    root.unsetDirtiedFunc();
    EXPECT_EQ(destroyed, 2);
    EXPECT_THROW(root.callDirtiedFunc(), LayoutError);
    root.calculateLayout(100, 100, YGDirection::kLTR);
    child.setHeight(30);
    EXPECT_EQ(calls, 2);
}

TEST(LayoutNodeCallbacks, ResetDeletesBothCallbacks) {
    int calls = 0;
    int destroyed = 0;
    Node node(nullptr);
    node.setMeasureFunc(new CountedText(10, destroyed));
    node.setDirtiedFunc(new CountedDirtied(calls, destroyed));
    node.reset();
    EXPECT_EQ(destroyed, 2);
    EXPECT_THROW(node.callMeasureFunc(10, 0, 10, 0), LayoutError);
    expectLayoutError([&] { node.markDirty(); },
                      "Only leaf nodes with custom measure functions should manually mark "
                      "themselves as dirty");
}

TEST(LayoutNodeFree, FreeingASubtreeLeavesTheParentConsistent) {
    Node root(nullptr);
    root.setWidth(100);
    Node a(&root);
    a.setHeight(10);
    auto b = std::make_unique<Node>(&root);
    b->setHeight(20);
    b->setName("freed");
    auto grandchild = std::make_unique<Node>(b.get());
    Node c(&root);
    c.setHeight(30);
    root.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    EXPECT_EQ(c.getComputedTop(), 30.0f);

    b->freeRecursive();
    EXPECT_EQ(root.getChildCount(), 2u);
    EXPECT_EQ(root.getChild(0), &a);
    EXPECT_EQ(root.getChild(1), &c);
    EXPECT_TRUE(root.isDirty());
    root.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    EXPECT_EQ(c.getComputedTop(), 10.0f) << "the rest closes up";
    EXPECT_EQ(root.getComputedHeight(), 40.0f);

    for (Node* freed : {b.get(), grandchild.get()}) {
        expectLayoutError([&] { freed->setWidth(5); },
                          "Cannot use a node whose layout node was freed");
        expectLayoutError([&] { freed->getParent(); },
                          "Cannot use a node whose layout node was freed");
        expectLayoutError([&] { root.insertChild(freed, 0); },
                          "Cannot use a node whose layout node was freed");
    }
    EXPECT_EQ(b->getName(), "freed") << "a freed node keeps its name";
    EXPECT_EQ(Node::find("freed"), b.get());
    root.removeChild(b.get());
    b->free();
    b->freeRecursive();
    EXPECT_EQ(root.getChildCount(), 2u);
    grandchild.reset();
    b.reset();
    EXPECT_EQ(Node::find("freed"), nullptr);
    EXPECT_EQ(root.getChildCount(), 2u);
}

TEST(LayoutNodeFree, FreeLeavesTheChildrenAsRoots) {
    Node parent(nullptr);
    Node child(&parent);
    child.setWidth(30);
    child.setHeight(20);
    parent.free();
    EXPECT_EQ(child.getParent(), nullptr);
    child.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    EXPECT_EQ(child.getComputedWidth(), 30.0f);
}

TEST(LayoutConfig, ForwardsToAnEngineConfiguration) {
    Yoga::Config* config = Yoga::Config::create();
    EXPECT_FALSE(config->isExperimentalFeatureEnabled(0));
    config->setExperimentalFeatureEnabled(0, true);
    EXPECT_TRUE(config->isExperimentalFeatureEnabled(0));
    EXPECT_THROW(config->setExperimentalFeatureEnabled(32, true), std::invalid_argument);
    EXPECT_THROW(config->isExperimentalFeatureEnabled(-1), std::invalid_argument);
    config->setErrata(0x5);
    EXPECT_EQ(config->getErrata(), 0x5);
    EXPECT_FALSE(config->useWebDefaults());
    config->setUseWebDefaults(true);
    EXPECT_TRUE(config->useWebDefaults());
    config->setPointScaleFactor(2.0f);
    EXPECT_THROW(config->setPointScaleFactor(-1.0f), std::invalid_argument);
    Yoga::Config::destroy(config);
    Yoga::Config::destroy(nullptr);
}

}  // namespace
