#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <vector>

#include "tests/widgets/graph_layout/graph_layout_fixture.h"
#include "widgets/graph_layout/cycle_removal.h"
#include "widgets/graph_layout/network_simplex_layering.h"

namespace {

using namespace graph_layout_test;
using Tumbra::drag::detail::network_simplex_layering;

std::vector<int> ranks_of(const Tumbra::drag::detail::hierarchy& h, int n) {
    return std::vector<int>(h.ranking.begin(), h.ranking.begin() + n);
}

int total_length(const Tumbra::drag::graph& g, const std::vector<int>& rank) {
    int sum = 0;
    for (int u = 0; u < g.vertex_count(); ++u)
        for (const int v : g.out_edges[u]) sum += rank[v] - rank[u];
    return sum;
}

// The least total edge length of any layering with every edge at least 1 long.
int brute_force_length(const Tumbra::drag::graph& g) {
    const int n = g.vertex_count();
    std::vector<int> rank(n, 0);
    int best = INT_MAX;
    std::function<void(int)> assign = [&](int v) {
        if (v == n) {
            for (int u = 0; u < n; ++u)
                for (const int w : g.out_edges[u])
                    if (rank[w] - rank[u] < 1) return;
            best = std::min(best, total_length(g, rank));
            return;
        }
        for (int r = 0; r < n; ++r) {
            rank[v] = r;
            assign(v + 1);
        }
    };
    assign(0);
    return best;
}

struct layering_case {
    const char* name;
    int vertices;
    edge_list edges;
    std::vector<int> ranks;
    std::vector<std::vector<int>> layers;
};

TEST(GraphLayoutNetworkSimplex, KnownLayerings) {
    const std::vector<layering_case> cases = {
        {"single vertex", 1, {}, {0}, {{0}}},
        {"chain", 3, {{0, 1}, {1, 2}}, {0, 1, 2}, {{0}, {1}, {2}}},
        {"diamond", 4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}, {0, 1, 1, 2}, {{0}, {1, 2}, {3}}},
        {"shortcut keeps the longest path",
         3,
         {{0, 1}, {1, 2}, {0, 2}},
         {0, 1, 2},
         {{0}, {1}, {2}}},
        // The first vertex of the part is the tree root; its ranks move below
        // 0 while the tree grows and are renumbered from 0.
        {"renumbered from 0", 4, {{1, 0}, {2, 1}, {3, 2}}, {3, 2, 1, 0}, {{3}, {2}, {1}, {0}}},
        {"short edge pulled down",
         5,
         {{0, 1}, {1, 2}, {2, 3}, {4, 3}},
         {0, 1, 2, 3, 2},
         {{0}, {1}, {2, 4}, {3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tumbra::drag::graph g = make_graph(c.vertices, c.edges);
        auto part = whole(g);
        network_simplex_layering layering;
        const auto h = layering.run(part);
        EXPECT_EQ(ranks_of(h, c.vertices), c.ranks);
        EXPECT_EQ(h.layers, c.layers);
        for (int v = 0; v < c.vertices; ++v) EXPECT_EQ(h.layers[h.ranking[v]][h.pos[v]], v);
    }
}

TEST(GraphLayoutNetworkSimplex, MinimalTotalLengthOnSmallRandomDags) {
    std::mt19937 rng(7);
    int checked = 0;
    while (checked < 150) {
        const int n = 2 + static_cast<int>(rng() % 5);
        Tumbra::drag::graph g = random_graph(rng, n, n + static_cast<int>(rng() % 4));
        auto parts = Tumbra::drag::detail::split(g);
        if (parts.size() != 1) continue;
        Tumbra::drag::detail::dfs_removal().run(parts[0]);
        network_simplex_layering layering;
        const auto h = layering.run(parts[0]);
        const auto rank = ranks_of(h, n);
        for (int u = 0; u < n; ++u)
            for (const int v : g.out_edges[u]) ASSERT_GE(rank[v] - rank[u], 1);
        ASSERT_EQ(total_length(g, rank), brute_force_length(g)) << "graph " << checked;
        ++checked;
    }
}

TEST(GraphLayoutNetworkSimplex, IterationLimitFallsBackToLongestPath) {
    // Optimal only after an exchange: the longest-path layering leaves 4 -> 5
    // and 4 -> 3 two layers long.
    Tumbra::drag::graph g = make_graph(6, {{0, 2}, {0, 1}, {2, 5}, {2, 3}, {4, 5}, {4, 1}, {4, 3}});
    auto parts = Tumbra::drag::detail::split(g);
    ASSERT_EQ(parts.size(), 1u);
    const auto optimal = ranks_of(network_simplex_layering().run(parts[0]), 6);
    EXPECT_EQ(optimal, (std::vector<int>{0, 2, 1, 2, 1, 2}));
    EXPECT_EQ(total_length(g, optimal), 8);
    const auto bounded = ranks_of(network_simplex_layering(0).run(parts[0]), 6);
    EXPECT_EQ(bounded, (std::vector<int>{0, 1, 1, 2, 0, 2}));
}

}  // namespace
