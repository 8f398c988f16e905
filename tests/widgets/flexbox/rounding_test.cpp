#include <cmath>

#include "tests/widgets/flexbox/flex_tree.h"
#include "tests/widgets/flexbox/text_leaf.h"

namespace FlexTest {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// A row 100 wide shared by three equal items, laid out.
void layOutThirds(TreeBuilder& tree) {
    Node& root = tree.add(nullptr, WH(100, 10) + Row());
    for (int i = 0; i < 3; ++i) tree.add(&root, FlexOf(1));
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
    Node& root = tree.add(nullptr, WH(100, 10) + Row() + Items(Align::kFlexStart) +
                                       Padding(Edge::kLeft, pt(0.4f)));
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

/// A column whose second child holds fractionally placed boxes; the first
/// child's height moves it.
struct Shifted {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, W(100));
    Node& spacer = tree.add(&root, H(10));
    Node& row = tree.add(&root, H(10) + Row() + Padding(Edge::kLeft, pt(0.4f)) +
                                    Padding(Edge::kTop, pt(0.3f)));
    Node& first = tree.add(&row, WH(10.3f, 4.6f));
    Node& second = tree.add(&row, WH(10.3f, 4.6f));

    explicit Shifted(float spacerHeight) {
        spacer.setHeight(pt(spacerHeight));
        layout();
    }
    void layout() { calculateLayout(root, kNaN, kNaN, Direction::kLTR); }
};

TEST(FlexRounding, MovedSubtreeMatchesFreshLayout) {
    Shifted moved(10);
    for (float height : {12.0f, 12.5f, 13.2f, 10.0f}) {
        moved.spacer.setHeight(pt(height));
        moved.layout();
        Shifted fresh(height);
        for (std::size_t i = 0; i < fresh.tree.nodes().size(); ++i)
            expectFrame(*moved.tree.nodes()[i], frameOf(*fresh.tree.nodes()[i]),
                        "node " + std::to_string(i) + " at spacer height " +
                            std::to_string(height));
    }
}

TEST(FlexRounding, NegativeScaleIsRefused) {
    Config config;
    EXPECT_THROW(config.setPointScaleFactor(-1), std::invalid_argument);
}

}  // namespace
}  // namespace FlexTest
