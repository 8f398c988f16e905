#include <gtest/gtest.h>

#include <cmath>

#include "tests/widgets/graph_layout/graph_layout_fixture.h"
#include "widgets/graph_layout/cycle_removal.h"
#include "widgets/graph_layout/network_simplex_layering.h"
#include "widgets/graph_layout/sugiyama_layout.h"

namespace {

using namespace graph_layout_test;

void expect_point(Tumbra::drag::vec2 p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-3f);
    EXPECT_NEAR(p.y, y, 1e-3f);
}

TEST(GraphLayoutGraph, EdgesAddAndRemoveFirstOccurrence) {
    Tumbra::drag::graph g = make_graph(3, {{0, 1}, {0, 2}, {0, 1}, {2, 2}});
    EXPECT_EQ(g.node_size, 25);
    EXPECT_EQ(g.node_dist, 20);
    EXPECT_EQ(g.layer_dist, 40);
    EXPECT_EQ(g.loop_angle, 55);
    EXPECT_EQ(g.loop_size, 25);
    g.remove_edge(0, 1);
    g.remove_edge(1, 0);  // absent: no change
    EXPECT_EQ(g.out_edges[0], (std::vector<int>{2, 1}));
    EXPECT_EQ(g.in_edges[1], (std::vector<int>{0}));
    EXPECT_EQ(g.out_edges[2], (std::vector<int>{2}));
    EXPECT_EQ(g.in_edges[2], (std::vector<int>{0, 2}));
}

TEST(GraphLayoutSplit, PartsInDiscoveryOrder) {
    // 0 -> 3 <- 1 and 2 alone; the search follows out-edges, then in-edges.
    Tumbra::drag::graph g = make_graph(5, {{0, 3}, {1, 3}, {4, 2}});
    const auto parts = Tumbra::drag::detail::split(g);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].vertices, (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(parts[0].size, 4);
    EXPECT_EQ(parts[1].vertices, (std::vector<int>{2, 4}));
    EXPECT_EQ(parts[1].size, 5);
}

TEST(GraphLayoutCycleRemoval, ReversesCollapsesAndDropsLoops) {
    // 0 -> 1 -> 2 -> 0 is a cycle; 1 <-> 3 a 2-cycle; 2 -> 2 a loop.
    Tumbra::drag::graph g = make_graph(4, {{0, 1}, {1, 2}, {2, 0}, {1, 3}, {3, 1}, {2, 2}});
    auto part = whole(g);
    const auto rev = Tumbra::drag::detail::dfs_removal().run(part);
    EXPECT_TRUE(rev.reversed.holds(0, 2));
    EXPECT_TRUE(rev.collapsed.holds(1, 3));
    EXPECT_EQ(rev.loops, (std::vector<int>{2}));
    EXPECT_EQ(g.out_edges[0], (std::vector<int>{1, 2}));
    EXPECT_EQ(g.out_edges[1], (std::vector<int>{2, 3}));
    EXPECT_TRUE(g.out_edges[2].empty());
    EXPECT_TRUE(g.out_edges[3].empty());
}

TEST(GraphLayoutDummyNodes, EdgeAcrossThreeLayersGainsTwoDummies) {
    Tumbra::drag::graph g = make_graph(4, {{0, 1}, {1, 2}, {2, 3}, {0, 3}});
    auto part = whole(g);
    auto h = Tumbra::drag::detail::network_simplex_layering().run(part);
    const auto long_edges = Tumbra::drag::detail::add_dummy_nodes(h);
    ASSERT_EQ(long_edges.size(), 1u);
    EXPECT_EQ(long_edges[0].path, (std::vector<int>{0, 4, 5, 3}));
    EXPECT_EQ(g.vertex_count(), 6);
    EXPECT_EQ(g.out_edges[0], (std::vector<int>{1, 4}));
    EXPECT_EQ(g.out_edges[5], (std::vector<int>{3}));
    EXPECT_EQ(h.layers, (std::vector<std::vector<int>>{{0}, {1, 4}, {2, 5}, {3}}));
    EXPECT_EQ(part.vertices.size(), 6u);
    EXPECT_TRUE(part.is_dummy(4));

    const Tumbra::drag::sugiyama_layout layout(make_graph(4, {{0, 1}, {1, 2}, {2, 3}, {0, 3}}));
    ASSERT_EQ(layout.nodes().size(), 4u);
    // Paths follow the source vertices' out-edges: 0 -> 1, 0 -> 3, 1 -> 2, 2 -> 3.
    ASSERT_EQ(layout.paths().size(), 4u);
    const auto& long_path = layout.paths()[1];
    EXPECT_EQ(long_path.from, 0);
    EXPECT_EQ(long_path.to, 3);
    ASSERT_GE(long_path.points.size(), 4u);
    // It passes the middle layers' centres' height beside vertices 1 and 2.
    for (const int v : {1, 2}) {
        const float y = layout.nodes()[v].pos.y;
        const bool passes = std::any_of(long_path.points.begin(), long_path.points.end(),
                                        [&](Tumbra::drag::vec2 p) { return p.y == y; });
        EXPECT_TRUE(passes) << v;
    }
}

TEST(GraphLayoutSugiyama, EmptyGraph) {
    const Tumbra::drag::sugiyama_layout layout(Tumbra::drag::graph{});
    EXPECT_TRUE(layout.nodes().empty());
    EXPECT_TRUE(layout.paths().empty());
    EXPECT_EQ(layout.width(), 0);
    EXPECT_EQ(layout.height(), 0);
}

TEST(GraphLayoutSugiyama, SingleVertexAndSeparateParts) {
    const Tumbra::drag::sugiyama_layout one(make_graph(1, {}));
    ASSERT_EQ(one.nodes().size(), 1u);
    expect_point(one.nodes()[0].pos, 25, 25);
    EXPECT_EQ(one.nodes()[0].size, 25);
    EXPECT_EQ(one.width(), 50);
    EXPECT_EQ(one.height(), 50);

    // Two parts side by side, their boxes node_dist apart.
    const Tumbra::drag::sugiyama_layout two(make_graph(2, {}));
    expect_point(two.nodes()[0].pos, 25, 25);
    expect_point(two.nodes()[1].pos, 95, 25);
    EXPECT_EQ(two.width(), 120);
    EXPECT_EQ(two.height(), 50);
}

TEST(GraphLayoutSugiyama, FanOutCentresParentAboveChildren) {
    const Tumbra::drag::sugiyama_layout layout(make_graph(3, {{0, 1}, {0, 2}}));
    const auto& nodes = layout.nodes();
    expect_point(nodes[0].pos, 60, 25);
    expect_point(nodes[1].pos, 25, 115);
    expect_point(nodes[2].pos, 95, 115);
    EXPECT_EQ(layout.width(), 120);
    EXPECT_EQ(layout.height(), 140);
}

TEST(GraphLayoutSugiyama, SettingsScaleTheLayout) {
    Tumbra::drag::graph g = make_graph(2, {{0, 1}});
    g.node_size = 10;
    g.layer_dist = 100;
    const Tumbra::drag::sugiyama_layout layout(g);
    expect_point(layout.nodes()[0].pos, 10, 10);
    expect_point(layout.nodes()[1].pos, 10, 130);
    EXPECT_EQ(layout.height(), 140);
    ASSERT_EQ(layout.paths().size(), 1u);
    expect_point(layout.paths()[0].points.front(), 10, 20);
    expect_point(layout.paths()[0].points.back(), 10, 120);
}

TEST(GraphLayoutSugiyama, SelfLoopWidensItsBox) {
    const Tumbra::drag::sugiyama_layout layout(make_graph(1, {{0, 0}}));
    EXPECT_EQ(layout.width(), 75);
    const Tumbra::drag::vec2 p = layout.nodes()[0].pos;
    expect_point(p, 25, 25);
    ASSERT_EQ(layout.paths().size(), 1u);
    const auto& loop = layout.paths()[0];
    EXPECT_EQ(loop.from, 0);
    EXPECT_EQ(loop.to, 0);
    EXPECT_FALSE(loop.bidirectional);
    ASSERT_EQ(loop.points.size(), 4u);
    const float sx = 25 * std::sin(55 * 3.14159265f / 180);
    const float cy = 25 * std::cos(55 * 3.14159265f / 180);
    EXPECT_NEAR(sx, 20.48f, 0.01f);
    EXPECT_NEAR(cy, 14.34f, 0.01f);
    expect_point(loop.points[0], p.x + sx, p.y - cy);
    expect_point(loop.points[1], p.x + 37.5f, p.y - cy);
    expect_point(loop.points[2], p.x + 37.5f, p.y + cy);
    expect_point(loop.points[3], p.x + sx, p.y + cy);
}

TEST(GraphLayoutSugiyama, TwoCycleBecomesOneBidirectionalPath) {
    const Tumbra::drag::sugiyama_layout layout(make_graph(2, {{0, 1}, {1, 0}}));
    ASSERT_EQ(layout.paths().size(), 1u);
    const auto& p = layout.paths()[0];
    EXPECT_TRUE(p.bidirectional);
    EXPECT_EQ(p.from, 0);
    EXPECT_EQ(p.to, 1);
    expect_point(p.points.front(), 25, 50);
    expect_point(p.points.back(), 25, 90);
}

TEST(GraphLayoutSugiyama, ReversedEdgeKeepsItsInputDirection) {
    const Tumbra::drag::sugiyama_layout layout(make_graph(3, {{0, 1}, {1, 2}, {2, 0}}));
    const auto& nodes = layout.nodes();
    ASSERT_EQ(layout.paths().size(), 3u);
    int found = 0;
    for (const auto& p : layout.paths()) {
        EXPECT_FALSE(p.bidirectional);
        if (p.from != 2) continue;
        ++found;
        EXPECT_EQ(p.to, 0);
        // Vertex 2 is at the bottom; its path starts there and climbs.
        EXPECT_GT(nodes[2].pos.y, nodes[0].pos.y);
        EXPECT_GT(p.points.front().y, p.points.back().y);
        EXPECT_NEAR(
            std::hypot(p.points.front().x - nodes[2].pos.x, p.points.front().y - nodes[2].pos.y),
            25, 1e-3);
        EXPECT_NEAR(
            std::hypot(p.points.back().x - nodes[0].pos.x, p.points.back().y - nodes[0].pos.y), 25,
            1e-3);
    }
    EXPECT_EQ(found, 1);
}

TEST(GraphLayoutSugiyama, ParallelEdgesGetOnePathEach) {
    const Tumbra::drag::sugiyama_layout layout(make_graph(2, {{0, 1}, {0, 1}}));
    ASSERT_EQ(layout.paths().size(), 2u);
    for (const auto& p : layout.paths()) {
        EXPECT_EQ(p.from, 0);
        EXPECT_EQ(p.to, 1);
    }
}

}  // namespace
