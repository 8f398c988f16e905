#include <cmath>

#include "tests/widgets/flexbox/flex_tree.h"

// Layout cases worked out by hand from the flexbox algorithm, grouped by
// feature. Each builds a small tree (first node the root), lays it out and
// compares every node's frame in creation order.

namespace FlexTest {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct LayoutCase {
    std::string name;
    std::function<void(TreeBuilder&)> build;
    std::vector<Frame> expected;
    float width = kNaN;
    float height = kNaN;
    Direction direction = Direction::kLTR;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) {
    return out << c.name;
}

class FlexLayoutCase : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FlexLayoutCase, Frames) {
    const LayoutCase& c = GetParam();
    TreeBuilder tree;
    c.build(tree);
    calculateLayout(tree.root(), c.width, c.height, c.direction);
    ASSERT_EQ(tree.nodes().size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        expectFrame(*tree.nodes()[i], c.expected[i], "node " + std::to_string(i));
}

std::string caseName(const ::testing::TestParamInfo<LayoutCase>& info) {
    return info.param.name;
}

/// A root of the given style with children of the given styles.
std::function<void(TreeBuilder&)> flat(Styler root, std::vector<Styler> children) {
    return [root, children](TreeBuilder& t) {
        Node& r = t.add(nullptr, root);
        for (const Styler& child : children) t.add(&r, child);
    };
}

const Styler kNone = [](Node&) {};

INSTANTIATE_TEST_SUITE_P(Direction, FlexLayoutCase, ::testing::Values(
    LayoutCase{"ColumnIsDefault", flat(WH(100, 100), {H(10), H(20)}),
               {{0, 0, 100, 100}, {0, 0, 100, 10}, {0, 10, 100, 20}}},
    LayoutCase{"Row", flat(WH(100, 100) + Row(), {W(10), W(20)}),
               {{0, 0, 100, 100}, {0, 0, 10, 100}, {10, 0, 20, 100}}},
    LayoutCase{"RowReverse", flat(WH(100, 100) + Dir(FlexDirection::kRowReverse), {W(10), W(20)}),
               {{0, 0, 100, 100}, {90, 0, 10, 100}, {70, 0, 20, 100}}},
    LayoutCase{"ColumnReverse", flat(WH(100, 100) + Dir(FlexDirection::kColumnReverse), {H(10), H(20)}),
               {{0, 0, 100, 100}, {0, 90, 100, 10}, {0, 70, 100, 20}}},
    LayoutCase{"RtlRowStartsRight", flat(WH(100, 100) + Row(), {W(10), W(20)}),
               {{0, 0, 100, 100}, {90, 0, 10, 100}, {70, 0, 20, 100}}, kNaN, kNaN, Direction::kRTL},
    LayoutCase{"RtlRowReverseStartsLeft", flat(WH(100, 100) + Dir(FlexDirection::kRowReverse), {W(10), W(20)}),
               {{0, 0, 100, 100}, {0, 0, 10, 100}, {10, 0, 20, 100}}, kNaN, kNaN, Direction::kRTL},
    LayoutCase{"RtlMarginStartIsRight", flat(WH(100, 100) + Row(), {W(10) + Margin(Edge::kStart, pt(5))}),
               {{0, 0, 100, 100}, {85, 0, 10, 100}}, kNaN, kNaN, Direction::kRTL},
    LayoutCase{"RtlInheritedByDescendants",
               [](TreeBuilder& t) {
                   Node& root = t.add(nullptr, WH(100, 100));
                   Node& row = t.add(&root, H(50) + Row());
                   t.add(&row, W(10));
               },
               {{0, 0, 100, 100}, {0, 0, 100, 50}, {90, 0, 10, 50}}, kNaN, kNaN, Direction::kRTL},
    LayoutCase{"LtrChildInsideRtl",
               [](TreeBuilder& t) {
                   Node& root = t.add(nullptr, WH(100, 100));
                   Node& row = t.add(&root, H(50) + Row() + [](Node& n) { n.setDirection(Direction::kLTR); });
                   t.add(&row, W(10));
               },
               {{0, 0, 100, 100}, {0, 0, 100, 50}, {0, 0, 10, 50}}, kNaN, kNaN, Direction::kRTL}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Justify, FlexLayoutCase,
    ::testing::Values(
        LayoutCase{"FlexStart",
                   flat(WH(100, 10) + Row(), {W(20), W(20)}),
                   {{0, 0, 100, 10}, {0, 0, 20, 10}, {20, 0, 20, 10}}},
        LayoutCase{"Center",
                   flat(WH(100, 10) + Row() + Justify(Justify::kCenter), {W(20), W(20)}),
                   {{0, 0, 100, 10}, {30, 0, 20, 10}, {50, 0, 20, 10}}},
        LayoutCase{"FlexEnd",
                   flat(WH(100, 10) + Row() + Justify(Justify::kFlexEnd), {W(20), W(20)}),
                   {{0, 0, 100, 10}, {60, 0, 20, 10}, {80, 0, 20, 10}}},
        LayoutCase{"SpaceBetween",
                   flat(WH(100, 10) + Row() + Justify(Justify::kSpaceBetween), {W(20), W(20)}),
                   {{0, 0, 100, 10}, {0, 0, 20, 10}, {80, 0, 20, 10}}},
        LayoutCase{"SpaceAround",
                   flat(WH(100, 10) + Row() + Justify(Justify::kSpaceAround), {W(20), W(20)}),
                   {{0, 0, 100, 10}, {15, 0, 20, 10}, {65, 0, 20, 10}}},
        LayoutCase{"SpaceEvenly",
                   flat(WH(100, 10) + Row() + Justify(Justify::kSpaceEvenly), {W(20), W(20)}),
                   {{0, 0, 100, 10}, {20, 0, 20, 10}, {60, 0, 20, 10}}},
        LayoutCase{"SpaceBetweenSingleItemAtStart",
                   flat(WH(100, 10) + Row() + Justify(Justify::kSpaceBetween), {W(20)}),
                   {{0, 0, 100, 10}, {0, 0, 20, 10}}},
        LayoutCase{"SpaceAroundSingleItemCentred",
                   flat(WH(100, 10) + Row() + Justify(Justify::kSpaceAround), {W(20)}),
                   {{0, 0, 100, 10}, {40, 0, 20, 10}}},
        LayoutCase{"CenterOverflowsBothSides",
                   flat(WH(100, 10) + Row() + Justify(Justify::kCenter), {W(70), W(70)}),
                   {{0, 0, 100, 10}, {-20, 0, 70, 10}, {50, 0, 70, 10}}},
        // Without free space to share, space-around and space-evenly centre the items.
        LayoutCase{"SpaceAroundOverflowsBothSides",
                   flat(WH(100, 10) + Row() + Justify(Justify::kSpaceAround), {W(70), W(70)}),
                   {{0, 0, 100, 10}, {-20, 0, 70, 10}, {50, 0, 70, 10}}},
        LayoutCase{"SpaceEvenlyOverflowsBothSides",
                   flat(WH(100, 10) + Row() + Justify(Justify::kSpaceEvenly), {W(70), W(70)}),
                   {{0, 0, 100, 10}, {-20, 0, 70, 10}, {50, 0, 70, 10}}},
        LayoutCase{"AutoMarginTakesFreeSpace",
                   flat(WH(100, 10) + Row() + Justify(Justify::kCenter),
                        {W(20) + Margin(Edge::kLeft, Value::automatic()), W(20)}),
                   {{0, 0, 100, 10}, {60, 0, 20, 10}, {80, 0, 20, 10}}},
        LayoutCase{
            "AutoMarginsBothSidesCentre",
            flat(WH(100, 10) + Row(), {W(20) + Margin(Edge::kHorizontal, Value::automatic())}),
            {{0, 0, 100, 10}, {40, 0, 20, 10}}},
        LayoutCase{
            "RowReversePaddingAtStart",
            flat(WH(100, 10) + Dir(FlexDirection::kRowReverse) + Padding(Edge::kRight, pt(10)),
                 {W(20)}),
            {{0, 0, 100, 10}, {70, 0, 20, 10}}},
        LayoutCase{"ColumnAutoMarginsCentreVertically",
                   flat(WH(100, 100), {H(20) + Margin(Edge::kVertical, Value::automatic())}),
                   {{0, 0, 100, 100}, {0, 40, 100, 20}}},
        LayoutCase{"SpaceBetweenAddsToGap",
                   flat(WH(100, 10) + Row() + Justify(Justify::kSpaceBetween) +
                            Gap(Gutter::kColumn, pt(10)),
                        {W(20), W(20), W(20)}),
                   {{0, 0, 100, 10}, {0, 0, 20, 10}, {40, 0, 20, 10}, {80, 0, 20, 10}}},
        LayoutCase{"RtlFlexEndIsLeft",
                   flat(WH(100, 10) + Row() + Justify(Justify::kFlexEnd), {W(20), W(20)}),
                   {{0, 0, 100, 10}, {20, 0, 20, 10}, {0, 0, 20, 10}},
                   kNaN,
                   kNaN,
                   Direction::kRTL},
        LayoutCase{"ColumnCenter",
                   flat(WH(10, 100) + Justify(Justify::kCenter), {H(20)}),
                   {{0, 0, 10, 100}, {0, 40, 10, 20}}},
        LayoutCase{"FlexEndInRowReverseIsLeft",
                   flat(WH(100, 10) + Dir(FlexDirection::kRowReverse) + Justify(Justify::kFlexEnd),
                        {W(20), W(20)}),
                   {{0, 0, 100, 10}, {20, 0, 20, 10}, {0, 0, 20, 10}}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    AlignItems, FlexLayoutCase,
    ::testing::Values(
        LayoutCase{"StretchIsDefault",
                   flat(WH(100, 100) + Row(), {W(20)}),
                   {{0, 0, 100, 100}, {0, 0, 20, 100}}},
        LayoutCase{"FlexStart",
                   flat(WH(100, 100) + Row() + Items(Align::kFlexStart), {WH(20, 20)}),
                   {{0, 0, 100, 100}, {0, 0, 20, 20}}},
        LayoutCase{"Center",
                   flat(WH(100, 100) + Row() + Items(Align::kCenter), {WH(20, 20)}),
                   {{0, 0, 100, 100}, {0, 40, 20, 20}}},
        LayoutCase{"FlexEnd",
                   flat(WH(100, 100) + Row() + Items(Align::kFlexEnd), {WH(20, 20)}),
                   {{0, 0, 100, 100}, {0, 80, 20, 20}}},
        LayoutCase{"SelfOverridesItems",
                   flat(WH(100, 100) + Row() + Items(Align::kCenter),
                        {WH(20, 20) + Self(Align::kFlexEnd), WH(20, 20)}),
                   {{0, 0, 100, 100}, {0, 80, 20, 20}, {20, 40, 20, 20}}},
        LayoutCase{"StretchLeavesMargins",
                   flat(WH(100, 100) + Row(),
                        {W(20) + Margin(Edge::kTop, pt(10)) + Margin(Edge::kBottom, pt(5))}),
                   {{0, 0, 100, 100}, {0, 10, 20, 85}}},
        LayoutCase{"StretchStopsAtMax",
                   flat(WH(100, 100) + Row(), {W(20) + [](Node& n) { n.setMaxHeight(pt(50)); }}),
                   {{0, 0, 100, 100}, {0, 0, 20, 50}}},
        LayoutCase{"StretchSkipsDefiniteSize",
                   flat(WH(100, 100) + Row(), {WH(20, 30)}),
                   {{0, 0, 100, 100}, {0, 0, 20, 30}}},
        LayoutCase{
            "CrossAutoMarginsCentre",
            flat(WH(100, 100) + Row(), {WH(20, 20) + Margin(Edge::kVertical, Value::automatic())}),
            {{0, 0, 100, 100}, {0, 40, 20, 20}}},
        LayoutCase{
            "CrossAutoMarginPushesToEnd",
            flat(WH(100, 100) + Row(), {WH(20, 20) + Margin(Edge::kTop, Value::automatic())}),
            {{0, 0, 100, 100}, {0, 80, 20, 20}}},
        LayoutCase{"ColumnCenterHorizontally",
                   flat(WH(100, 100) + Items(Align::kCenter), {WH(20, 10)}),
                   {{0, 0, 100, 100}, {40, 0, 20, 10}}},
        LayoutCase{"RtlColumnFlexStartIsRight",
                   flat(WH(100, 100) + Items(Align::kFlexStart), {WH(20, 10)}),
                   {{0, 0, 100, 100}, {80, 0, 20, 10}},
                   kNaN,
                   kNaN,
                   Direction::kRTL}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Baseline, FlexLayoutCase,
    ::testing::Values(
        LayoutCase{"EmptyBoxesAlignBottoms",
                   flat(WH(100, 100) + Row() + Items(Align::kBaseline), {WH(20, 40), WH(20, 20)}),
                   {{0, 0, 100, 100}, {0, 0, 20, 40}, {20, 20, 20, 20}}},
        LayoutCase{
            "NestedFirstChildGivesBaseline",
            [](TreeBuilder& t) {
                Node& root = t.add(nullptr, WH(100, 100) + Row() + Items(Align::kBaseline));
                t.add(&root, WH(20, 40));
                Node& column = t.add(&root, W(20));
                t.add(&column, H(10));
                t.add(&column, H(10));
            },
            {{0, 0, 100, 100}, {0, 0, 20, 40}, {20, 30, 20, 20}, {0, 0, 20, 10}, {0, 10, 20, 10}}},
        LayoutCase{
            "ReferenceBaselineChild",
            [](TreeBuilder& t) {
                Node& root = t.add(nullptr, WH(100, 100) + Row() + Items(Align::kBaseline));
                t.add(&root, WH(20, 40));
                Node& column = t.add(&root, W(20));
                t.add(&column, H(10));
                t.add(
                    &column, H(10) + [](Node& n) { n.setIsReferenceBaseline(true); });
            },
            {{0, 0, 100, 100}, {0, 0, 20, 40}, {20, 20, 20, 20}, {0, 0, 20, 10}, {0, 10, 20, 10}}},
        LayoutCase{"BaselineWithMargin",
                   flat(WH(100, 100) + Row() + Items(Align::kBaseline),
                        {WH(20, 40), WH(20, 20) + Margin(Edge::kTop, pt(30))}),
                   {{0, 0, 100, 100}, {0, 10, 20, 40}, {20, 30, 20, 20}}},
        LayoutCase{"BaselineInColumnIsFlexStart",
                   flat(WH(100, 100) + Items(Align::kBaseline), {WH(20, 10)}),
                   {{0, 0, 100, 100}, {0, 0, 20, 10}}},
        LayoutCase{"BaselineGrowsContentSizedRow",
                   flat(W(100) + Row() + Items(Align::kBaseline),
                        {WH(20, 40), WH(20, 20) + Margin(Edge::kBottom, pt(30))}),
                   {{0, 0, 100, 70}, {0, 0, 20, 40}, {20, 20, 20, 20}}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Flex, FlexLayoutCase, ::testing::Values(
    LayoutCase{"GrowShares", flat(WH(100, 10) + Row(), {W(20) + Grow(1), W(20) + Grow(3)}),
               {{0, 0, 100, 10}, {0, 0, 35, 10}, {35, 0, 65, 10}}},
    LayoutCase{"FlexShorthandZeroBasis",
               flat(WH(100, 10) + Row(), {W(80) + FlexOf(1), FlexOf(1)}),
               {{0, 0, 100, 10}, {0, 0, 50, 10}, {50, 0, 50, 10}}},
    LayoutCase{"ShrinkScaledByBasis", flat(WH(100, 10) + Row(), {W(150) + Shrink(1), W(50) + Shrink(1)}),
               {{0, 0, 100, 10}, {0, 0, 75, 10}, {75, 0, 25, 10}}},
    LayoutCase{"NoShrinkByDefault", flat(WH(100, 10) + Row(), {W(60), W(60)}),
               {{0, 0, 100, 10}, {0, 0, 60, 10}, {60, 0, 60, 10}}},
    LayoutCase{"NegativeFlexShrinks", flat(WH(100, 10) + Row(), {W(100) + FlexOf(-1), W(20)}),
               {{0, 0, 100, 10}, {0, 0, 80, 10}, {80, 0, 20, 10}}},
    LayoutCase{"MaxFreezesGrowingItem",
               flat(WH(100, 10) + Row(), {Grow(1) + [](Node& n) { n.setMaxWidth(pt(20)); }, Grow(1)}),
               {{0, 0, 100, 10}, {0, 0, 20, 10}, {20, 0, 80, 10}}},
    LayoutCase{"MinFreezesShrinkingItem",
               flat(WH(100, 10) + Row(), {W(100) + Shrink(1) + [](Node& n) { n.setMinWidth(pt(80)); }, W(100) + Shrink(1)}),
               {{0, 0, 100, 10}, {0, 0, 80, 10}, {80, 0, 20, 10}}},
    LayoutCase{"OppositeViolationsFreezeTogether",
               flat(WH(300, 10) + Row(), {FlexOf(1) + [](Node& n) { n.setMaxWidth(pt(50)); },
                                          FlexOf(1) + [](Node& n) { n.setMinWidth(pt(150)); }, FlexOf(1)}),
               {{0, 0, 300, 10}, {0, 0, 50, 10}, {50, 0, 150, 10}, {200, 0, 100, 10}}},
    LayoutCase{"MinAboveBasisWithoutFlexing", flat(WH(100, 10) + Row(), {W(10) + [](Node& n) { n.setMinWidth(pt(30)); }}),
               {{0, 0, 100, 10}, {0, 0, 30, 10}}},
    LayoutCase{"BasisPercentAndPoints", flat(WH(200, 10) + Row(), {Basis(pc(25)), Basis(pt(50))}),
               {{0, 0, 200, 10}, {0, 0, 50, 10}, {50, 0, 50, 10}}},
    LayoutCase{"BasisOverWidth", flat(WH(100, 10) + Row(), {W(10) + Basis(pt(40))}),
               {{0, 0, 100, 10}, {0, 0, 40, 10}}},
    LayoutCase{"ColumnGrowFillsHeight", flat(WH(100, 100), {H(10), Grow(1)}),
               {{0, 0, 100, 100}, {0, 0, 100, 10}, {0, 10, 100, 90}}},
    LayoutCase{"GrowIntoMinOfContentSizedContainer",
               flat(Row() + [](Node& n) { n.setMinWidth(pt(100)); }, {WH(20, 10) + Grow(1), WH(20, 10)}),
               {{0, 0, 100, 10}, {0, 0, 80, 10}, {80, 0, 20, 10}}},
    LayoutCase{"ShrinkIntoMaxOfContentSizedContainer",
               flat(Row() + [](Node& n) { n.setMaxWidth(pt(50)); }, {WH(40, 10) + Shrink(1), WH(40, 10) + Shrink(1)}),
               {{0, 0, 50, 10}, {0, 0, 25, 10}, {25, 0, 25, 10}}},
    LayoutCase{"NestedRowShrinksIntoOwner",
               [](TreeBuilder& t) {
                   Node& root = t.add(nullptr, WH(100, 50));
                   Node& row = t.add(&root, H(20) + Row());
                   t.add(&row, W(80) + Shrink(1));
                   t.add(&row, W(80) + Shrink(1));
               },
               {{0, 0, 100, 50}, {0, 0, 100, 20}, {0, 0, 50, 20}, {50, 0, 50, 20}}},
    LayoutCase{"PercentBasisOfIndefiniteFallsBackToSize", flat(W(100), {Basis(pc(50)) + H(10)}),
               {{0, 0, 100, 10}, {0, 0, 100, 10}}},
    LayoutCase{"GrowWithGap", flat(WH(100, 10) + Row() + Gap(Gutter::kColumn, pt(10)), {Grow(1), Grow(1)}),
               {{0, 0, 100, 10}, {0, 0, 45, 10}, {55, 0, 45, 10}}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Wrap, FlexLayoutCase,
    ::testing::Values(
        LayoutCase{"RowWraps",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap),
                        {WH(40, 10), WH(40, 10), WH(40, 10)}),
                   {{0, 0, 100, 100}, {0, 0, 40, 10}, {40, 0, 40, 10}, {0, 10, 40, 10}}},
        // The padding leaves 10 - 20 for the line, counted as 0: items of
        // width 0 still share the first line.
        LayoutCase{
            "InnerSizeFloorsAtZero",
            flat(WH(10, 50) + Row() + Wrapping(Wrap::kWrap) + Padding(Edge::kHorizontal, pt(10)),
                 {WH(0, 3), WH(0, 3)}),
            {{0, 0, 20, 50}, {10, 0, 0, 3}, {10, 0, 0, 3}}},
        LayoutCase{"GapsPerGutter",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap) +
                            Gap(Gutter::kColumn, pt(10)) + Gap(Gutter::kRow, pt(5)),
                        {WH(40, 10), WH(40, 10), WH(40, 10)}),
                   {{0, 0, 100, 100}, {0, 0, 40, 10}, {50, 0, 40, 10}, {0, 15, 40, 10}}},
        LayoutCase{"GapAllWithOverride",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap) + Gap(Gutter::kAll, pt(20)) +
                            Gap(Gutter::kColumn, pt(0)),
                        {WH(50, 10), WH(50, 10), WH(50, 10)}),
                   {{0, 0, 100, 100}, {0, 0, 50, 10}, {50, 0, 50, 10}, {0, 30, 50, 10}}},
        LayoutCase{"PercentGap",
                   flat(WH(200, 100) + Row() + Gap(Gutter::kColumn, pc(10)), {W(50), W(50)}),
                   {{0, 0, 200, 100}, {0, 0, 50, 100}, {70, 0, 50, 100}}},
        LayoutCase{"WrapReverse",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrapReverse),
                        {WH(40, 10), WH(40, 10), WH(40, 10)}),
                   {{0, 0, 100, 100}, {0, 90, 40, 10}, {40, 90, 40, 10}, {0, 80, 40, 10}}},
        LayoutCase{"AlignContentCenter",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap) + Content(Align::kCenter),
                        {WH(40, 10), WH(40, 10), WH(40, 10)}),
                   {{0, 0, 100, 100}, {0, 40, 40, 10}, {40, 40, 40, 10}, {0, 50, 40, 10}}},
        LayoutCase{
            "AlignContentSpaceBetween",
            flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap) + Content(Align::kSpaceBetween),
                 {WH(40, 10), WH(40, 10), WH(40, 10)}),
            {{0, 0, 100, 100}, {0, 0, 40, 10}, {40, 0, 40, 10}, {0, 90, 40, 10}}},
        LayoutCase{"AlignContentSpaceAround",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap) + Content(Align::kSpaceAround),
                        {WH(40, 10), WH(40, 10), WH(40, 10)}),
                   {{0, 0, 100, 100}, {0, 20, 40, 10}, {40, 20, 40, 10}, {0, 70, 40, 10}}},
        LayoutCase{"AlignContentFlexEnd",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap) + Content(Align::kFlexEnd),
                        {WH(40, 10), WH(40, 10), WH(40, 10)}),
                   {{0, 0, 100, 100}, {0, 80, 40, 10}, {40, 80, 40, 10}, {0, 90, 40, 10}}},
        LayoutCase{"AlignContentSpaceEvenly",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap) +
                            Content(Align::kSpaceEvenly) + Gap(Gutter::kRow, pt(5)),
                        {WH(40, 10), WH(40, 10), WH(40, 10)}),
                   {{0, 0, 100, 100}, {0, 25, 40, 10}, {40, 25, 40, 10}, {0, 65, 40, 10}}},
        LayoutCase{"AlignContentStretchStretchesItems",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap) + Content(Align::kStretch),
                        {W(40), W(40), W(40)}),
                   {{0, 0, 100, 100}, {0, 0, 40, 50}, {40, 0, 40, 50}, {0, 50, 40, 50}}},
        LayoutCase{"ItemsAlignWithinTheirLine",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap) + Items(Align::kFlexEnd),
                        {WH(40, 20), WH(40, 10), WH(40, 10)}),
                   {{0, 0, 100, 100}, {0, 0, 40, 20}, {40, 10, 40, 10}, {0, 20, 40, 10}}},
        LayoutCase{"LinesGrowSeparately",
                   flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap),
                        {WH(40, 10) + Grow(1), WH(40, 10) + Grow(1), WH(40, 10) + Grow(1)}),
                   {{0, 0, 100, 100}, {0, 0, 50, 10}, {50, 0, 50, 10}, {0, 10, 100, 10}}},
        LayoutCase{
            "MinWidthDecidesWrapping",
            flat(WH(100, 100) + Row() + Wrapping(Wrap::kWrap),
                 {WH(30, 10), WH(30, 10) + [](Node& n) { n.setMinWidth(pt(60)); }, WH(30, 10)}),
            {{0, 0, 100, 100}, {0, 0, 30, 10}, {30, 0, 60, 10}, {0, 10, 30, 10}}},
        LayoutCase{"ColumnWraps",
                   flat(WH(100, 100) + Wrapping(Wrap::kWrap), {WH(20, 40), WH(20, 40), WH(20, 40)}),
                   {{0, 0, 100, 100}, {0, 0, 20, 40}, {0, 40, 20, 40}, {20, 0, 20, 40}}},
        LayoutCase{"ColumnWrapInRtlStartsRight",
                   flat(WH(100, 100) + Wrapping(Wrap::kWrap), {WH(20, 40), WH(20, 40), WH(20, 40)}),
                   {{0, 0, 100, 100}, {80, 0, 20, 40}, {80, 40, 20, 40}, {60, 0, 20, 40}},
                   kNaN,
                   kNaN,
                   Direction::kRTL},
        LayoutCase{"ColumnReverseWraps",
                   flat(WH(100, 100) + Dir(FlexDirection::kColumnReverse) + Wrapping(Wrap::kWrap),
                        {WH(20, 40), WH(20, 40), WH(20, 40)}),
                   {{0, 0, 100, 100}, {0, 60, 20, 40}, {0, 20, 20, 40}, {20, 60, 20, 40}}},
        LayoutCase{"ContentSizedHeightFromLines",
                   flat(W(100) + Row() + Wrapping(Wrap::kWrap) + Gap(Gutter::kRow, pt(5)),
                        {WH(60, 10), WH(60, 20)}),
                   {{0, 0, 100, 35}, {0, 0, 60, 10}, {0, 15, 60, 20}}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(BoxModel, FlexLayoutCase, ::testing::Values(
    LayoutCase{"PaddingAndBorder",
               flat(WH(100, 100) + Padding(Edge::kAll, pt(10)) + [](Node& n) { n.setBorder(Edge::kAll, 5); }, {H(20)}),
               {{0, 0, 100, 100}, {15, 15, 70, 20}}},
    LayoutCase{"PercentMarginOfOwnerWidth", flat(WH(200, 100) + Row(), {W(50) + Margin(Edge::kTop, pc(10))}),
               {{0, 0, 200, 100}, {0, 20, 50, 80}}},
    LayoutCase{"PercentPaddingOfOwnerWidth",
               [](TreeBuilder& t) {
                   Node& root = t.add(nullptr, WH(200, 100));
                   Node& box = t.add(&root, Padding(Edge::kLeft, pc(10)));
                   t.add(&box, H(10));
               },
               {{0, 0, 200, 100}, {0, 0, 200, 10}, {20, 0, 180, 10}}},
    LayoutCase{"MarginsDoNotCollapse",
               flat(WH(100, 100), {H(10) + Margin(Edge::kBottom, pt(10)), H(10) + Margin(Edge::kTop, pt(5))}),
               {{0, 0, 100, 100}, {0, 0, 100, 10}, {0, 25, 100, 10}}},
    LayoutCase{"EdgeBeatsAll", flat(WH(100, 100), {H(10) + Margin(Edge::kAll, pt(5)) + Margin(Edge::kLeft, pt(10))}),
               {{0, 0, 100, 100}, {10, 5, 85, 10}}},
    LayoutCase{"VerticalShorthand", flat(WH(100, 100), {H(10) + Margin(Edge::kVertical, pt(5))}),
               {{0, 0, 100, 100}, {0, 5, 100, 10}}},
    LayoutCase{"DisplayNoneTakesNoSpace",
               flat(WH(100, 10) + Row(), {W(20) + [](Node& n) { n.setDisplay(Display::kNone); }, W(20)}),
               {{0, 0, 100, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}}},
    LayoutCase{"HiddenSubtreeIsZeroed",
               [](TreeBuilder& t) {
                   Node& root = t.add(nullptr, WH(100, 10) + Row());
                   Node& hidden = t.add(&root, W(20) + [](Node& n) { n.setDisplay(Display::kNone); });
                   t.add(&hidden, WH(5, 5));
               },
               {{0, 0, 100, 10}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    LayoutCase{"RootMargin", flat(WH(100, 100) + Margin(Edge::kAll, pt(10)), {}), {{10, 10, 100, 100}}},
    LayoutCase{"PaddingFloorsSize", flat(WH(100, 100) + Items(Align::kFlexStart), {W(5) + Padding(Edge::kAll, pt(10))}),
               {{0, 0, 100, 100}, {0, 0, 20, 20}}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Sizes, FlexLayoutCase, ::testing::Values(
    LayoutCase{"PercentOfOwner", flat(WH(200, 100), {[](Node& n) { n.setWidth(pc(50)); n.setHeight(pc(50)); }}),
               {{0, 0, 200, 100}, {0, 0, 100, 50}}},
    LayoutCase{"PercentOfIndefiniteIsAuto", flat(W(100), {[](Node& n) { n.setHeight(pc(50)); }, H(20)}),
               {{0, 0, 100, 20}, {0, 0, 100, 0}, {0, 0, 100, 20}}},
    LayoutCase{"PercentWidthAgainstContentBox", flat(WH(120, 100) + Padding(Edge::kHorizontal, pt(10)) + Items(Align::kFlexStart),
                                                    {H(10) + [](Node& n) { n.setWidth(pc(50)); }}),
               {{0, 0, 120, 100}, {10, 0, 50, 10}}},
    LayoutCase{"RootMinHeight", flat(W(100) + [](Node& n) { n.setMinHeight(pt(50)); }, {}), {{0, 0, 100, 50}}},
    LayoutCase{"MaxWidthOnStretchedChild", flat(WH(100, 100), {H(10) + [](Node& n) { n.setMaxWidth(pt(50)); }}),
               {{0, 0, 100, 100}, {0, 0, 50, 10}}},
    LayoutCase{"MinWidthOverMax", flat(WH(100, 100) + Items(Align::kFlexStart),
                                      {H(10) + W(80) + [](Node& n) { n.setMinWidth(pt(60)); n.setMaxWidth(pt(40)); }}),
               {{0, 0, 100, 100}, {0, 0, 60, 10}}},
    LayoutCase{"PercentMaxOfOwner", flat(WH(200, 100), {H(10) + [](Node& n) { n.setMaxWidth(pc(25)); }}),
               {{0, 0, 200, 100}, {0, 0, 50, 10}}},
    LayoutCase{"AspectRatioFromWidth", flat(WH(100, 100) + Items(Align::kFlexStart),
                                           {W(50) + [](Node& n) { n.setAspectRatio(2); }}),
               {{0, 0, 100, 100}, {0, 0, 50, 25}}},
    LayoutCase{"AspectRatioFromStretchedWidth", flat(WH(100, 200), {[](Node& n) { n.setAspectRatio(1); }}),
               {{0, 0, 100, 200}, {0, 0, 100, 100}}},
    LayoutCase{"AspectRatioInRowFromHeight", flat(WH(100, 100) + Row() + Items(Align::kFlexStart),
                                                 {H(40) + [](Node& n) { n.setAspectRatio(0.5f); }}),
               {{0, 0, 100, 100}, {0, 0, 20, 40}}},
    LayoutCase{"PercentMinHeight", flat(WH(100, 200), {[](Node& n) { n.setMinHeight(pc(50)); }}),
               {{0, 0, 100, 200}, {0, 0, 100, 100}}},
    LayoutCase{"NestedPercentages",
               [](TreeBuilder& t) {
                   Node& root = t.add(nullptr, WH(200, 200) + Items(Align::kFlexStart));
                   Node& half = t.add(&root, [](Node& n) { n.setWidth(pc(50)); n.setHeight(pc(50)); });
                   t.add(&half, H(10) + [](Node& n) { n.setWidth(pc(50)); });
               },
               {{0, 0, 200, 200}, {0, 0, 100, 100}, {0, 0, 50, 10}}},
    LayoutCase{"MaxHeightCapsContentSizedColumn", flat(W(100) + [](Node& n) { n.setMaxHeight(pt(30)); }, {H(20), H(20)}),
               {{0, 0, 100, 30}, {0, 0, 100, 20}, {0, 20, 100, 20}}},
    LayoutCase{"AspectRatioHeightWithinMax",
               flat(WH(100, 100) + Items(Align::kFlexStart), {W(80) + [](Node& n) { n.setAspectRatio(1); n.setMaxHeight(pt(40)); }}),
               {{0, 0, 100, 100}, {0, 0, 80, 40}}},
    LayoutCase{"RootSizedByContent", flat(Row(), {WH(10, 10), WH(20, 5)}),
               {{0, 0, 30, 10}, {0, 0, 10, 10}, {10, 0, 20, 5}}},
    LayoutCase{"RootTakesOwnerSize", flat(kNone, {H(10)}), {{0, 0, 300, 200}, {0, 0, 300, 10}}, 300, 200},
    LayoutCase{"RootPercentOfOwner", flat([](Node& n) { n.setWidth(pc(50)); }, {H(10)}),
               {{0, 0, 150, 10}, {0, 0, 150, 10}}, 300, kNaN}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Position, FlexLayoutCase, ::testing::Values(
    LayoutCase{"AbsoluteLeftTop", flat(WH(100, 100), {Absolute() + WH(30, 40) + Inset(Edge::kLeft, pt(10)) + Inset(Edge::kTop, pt(20))}),
               {{0, 0, 100, 100}, {10, 20, 30, 40}}},
    LayoutCase{"AbsoluteRightBottom",
               flat(WH(100, 100), {Absolute() + WH(30, 40) + Inset(Edge::kRight, pt(10)) + Inset(Edge::kBottom, pt(20))}),
               {{0, 0, 100, 100}, {60, 40, 30, 40}}},
    LayoutCase{"AbsoluteSizedByInsets",
               flat(WH(100, 100), {Absolute() + Inset(Edge::kLeft, pt(10)) + Inset(Edge::kRight, pt(20)) +
                                   Inset(Edge::kVertical, pt(0))}),
               {{0, 0, 100, 100}, {10, 0, 70, 100}}},
    LayoutCase{"AbsolutePercentInsets",
               flat(WH(200, 100), {Absolute() + WH(10, 10) + Inset(Edge::kLeft, pc(10)) + Inset(Edge::kTop, pc(50))}),
               {{0, 0, 200, 100}, {20, 50, 10, 10}}},
    LayoutCase{"AbsoluteAgainstPaddingBox",
               flat(WH(100, 100) + Padding(Edge::kAll, pt(10)) + [](Node& n) { n.setBorder(Edge::kAll, 5); },
                    {Absolute() + WH(10, 10) + Inset(Edge::kLeft, pt(0)) + Inset(Edge::kTop, pt(0))}),
               {{0, 0, 100, 100}, {5, 5, 10, 10}}},
    LayoutCase{"AbsoluteStaticPositionFollowsAlignment",
               flat(WH(100, 100) + Justify(Justify::kCenter) + Items(Align::kCenter), {Absolute() + WH(20, 20)}),
               {{0, 0, 100, 100}, {40, 40, 20, 20}}},
    LayoutCase{"AbsoluteTakesNoSpace", flat(WH(100, 10) + Row(), {Absolute() + WH(50, 5), W(20)}),
               {{0, 0, 100, 10}, {0, 0, 50, 5}, {0, 0, 20, 10}}},
    LayoutCase{"AbsoluteNegativeInsetAnchor",
               flat(WH(100, 100), {Absolute() + WH(10, 10) + Inset(Edge::kRight, pt(0)) + Inset(Edge::kBottom, pt(-20))}),
               {{0, 0, 100, 100}, {90, 110, 10, 10}}},
    LayoutCase{"AbsoluteStartInRtl", flat(WH(100, 100), {Absolute() + WH(20, 20) + Inset(Edge::kStart, pt(10))}),
               {{0, 0, 100, 100}, {70, 0, 20, 20}}, kNaN, kNaN, Direction::kRTL},
    LayoutCase{"AbsoluteShrinksToContent",
               [](TreeBuilder& t) {
                   Node& root = t.add(nullptr, WH(100, 100));
                   Node& box = t.add(&root, Absolute() + Inset(Edge::kLeft, pt(10)) + Row());
                   t.add(&box, WH(30, 20));
               },
               {{0, 0, 100, 100}, {10, 0, 30, 20}, {0, 0, 30, 20}}},
    LayoutCase{"AbsoluteThroughStaticOwner",
               [](TreeBuilder& t) {
                   Node& root = t.add(nullptr, WH(100, 100));
                   Node& middle = t.add(&root, WH(50, 50) + Margin(Edge::kAll, pt(20)) +
                                                   [](Node& n) { n.setPositionType(PositionType::kStatic); });
                   t.add(&middle, Absolute() + WH(10, 10) + Inset(Edge::kRight, pt(0)) + Inset(Edge::kBottom, pt(0)));
               },
               {{0, 0, 100, 100}, {20, 20, 50, 50}, {70, 70, 10, 10}}},
    LayoutCase{"StaticOwnerThatFormsContainingBlock",
               [](TreeBuilder& t) {
                   Node& root = t.add(nullptr, WH(100, 100));
                   Node& middle = t.add(&root, WH(50, 50) + Margin(Edge::kAll, pt(20)) + [](Node& n) {
                       n.setPositionType(PositionType::kStatic);
                       n.setAlwaysFormsContainingBlock(true);
                   });
                   t.add(&middle, Absolute() + WH(10, 10) + Inset(Edge::kRight, pt(0)) + Inset(Edge::kBottom, pt(0)));
               },
               {{0, 0, 100, 100}, {20, 20, 50, 50}, {40, 40, 10, 10}}},
    LayoutCase{"AbsoluteMarginAddsToInset",
               flat(WH(100, 100), {Absolute() + WH(10, 10) + Inset(Edge::kLeft, pt(10)) + Margin(Edge::kLeft, pt(5))}),
               {{0, 0, 100, 100}, {15, 0, 10, 10}}},
    LayoutCase{"AbsoluteStaticPositionInRowReverse",
               flat(WH(100, 100) + Dir(FlexDirection::kRowReverse) + Items(Align::kFlexStart), {Absolute() + WH(20, 20)}),
               {{0, 0, 100, 100}, {80, 0, 20, 20}}},
    LayoutCase{"AbsoluteAspectRatio",
               flat(WH(100, 100), {Absolute() + W(40) + [](Node& n) { n.setAspectRatio(2); }}),
               {{0, 0, 100, 100}, {0, 0, 40, 20}}},
    LayoutCase{"RelativePercentInset", flat(WH(200, 100), {H(10) + Inset(Edge::kLeft, pc(10))}),
               {{0, 0, 200, 100}, {20, 0, 200, 10}}},
    LayoutCase{"RelativeShiftsByInsets",
               flat(WH(100, 100), {H(10) + Inset(Edge::kLeft, pt(5)) + Inset(Edge::kTop, pt(5)), H(10) + Inset(Edge::kRight, pt(5))}),
               {{0, 0, 100, 100}, {5, 5, 100, 10}, {-5, 10, 100, 10}}},
    LayoutCase{"StaticIgnoresInsets",
               flat(WH(100, 100), {H(10) + Inset(Edge::kLeft, pt(5)) + [](Node& n) { n.setPositionType(PositionType::kStatic); }}),
               {{0, 0, 100, 100}, {0, 0, 100, 10}}}),
    caseName);

}  // namespace
}  // namespace FlexTest
