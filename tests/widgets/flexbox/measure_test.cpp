#include <cmath>

#include "tests/widgets/flexbox/flex_tree.h"
#include "tests/widgets/flexbox/text_leaf.h"

namespace FlexTest {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(FlexMeasure, TextWrapsToStretchedWidth) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, W(60));
    TextLeaf text;
    text.attach(tree.add(&root));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    expectFrame(root, {0, 0, 60, 20}, "root");
    expectFrame(*tree.nodes()[1], {0, 0, 60, 20}, "text");
}

TEST(FlexMeasure, ReceivesInnerSizeAndModesAndAddsPadding) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(100, 100));
    TextLeaf text;
    Node& leaf = tree.add(&root, Padding(Edge::kAll, pt(5)));
    text.attach(leaf);
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    ASSERT_EQ(text.calls.size(), 1u);
    EXPECT_FLOAT_EQ(text.calls[0].width, 90);
    EXPECT_EQ(text.calls[0].widthMode, MeasureMode::kExactly);
    EXPECT_FLOAT_EQ(text.calls[0].height, 90);
    EXPECT_EQ(text.calls[0].heightMode, MeasureMode::kAtMost);
    expectFrame(leaf, {0, 0, 100, 30}, "text");
}

// The padding leaves 10 - 20 for the content; the measure sees 0, not -10.
TEST(FlexMeasure, InnerSizeGivenToTheMeasureIsNeverNegative) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(10, 100));
    TextLeaf text;
    Node& leaf = tree.add(&root, Padding(Edge::kHorizontal, pt(10)));
    text.attach(leaf);
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    ASSERT_EQ(text.calls.size(), 1u);
    EXPECT_FLOAT_EQ(text.calls[0].width, 0) << "width mode " << int(text.calls[0].widthMode);
    EXPECT_EQ(text.calls[0].widthMode, MeasureMode::kExactly);
    expectFrame(leaf, {0, 0, 20, 1000}, "text one unit wide");
}

TEST(FlexMeasure, RowItemIsMeasuredAtMostTheRowWidth) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, WH(60, 100) + Row() + Items(Align::kFlexStart));
    TextLeaf wide;
    wide.attach(tree.add(&root));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    expectFrame(*tree.nodes()[1], {0, 0, 60, 20}, "wrapped");
    EXPECT_EQ(wide.calls.front().widthMode, MeasureMode::kAtMost);
}

TEST(FlexMeasure, UndefinedOwnerMeasuresUnlimited) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr);
    TextLeaf text;
    text.attach(root);
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    ASSERT_EQ(text.calls.size(), 1u);
    EXPECT_TRUE(std::isnan(text.calls[0].width));
    EXPECT_EQ(text.calls[0].widthMode, MeasureMode::kUndefined);
    EXPECT_EQ(text.calls[0].heightMode, MeasureMode::kUndefined);
    expectFrame(root, {0, 0, 100, 10}, "root");
}

TEST(FlexMeasure, ScrollContainerLeavesMainAxisUnlimited) {
    TreeBuilder tree;
    Node& root = tree.add(
        nullptr, WH(100, 100) + [](Node& n) { n.setOverflow(Overflow::kScroll); });
    TextLeaf text;
    text.attach(tree.add(&root));
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    EXPECT_EQ(text.calls.front().heightMode, MeasureMode::kUndefined);
    EXPECT_EQ(text.calls.front().widthMode, MeasureMode::kExactly);
}

Size badSize(Node&, float, MeasureMode, float, MeasureMode) {
    return {kNaN, -5.0f};
}

TEST(FlexMeasure, UnusableResultCountsAsEmpty) {
    TreeBuilder tree;
    Node& root = tree.add(nullptr, Row() + Padding(Edge::kAll, pt(2)));
    root.setMeasureFunc(badSize);
    calculateLayout(root, kNaN, kNaN, Direction::kLTR);
    expectFrame(root, {0, 0, 4, 4}, "root");
}

}  // namespace
}  // namespace FlexTest
