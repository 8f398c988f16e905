#include <cmath>

#include "tests/widgets/flexbox/flex_tree.h"

namespace FlexTest {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Size fixedSize(Node&, float, MeasureMode, float, MeasureMode) {
    return {10, 10};
}

TEST(FlexNodeTree, InsertsAtIndexAndRemoves) {
    Node root;
    Node a;
    Node b;
    Node c;
    root.appendChild(&a);
    root.appendChild(&c);
    root.insertChild(&b, 1);
    ASSERT_EQ(root.childCount(), 3u);
    EXPECT_EQ(root.child(1), &b);
    EXPECT_EQ(root.child(3), nullptr);
    EXPECT_EQ(b.owner(), &root);
    root.removeChild(&b);
    EXPECT_EQ(root.child(1), &c);
    EXPECT_EQ(b.owner(), nullptr);
    root.removeAllChildren();
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(a.owner(), nullptr);
}

int gDirtiedCalls = 0;
void countDirtied(Node&) {
    ++gDirtiedCalls;
}

TEST(FlexNodeTree, DestroyingDetachesAndDirtiesOnlyTheOwner) {
    Node root;
    auto middle = std::make_unique<Node>();
    Node leaf;
    root.appendChild(middle.get());
    middle->appendChild(&leaf);
    calculateLayout(root, 10, 10, Direction::kLTR);
    root.setDirtiedFunc(countDirtied);
    middle->setDirtiedFunc(countDirtied);
    middle.reset();
    EXPECT_EQ(gDirtiedCalls, 1);
    EXPECT_TRUE(root.isDirty());
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(leaf.owner(), nullptr);
    calculateLayout(leaf, 10, 10, Direction::kLTR);
    EXPECT_FLOAT_EQ(leaf.computedWidth(), 10);
}

struct Misuse {
    std::string name;
    std::function<void()> call;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const Misuse& m) {
    return out << m.name;
}

class FlexNodeMisuse : public ::testing::TestWithParam<Misuse> {};

TEST_P(FlexNodeMisuse, ThrowsLayoutError) {
    try {
        GetParam().call();
        FAIL() << "no exception";
    } catch (const LayoutError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tree, FlexNodeMisuse,
    ::testing::Values(
        Misuse{"ChildWithOwner",
               [] {
                   Node first, second, child;
                   first.appendChild(&child);
                   second.appendChild(&child);
               },
               "Child already has a owner, it must be removed first."},
        Misuse{"ChildOnMeasuredNode",
               [] {
                   Node leaf, child;
                   leaf.setMeasureFunc(fixedSize);
                   leaf.appendChild(&child);
               },
               "Cannot add child: Nodes with measure functions cannot have children."},
        Misuse{"MeasureOnNodeWithChildren",
               [] {
                   Node node, child;
                   node.appendChild(&child);
                   node.setMeasureFunc(fixedSize);
               },
               "Cannot set measure function: Nodes with measure functions cannot have children."},
        Misuse{"AncestorAsChild",
               [] {
                   Node root, child;
                   root.appendChild(&child);
                   root.removeChild(&child);
                   child.appendChild(&root);
                   root.appendChild(&child);
               },
               "Cannot insert a node into its own subtree."},
        Misuse{"ResetWithChildren",
               [] {
                   Node node, child;
                   node.appendChild(&child);
                   node.reset();
               },
               "Cannot reset a node which still has children attached"},
        Misuse{"ResetWithOwner",
               [] {
                   Node node, child;
                   node.appendChild(&child);
                   child.reset();
               },
               "Cannot reset a node still attached to a owner"},
        Misuse{"MarkDirtyWithoutMeasure", [] { Node().markDirty(); },
               "Only leaf nodes with custom measure functions should manually mark themselves as "
               "dirty"},
        Misuse{"ComputedShorthandEdge", [] { Node().computedMargin(Edge::kHorizontal); },
               "Cannot get layout properties of multi-edge shorthands"}),
    [](const ::testing::TestParamInfo<Misuse>& info) { return info.param.name; });

TEST(FlexNodeTree, RejectsBadArguments) {
    Node node;
    Node child;
    EXPECT_THROW(node.insertChild(&child, 1), std::out_of_range);
    EXPECT_THROW(node.insertChild(nullptr, 0), std::invalid_argument);
    EXPECT_THROW(node.setFlexGrow(-1), std::invalid_argument);
    EXPECT_THROW(node.setPadding(Edge::kAll, Value::automatic()), std::invalid_argument);
    EXPECT_THROW(node.setGap(Gutter::kAll, Value::automatic()), std::invalid_argument);
    EXPECT_EQ(node.childCount(), 0u);
}

TEST(FlexNodeTree, ResetRestoresDefaultsAndKeepsContext) {
    Node node;
    int context = 0;
    node.setContext(&context);
    node.setWidth(pt(10));
    node.setMeasureFunc(fixedSize);
    node.reset();
    EXPECT_EQ(node.context(), &context);
    EXPECT_FALSE(node.hasMeasureFunc());
    EXPECT_TRUE(node.style().dimensions[0].isAuto());
    EXPECT_TRUE(std::isnan(node.style().dimensions[0].value));
}

TEST(FlexNodeTree, CopyStyleCopiesAndDirties) {
    Node source;
    source.setFlexDirection(FlexDirection::kRow);
    source.setMargin(Edge::kTop, pc(5));
    Node target;
    calculateLayout(target, 10, 10, Direction::kLTR);
    target.copyStyle(source);
    EXPECT_TRUE(target.style() == source.style());
    EXPECT_TRUE(target.isDirty());
}

TEST(FlexNodeTree, ComputedEdgesFollowDirection) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(100, 100));
    Node& child = tree.add(
        &root, H(10) + Margin(Edge::kStart, pt(3)) + Padding(Edge::kEnd, pt(4)) +
                   [](Node& n) { n.setBorder(Edge::kTop, 2); });
    calculateLayout(root, kNaN, kNaN, Direction::kRTL);
    EXPECT_FLOAT_EQ(child.computedMargin(Edge::kRight), 3);
    EXPECT_FLOAT_EQ(child.computedMargin(Edge::kStart), 3);
    EXPECT_FLOAT_EQ(child.computedMargin(Edge::kLeft), 0);
    EXPECT_FLOAT_EQ(child.computedPadding(Edge::kLeft), 4);
    EXPECT_FLOAT_EQ(child.computedBorder(Edge::kTop), 2);
}

TEST(FlexNodeTree, ReportsOverflowUpTheTree) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(100, 10));
    Node& row = tree.add(&root, Row());
    tree.add(&row, W(60));
    Node& last = tree.add(&row, W(60));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    EXPECT_TRUE(row.hadOverflow());
    EXPECT_TRUE(root.hadOverflow());
    last.setWidth(pt(40));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    EXPECT_FALSE(root.hadOverflow());
}

TEST(FlexNodeTree, WebDefaultsLayOutRowsThatShrink) {
    Config web;
    web.setUseWebDefaults(true);
    TreeBuilder tree(&web);
    Node& root = tree.add(nullptr, WH(100, 10));
    tree.add(&root, W(100));
    tree.add(&root, W(100));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    expectFrame(*tree.nodes()[2], {50, 0, 50, 10}, "second");
}

}  // namespace
}  // namespace FlexTest
