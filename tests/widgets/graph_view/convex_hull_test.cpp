#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "widgets/graph_view/convex_hull.h"

namespace {

// Twice the signed area of a closed polygon.
float doubleArea(const std::vector<ImVec2>& closed) {
    float sum = 0;
    for (std::size_t i = 0; i + 1 < closed.size(); ++i)
        sum += closed[i].x * closed[i + 1].y - closed[i + 1].x * closed[i].y;
    return sum;
}

// A far-away node's ring (sixteen points, the last the first again) is a
// fifteen-sided polygon, closed by its first point.
TEST(ConvexHull, RingOfOneNodeHasFifteenSides) {
    std::vector<ImVec2> ring;
    for (int k = 0; k <= 15; ++k) {
        const double theta = 2.0 * std::numbers::pi * k / 15.0;
        ring.emplace_back(float(100 + 5 * std::sin(theta)), float(50 + 5 * std::cos(theta)));
    }
    const std::vector<ImVec2> hull = Graham::closedHull(ring);
    ASSERT_EQ(hull.size(), 16u);
    EXPECT_EQ(hull.front().x, hull.back().x);
    EXPECT_EQ(hull.front().y, hull.back().y);
    for (const ImVec2& p : hull) EXPECT_NEAR(std::hypot(p.x - 100, p.y - 50), 5.0f, 1e-4f);
    const double area = 0.5 * 15 * 25 * std::sin(2 * std::numbers::pi / 15);
    EXPECT_NEAR(std::abs(doubleArea(hull)) / 2, area, 1e-3);
}

// Grown rectangles: the outer corners only; points inside and on straight
// stretches are dropped. Fewer than three points have no hull.
TEST(ConvexHull, KeepsOnlyTheCorners) {
    const std::vector<ImVec2> points{{0, 0},  {10, 10}, {10, 0}, {0, 10},  {5, 5},
                                     {20, 0}, {20, 10}, {10, 5}, {15, 10}, {2, 3}};
    const std::vector<ImVec2> hull = Graham::closedHull(points);
    ASSERT_EQ(hull.size(), 5u);
    EXPECT_NEAR(std::abs(doubleArea(hull)), 400.0f, 1e-4f);
    for (const ImVec2& p : hull) EXPECT_TRUE((p.x == 0 || p.x == 20) && (p.y == 0 || p.y == 10));
    EXPECT_TRUE(Graham::closedHull({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(Graham::polarOrder({1, 5}, {2, 0}));
    EXPECT_TRUE(Graham::polarOrder({1, 0}, {1, 5}));
    EXPECT_FALSE(Graham::polarOrder({1, 5}, {1, 5}));
}

}  // namespace
