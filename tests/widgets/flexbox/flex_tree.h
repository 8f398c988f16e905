#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/flexbox/flexbox.h"

// Small trees for layout tests: nodes are styled by composable functions and
// kept in creation order, the first being the root.

namespace FlexTest {

using namespace Tumbra::Flex;

using Styler = std::function<void(Node&)>;

inline Styler operator+(Styler a, Styler b) {
    return [a, b](Node& node) {
        a(node);
        b(node);
    };
}

inline Value pt(float v) {
    return Value::points(v);
}
inline Value pc(float v) {
    return Value::percent(v);
}

inline Styler W(float v) {
    return [v](Node& n) { n.setWidth(pt(v)); };
}
inline Styler H(float v) {
    return [v](Node& n) { n.setHeight(pt(v)); };
}
inline Styler WH(float w, float h) {
    return W(w) + H(h);
}
inline Styler Row() {
    return [](Node& n) { n.setFlexDirection(FlexDirection::kRow); };
}
inline Styler Dir(FlexDirection d) {
    return [d](Node& n) { n.setFlexDirection(d); };
}
inline Styler Justify(Tumbra::Flex::Justify j) {
    return [j](Node& n) { n.setJustifyContent(j); };
}
inline Styler Items(Align a) {
    return [a](Node& n) { n.setAlignItems(a); };
}
inline Styler Self(Align a) {
    return [a](Node& n) { n.setAlignSelf(a); };
}
inline Styler Content(Align a) {
    return [a](Node& n) { n.setAlignContent(a); };
}
inline Styler Wrapping(Wrap w) {
    return [w](Node& n) { n.setFlexWrap(w); };
}
inline Styler FlexOf(float f) {
    return [f](Node& n) { n.setFlex(f); };
}
inline Styler Grow(float g) {
    return [g](Node& n) { n.setFlexGrow(g); };
}
inline Styler Shrink(float s) {
    return [s](Node& n) { n.setFlexShrink(s); };
}
inline Styler Basis(Value v) {
    return [v](Node& n) { n.setFlexBasis(v); };
}
inline Styler Margin(Edge e, Value v) {
    return [e, v](Node& n) { n.setMargin(e, v); };
}
inline Styler Padding(Edge e, Value v) {
    return [e, v](Node& n) { n.setPadding(e, v); };
}
inline Styler Inset(Edge e, Value v) {
    return [e, v](Node& n) { n.setPosition(e, v); };
}
inline Styler Absolute() {
    return [](Node& n) { n.setPositionType(PositionType::kAbsolute); };
}
inline Styler Gap(Gutter g, Value v) {
    return [g, v](Node& n) { n.setGap(g, v); };
}

/// Owns the nodes of one tree.
class TreeBuilder {
public:
    explicit TreeBuilder(const Config* config = nullptr) : config_(config) {}

    Node& add(Node* parent, const Styler& style = {}) {
        nodes_.push_back(std::make_unique<Node>(config_));
        Node& node = *nodes_.back();
        if (style) style(node);
        if (parent) parent->appendChild(&node);
        return node;
    }

    Node& root() { return *nodes_.front(); }
    const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }

private:
    const Config* config_;
    std::vector<std::unique_ptr<Node>> nodes_;
};

/// A reported frame: left, top, width, height.
struct Frame {
    float left;
    float top;
    float width;
    float height;
};

inline Frame frameOf(const Node& node) {
    return {node.computedLeft(), node.computedTop(), node.computedWidth(), node.computedHeight()};
}

inline void expectFrame(const Node& node, const Frame& expected, const std::string& what) {
    const Frame actual = frameOf(node);
    EXPECT_FLOAT_EQ(actual.left, expected.left) << what << " left";
    EXPECT_FLOAT_EQ(actual.top, expected.top) << what << " top";
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what << " width";
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what << " height";
}

}  // namespace FlexTest
