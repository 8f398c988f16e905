#include <gtest/gtest.h>

#include <random>

#include "tests/widgets/graph_layout/graph_layout_fixture.h"
#include "widgets/graph_layout/barycentric_heuristic.h"

namespace {

using namespace graph_layout_test;
using Tumbra::drag::detail::barycentric_heuristic;
using Tumbra::drag::detail::count_crossings;

using layer_list = std::vector<std::vector<int>>;

TEST(GraphLayoutCrossings, SingleLayerIsLeftAlone) {
    Tumbra::drag::graph g = make_graph(3, {});
    auto part = whole(g);
    auto h = make_hierarchy(part, {{2, 0, 1}});
    EXPECT_EQ(count_crossings(h), 0);
    barycentric_heuristic().run(h);
    EXPECT_EQ(h.layers, (layer_list{{2, 0, 1}}));
}

TEST(GraphLayoutCrossings, CrossedPairIsUncrossed) {
    // a = 0, b = 1 above x = 2, y = 3; a -> y and b -> x cross once.
    Tumbra::drag::graph g = make_graph(4, {{0, 3}, {1, 2}});
    auto part = whole(g);
    auto h = make_hierarchy(part, {{0, 1}, {2, 3}});
    EXPECT_EQ(count_crossings(h), 1);
    barycentric_heuristic().run(h);
    EXPECT_EQ(h.layers, (layer_list{{0, 1}, {3, 2}}));
    EXPECT_EQ(h.pos[3], 0);
    EXPECT_EQ(count_crossings(h), 0);
}

TEST(GraphLayoutCrossings, VertexWithoutNeighboursKeepsItsPlace) {
    // Only 3 has a predecessor (weight 0); 1 and 2 weigh their indices 0 and 1.
    Tumbra::drag::graph g = make_graph(4, {{0, 3}});
    auto part = whole(g);
    auto h = make_hierarchy(part, {{0}, {1, 2, 3}});
    barycentric_heuristic().run(h);
    EXPECT_EQ(h.layers, (layer_list{{0}, {1, 3, 2}}));
}

TEST(GraphLayoutCrossings, CountMatchesPairwiseDefinition) {
    std::mt19937 rng(11);
    for (int trial = 0; trial < 200; ++trial) {
        const int upper = 1 + static_cast<int>(rng() % 6);
        const int lower = 1 + static_cast<int>(rng() % 6);
        Tumbra::drag::graph g = make_graph(upper + lower, {});
        const int edges = static_cast<int>(rng() % 12);
        for (int i = 0; i < edges; ++i)
            g.add_edge(static_cast<int>(rng() % upper), upper + static_cast<int>(rng() % lower));
        std::vector<int> top(upper);
        std::vector<int> bottom(lower);
        for (int i = 0; i < upper; ++i) top[i] = i;
        for (int i = 0; i < lower; ++i) bottom[i] = upper + i;
        std::shuffle(top.begin(), top.end(), rng);
        std::shuffle(bottom.begin(), bottom.end(), rng);
        auto part = whole(g);
        const auto h = make_hierarchy(part, {top, bottom});
        int expected = 0;
        for (int i = 0; i < upper; ++i)
            for (int j = i + 1; j < upper; ++j)
                for (const int p : g.out_edges[top[i]])
                    for (const int q : g.out_edges[top[j]]) expected += h.pos[q] < h.pos[p];
        ASSERT_EQ(count_crossings(h), expected) << "trial " << trial;
    }
}

TEST(GraphLayoutCrossings, KeepsLayersAndExtraShuffledRunsNeverEndWorse) {
    std::mt19937 rng(3);
    for (int trial = 0; trial < 40; ++trial) {
        // Three layers of five with random edges between neighbouring layers.
        Tumbra::drag::graph g = make_graph(15, {});
        for (int i = 0; i < 25; ++i) {
            const int layer = static_cast<int>(rng() % 2);
            g.add_edge(layer * 5 + static_cast<int>(rng() % 5),
                       (layer + 1) * 5 + static_cast<int>(rng() % 5));
        }
        const layer_list start = {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}};
        auto part = whole(g);
        auto once = make_hierarchy(part, start);
        barycentric_heuristic().run(once);
        auto thrice = make_hierarchy(part, start);
        barycentric_heuristic three_runs;
        three_runs.iterations = 3;
        three_runs.run(thrice);
        EXPECT_LE(count_crossings(thrice), count_crossings(once));
        for (const auto* h : {&once, &thrice})
            for (int v = 0; v < 15; ++v) {
                EXPECT_EQ(h->ranking[v], v / 5);
                EXPECT_EQ(h->layers[h->ranking[v]][h->pos[v]], v);
            }
    }
}

TEST(GraphLayoutCrossings, ShuffleEngineIsTheStandardMersenneTwister) {
    Tumbra::drag::detail::mersenne_twister ours(5489u);
    std::mt19937 standard(5489u);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), standard()) << i;
    for (int i = 0; i < 1000; ++i) ASSERT_LT(ours.below(7), 7u);
}

}  // namespace
