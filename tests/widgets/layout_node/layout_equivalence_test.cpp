#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/widgets/layout_node/wrapping_text.h"
#include "widgets/flexbox/flexbox.h"
#include "widgets/layout_node/layout_node.h"

// The tree shapes the widgets build, laid out once through Yoga::Node and
// once on bare engine nodes styled by hand: every node's computed frame and
// absolute corner must agree, and one node per shape is checked against the
// frame worked out by hand.

namespace {

using namespace Tumbra::Flex;

/// Bare engine nodes behind the calls the shapes make, each translated by
/// hand into the engine's own.
class EngineNode {
public:
    explicit EngineNode(EngineNode* parent) {
        if (parent) parent->node.appendChild(&node);
    }
    void setWidth(float v) { node.setWidth(Value::points(v)); }
    void setHeight(float v) { node.setHeight(Value::points(v)); }
    void setMinWidth(float v) { node.setMinWidth(Value::points(v)); }
    void setMinHeight(float v) { node.setMinHeight(Value::points(v)); }
    void setPadding(float v, Edge e) { node.setPadding(e, Value::points(v)); }
    void setMargin(float v, Edge e) { node.setMargin(e, Value::points(v)); }
    void setPosition(float v, Edge e) { node.setPosition(e, Value::points(v)); }
    void setGap(float v, Gutter g) { node.setGap(g, Value::points(v)); }
    void setFlexGrow(float v) { node.setFlexGrow(v); }
    void setFlexShrink(float v) { node.setFlexShrink(v); }
    void setAspectRatio(float v) { node.setAspectRatio(v); }
    void setFlexDirection(FlexDirection v) { node.setFlexDirection(v); }
    void setJustifyContent(Justify v) { node.setJustifyContent(v); }
    void setAlignItems(Align v) { node.setAlignItems(v); }
    void setPositionType(PositionType v) { node.setPositionType(v); }
    void hide() { node.setDisplay(Display::kNone); }
    void setMeasureFunc(Yoga::MeasureCallback* callback) {
        measure.reset(callback);
        node.setContext(this);
        node.setMeasureFunc([](Node& n, float w, MeasureMode wm, float h, MeasureMode hm) -> Size {
            const Yoga::Size size =
                static_cast<EngineNode*>(n.context())
                    ->measure->measure(w, static_cast<int>(wm), h, static_cast<int>(hm));
            return {static_cast<float>(size.width), static_cast<float>(size.height)};
        });
    }
    void calculateLayout(float w, float h, Direction d) {
        Tumbra::Flex::calculateLayout(node, w, h, d);
    }

    Node node;
    std::unique_ptr<Yoga::MeasureCallback> measure;
};

/// The nodes of one tree in creation order, the first being the root.
template <class N>
struct Tree {
    std::vector<std::unique_ptr<N>> nodes;

    N& add(N* parent) {
        nodes.push_back(std::make_unique<N>(parent));
        return *nodes.back();
    }
};

struct Frame {
    float left;
    float top;
    float width;
    float height;
};

struct Shape {
    std::string name;
    std::function<void(Tree<Yoga::Node>&)> buildNodes;
    std::function<void(Tree<EngineNode>&)> buildEngine;
    std::size_t checked;  ///< the node whose frame is worked out by hand
    Frame expected;
    float width = NAN;
    float height = NAN;
};

std::ostream& operator<<(std::ostream& out, const Shape& shape) {
    return out << shape.name;
}

template <class Build>
Shape shape(std::string name, Build build, std::size_t checked, Frame expected) {
    return Shape{std::move(name), build, build, checked, expected};
}

/// The engine node's corner summed up its owners.
ImVec2 absoluteCorner(const Node& node) {
    ImVec2 corner(0.0f, 0.0f);
    for (const Node* n = &node; n; n = n->owner()) {
        corner.x += n->computedLeft();
        corner.y += n->computedTop();
    }
    return corner;
}

class WidgetShape : public ::testing::TestWithParam<Shape> {};

TEST_P(WidgetShape, LaysOutAsTheEngine) {
    const Shape& s = GetParam();
    Tree<Yoga::Node> nodes;
    Tree<EngineNode> engine;
    s.buildNodes(nodes);
    s.buildEngine(engine);
    ASSERT_EQ(nodes.nodes.size(), engine.nodes.size());
    nodes.nodes.front()->calculateLayout(s.width, s.height, Direction::kLTR);
    engine.nodes.front()->calculateLayout(s.width, s.height, Direction::kLTR);

    for (std::size_t i = 0; i < nodes.nodes.size(); ++i) {
        const Yoga::Node& n = *nodes.nodes[i];
        const Node& e = engine.nodes[i]->node;
        const std::string what = "node " + std::to_string(i);
        EXPECT_EQ(n.getComputedLeft(), e.computedLeft()) << what;
        EXPECT_EQ(n.getComputedTop(), e.computedTop()) << what;
        EXPECT_EQ(n.getComputedRight(), e.computedRight()) << what;
        EXPECT_EQ(n.getComputedBottom(), e.computedBottom()) << what;
        EXPECT_EQ(n.getComputedWidth(), e.computedWidth()) << what;
        EXPECT_EQ(n.getComputedHeight(), e.computedHeight()) << what;
        EXPECT_EQ(n.getTopLeft().x, absoluteCorner(e).x) << what;
        EXPECT_EQ(n.getTopLeft().y, absoluteCorner(e).y) << what;
    }
    const Yoga::Node& checked = *nodes.nodes[s.checked];
    EXPECT_FLOAT_EQ(checked.getComputedLeft(), s.expected.left);
    EXPECT_FLOAT_EQ(checked.getComputedTop(), s.expected.top);
    EXPECT_FLOAT_EQ(checked.getComputedWidth(), s.expected.width);
    EXPECT_FLOAT_EQ(checked.getComputedHeight(), s.expected.height);
}

// An outliner row: indent, toggle, icon, a growing name and a toggle, 5
// apart, centred across a 20 high row in a padded panel.
const auto kRowWithGap = [](auto& t) {
    auto& root = t.add(nullptr);
    root.setWidth(300);
    root.setPadding(4, Edge::kAll);
    auto& row = t.add(&root);
    row.setFlexDirection(FlexDirection::kRow);
    row.setGap(5, Gutter::kAll);
    row.setAlignItems(Align::kCenter);
    row.setHeight(20);
    auto& indent = t.add(&row);
    indent.setWidth(10);
    indent.setHeight(10);
    for (int i = 0; i < 2; ++i) {
        auto& icon = t.add(&row);
        icon.setWidth(16);
        icon.setHeight(16);
    }
    auto& name = t.add(&row);
    name.setFlexGrow(1);
    name.setMinHeight(14);
    auto& toggle = t.add(&row);
    toggle.setWidth(16);
    toggle.setHeight(16);
};

// A text widget: a column centring its inner node (padded, at least the
// text's size) above a label.
const auto kCentredColumn = [](auto& t) {
    auto& root = t.add(nullptr);
    root.setWidth(200);
    root.setHeight(100);
    root.setJustifyContent(Justify::kCenter);
    root.setAlignItems(Align::kCenter);
    auto& text = t.add(&root);
    text.setJustifyContent(Justify::kCenter);
    auto& inner = t.add(&text);
    inner.setPadding(5, Edge::kAll);
    inner.setMinWidth(60);
    inner.setMinHeight(14);
    auto& label = t.add(&root);
    label.setWidth(50);
    label.setHeight(10);
};

// A colour picker: a popup anchored to its button's right edge, hanging
// below it by a negative bottom inset.
const auto kAbsoluteAnchor = [](auto& t) {
    auto& root = t.add(nullptr);
    root.setWidth(300);
    root.setHeight(200);
    auto& button = t.add(&root);
    button.setWidth(100);
    button.setHeight(20);
    button.setMargin(10, Edge::kLeft);
    auto& popup = t.add(&button);
    popup.setPositionType(PositionType::kAbsolute);
    popup.setPosition(0, Edge::kRight);
    popup.setPosition(-150, Edge::kBottom);
    popup.setWidth(120);
    popup.setHeight(150);
    popup.setPadding(5, Edge::kAll);
    auto& content = t.add(&popup);
    content.setFlexGrow(1);
};

// Images keep their aspect ratio: one stretched across a row, one across
// the width of a column.
const auto kAspectRatioImages = [](auto& t) {
    auto& root = t.add(nullptr);
    root.setFlexDirection(FlexDirection::kRow);
    root.setWidth(300);
    root.setHeight(80);
    auto& square = t.add(&root);
    square.setAspectRatio(1);
    auto& column = t.add(&root);
    column.setWidth(100);
    auto& wide = t.add(&column);
    wide.setAspectRatio(2);
};

// A hidden item (with a child) takes no room in its row.
const auto kDisplayNone = [](auto& t) {
    auto& root = t.add(nullptr);
    root.setFlexDirection(FlexDirection::kRow);
    root.setWidth(200);
    root.setHeight(30);
    auto& first = t.add(&root);
    first.setWidth(50);
    auto& hidden = t.add(&root);
    hidden.setWidth(50);
    hidden.hide();
    auto& inside = t.add(&hidden);
    inside.setWidth(20);
    inside.setHeight(20);
    auto& third = t.add(&root);
    third.setWidth(50);
};

// A measured text that wraps as it shrinks beside a fixed sibling.
const auto kMeasuredText = [](auto& t) {
    auto& root = t.add(nullptr);
    root.setFlexDirection(FlexDirection::kRow);
    root.setAlignItems(Align::kFlexStart);
    root.setWidth(100);
    auto& text = t.add(&root);
    text.setFlexShrink(1);
    text.setMeasureFunc(new WrappingText(150));
    auto& sibling = t.add(&root);
    sibling.setWidth(20);
};

INSTANTIATE_TEST_SUITE_P(
    LayoutNode, WidgetShape,
    ::testing::Values(shape("RowWithGap", kRowWithGap, 5, {57, 3, 214, 14}),
                      shape("CentredColumn", kCentredColumn, 1, {70, 38, 60, 14}),
                      shape("AbsoluteAnchor", kAbsoluteAnchor, 2, {-20, 20, 120, 150}),
                      shape("AspectRatioImages", kAspectRatioImages, 3, {0, 0, 100, 50}),
                      shape("DisplayNone", kDisplayNone, 4, {50, 0, 50, 30}),
                      shape("MeasuredText", kMeasuredText, 1, {0, 0, 80, 20})),
    [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

}  // namespace
