#include <cmath>

#include "tests/widgets/flexbox/flex_tree.h"
#include "tests/widgets/flexbox/text_leaf.h"

namespace FlexTest {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// A row 100 wide shared by three equal items, laid out.
void layOutThirds(TreeBuilder& tree) {
    Node& root = tree.add(nullptr, WH(100, 10) + Row());
    for (int i = 0; i < 3; ++i)
        tree.add(&root, FlexOf(1));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
}

TEST(FlexRounding, NeighboursShareSnappedEdges) {
    TreeBuilder tree;
    layOutThirds(tree);
    expectFrame(*tree.nodes()[1], {0, 0, 33, 10}, "first");
    expectFrame(*tree.nodes()[2], {33, 0, 34, 10}, "second");
    expectFrame(*tree.nodes()[3], {67, 0, 33, 10}, "third");
    EXPECT_FLOAT_EQ(tree.nodes()[2]->computedRight(), 33);
}

TEST(FlexRounding, ScaleFactorSetsTheGrid) {
    Config half;
    half.setPointScaleFactor(2);
    TreeBuilder tree(&half);
    Node& root = tree.add(nullptr, WH(100, 10) + Row());
    tree.add(&root, W(10.3f));
    tree.add(&root, W(10));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    expectFrame(*tree.nodes()[1], {0, 0, 10.5f, 10}, "first");
    expectFrame(*tree.nodes()[2], {10.5f, 0, 10, 10}, "second");
}

TEST(FlexRounding, ZeroScaleKeepsExactValues) {
    Config exact;
    exact.setPointScaleFactor(0);
    TreeBuilder tree(&exact);
    layOutThirds(tree);
    EXPECT_NEAR(tree.nodes()[2]->computedLeft(), 100.0f / 3.0f, 1e-4);
    EXPECT_NEAR(tree.nodes()[2]->computedWidth(), 100.0f / 3.0f, 1e-4);
}

TEST(FlexRounding, TextNeverRoundsItsWidthDown) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(100, 100) + Items(Align::kFlexStart));
    TextLeaf text;
    text.textWidth = 10.2f;
    text.attach(tree.add(&root));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    EXPECT_FLOAT_EQ(tree.nodes()[1]->computedWidth(), 11);
}

TEST(FlexRounding, MovedSubtreeIsSnappedAgain) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(100, 10) + Row() + Items(Align::kFlexStart) + Padding(Edge::kLeft, pt(0.4f)));
    Node& box = tree.add(&root, WH(10, 5));
    Node& inner = tree.add(&box, WH(5, 5));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    EXPECT_FLOAT_EQ(box.computedLeft(), 0);
    root.setPadding(Edge::kLeft, pt(0.6f));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    EXPECT_FLOAT_EQ(box.computedLeft(), 1);
    EXPECT_FLOAT_EQ(inner.computedLeft(), 0);
    EXPECT_FLOAT_EQ(box.computedWidth(), 10);
}

TEST(FlexRounding, NegativeScaleIsRefused) {
    Config config;
    EXPECT_THROW(config.setPointScaleFactor(-1), std::invalid_argument);
}

} // namespace
} // namespace FlexTest
