#include <gtest/gtest.h>

#include <cmath>

#include "widgets/layout_node/layout_node.h"
#include "widgets/layout_node/node_registry.h"

// Absolute geometry is computed from the layout and cached per layout
// generation: every layout pass, of any tree, makes it stale; queries in
// between answer from the cache.

namespace {

using Yoga::Node;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void expectPoint(const ImVec2& point, float x, float y, const char* what) {
    EXPECT_FLOAT_EQ(point.x, x) << what;
    EXPECT_FLOAT_EQ(point.y, y) << what;
}

TEST(LayoutNodeGeometry, ZeroBeforeTheFirstLayoutPass) {
    ASSERT_EQ(Yoga::NodeRegistry::instance().layoutGeneration(), 0u)
        << "needs a process of its own, as ctest runs it";
    Node root(nullptr);
    root.setWidth(100);
    root.setHeight(50);
    root.setPosition(5, YGEdge::kLeft);
    Node child(&root);
    expectPoint(root.getTopLeft(), 0, 0, "top-left");
    expectPoint(root.getSize(), 0, 0, "size");
    expectPoint(child.getBottomRight(), 0, 0, "bottom-right");
    const ImRect rect = child.getRect();
    expectPoint(rect.Min, 0, 0, "rect");
    expectPoint(rect.Max, 0, 0, "rect");
}

TEST(LayoutNodeGeometry, CornersAddUpTheParents) {
    Node root(nullptr);
    root.setPosition(10, YGEdge::kLeft);
    root.setPosition(20, YGEdge::kTop);
    root.setWidth(200);
    root.setHeight(100);
    root.setPadding(5, YGEdge::kAll);
    Node child(&root);
    child.setHeight(30);
    child.setMargin(3, YGEdge::kLeft);
    child.setPadding(2, YGEdge::kAll);
    Node grandchild(&child);
    grandchild.setWidth(20);
    grandchild.setHeight(10);
    root.calculateLayout(kNaN, kNaN, YGDirection::kLTR);

    expectPoint(root.getTopLeft(), 10, 20, "a root sits at its own computed corner");
    expectPoint(child.getTopLeft(), 18, 25, "child");
    expectPoint(grandchild.getTopLeft(), 20, 27, "grandchild");
    expectPoint(grandchild.getSize(), 20, 10, "size");
    expectPoint(grandchild.getBottomRight(), 40, 37, "bottom-right");
    const ImRect rect = child.getRect();
    expectPoint(rect.Min, 18, 25, "rect");
    expectPoint(rect.Max, 205, 55, "rect");
}

TEST(LayoutNodeGeometry, EveryLayoutPassInvalidatesAndQueriesInBetweenReuse) {
    Node first(nullptr);
    first.setWidth(200);
    first.setHeight(100);
    Node moved(&first);
    moved.setMargin(10, YGEdge::kLeft);
    moved.setWidth(20);
    moved.setHeight(10);
    Node second(nullptr);
    second.setPosition(500, YGEdge::kLeft);
    second.setWidth(100);
    second.setHeight(100);
    first.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    second.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    expectPoint(moved.getTopLeft(), 10, 0, "laid out in the first tree");
    expectPoint(moved.getSize(), 20, 10, "laid out in the first tree");

    // Moved to the second tree between passes: the engine has forgotten its
    // layout, the cache has not.
    first.removeChild(&moved);
    second.insertChild(&moved, 0);
    EXPECT_EQ(moved.getComputedWidth(), 0.0f);
    expectPoint(moved.getTopLeft(), 10, 0, "cached");
    expectPoint(moved.getSize(), 20, 10, "cached");
    expectPoint(moved.getBottomRight(), 30, 10, "cached");

    // A pass over any tree makes every cache stale.
    Node unrelated(nullptr);
    unrelated.calculateLayout(10, 10, YGDirection::kLTR);
    expectPoint(moved.getTopLeft(), 500, 0, "recomputed under the second tree, not yet laid out");
    expectPoint(moved.getSize(), 0, 0, "recomputed");

    second.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    expectPoint(moved.getTopLeft(), 510, 0, "laid out in the second tree");
    second.setPosition(600, YGEdge::kLeft);
    expectPoint(moved.getTopLeft(), 510, 0, "a style change waits for the next pass");
    second.calculateLayout(kNaN, kNaN, YGDirection::kLTR);
    expectPoint(moved.getTopLeft(), 610, 0, "the parent moved");
    expectPoint(moved.getBottomRight(), 630, 10, "the parent moved");
}

}  // namespace
