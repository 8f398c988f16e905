#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/widgets/graph_layout/graph_layout_fixture.h"
#include "widgets/graph_layout/router.h"

namespace {

using namespace graph_layout_test;

constexpr float kPi = 3.14159265f;

// Distance from p to the segment a-b.
float segment_distance(Tumbra::drag::vec2 p, Tumbra::drag::vec2 a, Tumbra::drag::vec2 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Routes a hand-placed part: vertex 0 at (0, 0), vertex 1 at (60, 0) beside
// it, vertex 2 at (200, 90) in the layer below; one edge 0 -> 2.
struct routed_fan {
    Tumbra::drag::graph g = make_graph(3, {{0, 2}});
    Tumbra::drag::detail::subgraph part = whole(g);
    Tumbra::drag::detail::hierarchy h = make_hierarchy(part, {{0, 1}, {2}});
    Tumbra::drag::detail::settings settings;
    std::vector<Tumbra::drag::node> nodes = {{0, {0, 0}, 25}, {1, {60, 0}, 25}, {2, {200, 90}, 25}};
    std::vector<Tumbra::drag::path> paths;

    void route(const Tumbra::drag::detail::rev_edges& rev) {
        Tumbra::drag::detail::router(&settings, &nodes, &paths).run(h, rev);
    }
};

TEST(GraphLayoutRouter, EdgeAnchorMovesToClearANeighbour) {
    // The centre line passes vertex 1 at 24.6, inside its radius; the anchor
    // of vertex 0 moves down in steps of 5 until the line keeps 25 + 5 clear.
    routed_fan fan;
    fan.route({});
    ASSERT_EQ(fan.paths.size(), 1u);
    const auto& p = fan.paths[0];
    ASSERT_EQ(p.points.size(), 2u);
    EXPECT_NEAR(p.points[0].x, 17.49f, 0.02f);
    EXPECT_NEAR(p.points[0].y, 17.87f, 0.02f);
    EXPECT_NEAR(p.points[1].x, 200 - 25 * 200 / std::hypot(200.0f, 90.0f), 0.02f);
    EXPECT_GT(segment_distance(fan.nodes[1].pos, p.points[0], p.points[1]), 25);
}

TEST(GraphLayoutRouter, EdgeBesideASelfLoopLeavesBelowIt) {
    // With a loop on vertex 0 (and no neighbour in the way) the edge may leave
    // at no more than loop_angle - loop_margin = 50 degrees from the vertical.
    routed_fan fan;
    fan.nodes[1].pos = {-60, 0};
    Tumbra::drag::detail::rev_edges rev;
    rev.loops = {0};
    fan.route(rev);
    ASSERT_EQ(fan.paths.size(), 2u);
    EXPECT_EQ(fan.paths[0].from, 0);
    EXPECT_EQ(fan.paths[0].to, 0);
    const Tumbra::drag::vec2 exit = fan.paths[1].points.front();
    EXPECT_NEAR(std::hypot(exit.x, exit.y), 25, 1e-3);
    const float angle = std::atan2(exit.x, exit.y) * 180 / kPi;
    EXPECT_LE(angle, 50.5f);
    EXPECT_NEAR(exit.x, 18.66f, 0.05f);
}

TEST(GraphLayoutRouter, ReversedAndCollapsedEdges) {
    routed_fan reversed;
    Tumbra::drag::detail::rev_edges rev;
    rev.reversed.insert(0, 2);
    reversed.route(rev);
    ASSERT_EQ(reversed.paths.size(), 1u);
    EXPECT_EQ(reversed.paths[0].from, 2);
    EXPECT_EQ(reversed.paths[0].to, 0);
    EXPECT_GT(reversed.paths[0].points.front().y, reversed.paths[0].points.back().y);
    EXPECT_FALSE(reversed.paths[0].bidirectional);

    routed_fan collapsed;
    Tumbra::drag::detail::rev_edges merged;
    merged.collapsed.insert(0, 2);
    collapsed.route(merged);
    EXPECT_EQ(collapsed.paths[0].from, 0);
    EXPECT_EQ(collapsed.paths[0].to, 2);
    EXPECT_TRUE(collapsed.paths[0].bidirectional);
}

}  // namespace
