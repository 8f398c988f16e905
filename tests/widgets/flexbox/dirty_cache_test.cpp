#include <cmath>
#include <stdexcept>

#include "tests/widgets/flexbox/flex_tree.h"
#include "tests/widgets/flexbox/text_leaf.h"

namespace FlexTest {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

int gDirtied = 0;
void countDirtied(Node&) {
    ++gDirtied;
}

TEST(FlexDirty, StyleChangesDirtyTheNodeAndItsAncestors) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(100, 100));
    Node& middle = tree.add(&root);
    Node& leaf = tree.add(&middle, H(10));
    Node& sibling = tree.add(&root, H(10));
    EXPECT_TRUE(leaf.isDirty());
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    for (const auto& node : tree.nodes()) EXPECT_FALSE(node->isDirty());

    leaf.setHeight(pt(10));
    EXPECT_FALSE(root.isDirty()) << "an unchanged value";
    leaf.setHeight(pt(20));
    EXPECT_TRUE(leaf.isDirty());
    EXPECT_TRUE(middle.isDirty());
    EXPECT_TRUE(root.isDirty());
    EXPECT_FALSE(sibling.isDirty());
}

TEST(FlexDirty, DirtiedCallbackFiresOnTurningDirty) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(100, 100));
    Node& leaf = tree.add(&root, H(10));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    gDirtied = 0;
    root.setDirtiedFunc(countDirtied);
    leaf.setDirtiedFunc(countDirtied);
    leaf.setHeight(pt(20));
    EXPECT_EQ(gDirtied, 2);
    leaf.setHeight(pt(30));
    EXPECT_EQ(gDirtied, 2) << "already dirty";
}

void refuseDirtied(Node&) {
    throw std::runtime_error("dirtied refused");
}

TEST(FlexDirty, AThrowingDirtiedCallbackLeavesTheAncestorsDirty) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(100, 100));
    Node& middle = tree.add(&root);
    Node& leaf = tree.add(&middle, H(10));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    leaf.setDirtiedFunc(refuseDirtied);
    EXPECT_THROW(leaf.setHeight(pt(40)), std::runtime_error);
    EXPECT_TRUE(middle.isDirty());
    EXPECT_TRUE(root.isDirty());
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    EXPECT_FLOAT_EQ(leaf.computedHeight(), 40.0f) << "the change is laid out";
}

/// A laid-out column of two items.
struct TwoItems {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(100, 100));
    Node& first = tree.add(&root, H(10));
    Node& second = tree.add(&root, H(10));

    TwoItems() { layout(); }
    void layout() { calculateLayout(root, kNaN, kNaN, Direction::kLTR); }
};

TEST(FlexDirty, HasNewLayoutMarksNodesThePassReached) {
    TwoItems t;
    EXPECT_TRUE(t.first.hasNewLayout());
    for (const auto& node : t.tree.nodes()) node->markLayoutSeen();
    t.layout();
    EXPECT_FALSE(t.first.hasNewLayout()) << "unchanged tree";
    t.second.setHeight(pt(30));
    t.layout();
    EXPECT_TRUE(t.second.hasNewLayout());
}

TEST(FlexCache, RelayoutMeasuresOnlyChangedLeaves) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, W(200) + Row());
    std::array<TextLeaf, 3> texts;
    for (TextLeaf& text : texts) text.attach(tree.add(&root, Grow(1) + Basis(pt(0))));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    for (TextLeaf& text : texts) text.calls.clear();

    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    for (const TextLeaf& text : texts) EXPECT_TRUE(text.calls.empty()) << "unchanged";

    texts[1].textWidth = 150;
    tree.nodes()[2]->markDirty();
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    EXPECT_TRUE(texts[0].calls.empty());
    EXPECT_FALSE(texts[1].calls.empty());
    EXPECT_TRUE(texts[2].calls.empty());
    EXPECT_FLOAT_EQ(root.computedHeight(), 30) << "the changed text wraps into three lines";
}

TEST(FlexCache, NewOwnerSizeRelaysOut) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr);
    Node& child = tree.add(&root, H(10));
    calculateLayout(root, 100, 50, Direction::kLTR);
    calculateLayout(root, 80, 50, Direction::kLTR);
    expectFrame(child, {0, 0, 80, 10}, "child");
    calculateLayout(root, 80, 50, Direction::kRTL);
    EXPECT_EQ(child.computedDirection(), Direction::kRTL);
}

TEST(FlexCache, PercentPaddingRemeasuresForNewOwnerWidth) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, H(100) + Row() + Items(Align::kFlexStart));
    TextLeaf text;
    text.textWidth = 35;
    Node& leaf = tree.add(&root, W(50) + Padding(Edge::kLeft, pc(10)));
    text.attach(leaf);
    calculateLayout(root, 100, kNaN, Direction::kLTR);
    EXPECT_FLOAT_EQ(leaf.computedHeight(), 10) << "35 wide text in 40";
    calculateLayout(root, 200, kNaN, Direction::kLTR);
    EXPECT_FLOAT_EQ(leaf.computedHeight(), 20) << "35 wide text in 30";
}

TEST(FlexCache, RemovedChildReflowsSiblings) {
    TwoItems t;
    t.root.removeChild(&t.first);
    EXPECT_EQ(t.first.owner(), nullptr);
    t.layout();
    expectFrame(t.second, {0, 0, 100, 10}, "second");
}

/// A panel of rows of columns of texts whose styles depend on variant.
struct Panel {
    TreeBuilder tree;
    std::vector<std::unique_ptr<TextLeaf>> texts;
    std::vector<Node*> leaves;
    Node* columns[3][3] = {};

    explicit Panel(int variant) {
        Node& root = tree.add(nullptr, Padding(Edge::kAll, pt(3)) + Gap(Gutter::kRow, pt(2)));
        for (int r = 0; r < 3; ++r) {
            Node& row = tree.add(&root, Row() + Wrapping(r == 1 ? Wrap::kWrap : Wrap::kNoWrap) +
                                            Items(r == 2 ? Align::kBaseline : Align::kStretch));
            for (int c = 0; c < 3; ++c) {
                const bool changed = variant == 1 && r == 1 && c == 2;
                Node& column = tree.add(&row, Grow(1) + Basis(pt(changed ? 90 : 60)) +
                                                  Padding(Edge::kAll, pt(1.5f)));
                columns[r][c] = &column;
                if (variant == 1 && r == 0 && c == 1) column.setDisplay(Display::kNone);
                for (int l = 0; l < 2; ++l) {
                    texts.push_back(std::make_unique<TextLeaf>());
                    texts.back()->textWidth =
                        20.0f + 13.0f * static_cast<float>((r * 5 + c * 3 + l) % 7);
                    if (variant == 1 && r == 2 && c == 0 && l == 1) texts.back()->textWidth = 170;
                    leaves.push_back(&tree.add(&column));
                    texts.back()->attach(*leaves.back());
                }
            }
        }
    }

    void layout() { calculateLayout(tree.root(), 203.5f, kNaN, Direction::kLTR); }
};

TEST(FlexCache, IncrementalRelayoutMatchesFreshLayout) {
    Panel incremental(0);
    incremental.layout();
    // Bring the first panel to the second's state through its setters.
    incremental.columns[1][2]->setFlexBasis(pt(90));
    incremental.columns[0][1]->setDisplay(Display::kNone);
    incremental.texts[2 * 6 + 1]->textWidth = 170;
    incremental.leaves[2 * 6 + 1]->markDirty();
    incremental.layout();

    Panel fresh(1);
    fresh.layout();
    ASSERT_EQ(incremental.tree.nodes().size(), fresh.tree.nodes().size());
    for (std::size_t i = 0; i < fresh.tree.nodes().size(); ++i)
        expectFrame(*incremental.tree.nodes()[i], frameOf(*fresh.tree.nodes()[i]),
                    "node " + std::to_string(i));
}

}  // namespace
}  // namespace FlexTest
