#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "tests/widgets/graph_layout/graph_layout_fixture.h"
#include "widgets/graph_layout/cycle_removal.h"
#include "widgets/graph_layout/network_simplex_layering.h"
#include "widgets/graph_layout/sugiyama_layout.h"

namespace {

using namespace graph_layout_test;

// Random graphs of every kind: sparse and dense, with cycles, self-loops,
// parallel and opposite edges, and several parts.
std::vector<Tumbra::drag::graph> random_graphs() {
    std::mt19937 rng(2026);
    std::vector<Tumbra::drag::graph> graphs;
    for (int i = 0; i < 120; ++i) {
        const int n = 1 + static_cast<int>(rng() % 40);
        const int m = static_cast<int>(rng() % (3 * n + 1));
        graphs.push_back(random_graph(rng, n, m));
    }
    return graphs;
}

TEST(GraphLayoutProperties, LayersPointDownAndAreContiguous) {
    for (auto g : random_graphs()) {
        for (auto& part : Tumbra::drag::detail::split(g)) {
            Tumbra::drag::detail::dfs_removal().run(part);
            const auto h = Tumbra::drag::detail::network_simplex_layering().run(part);
            for (const int u : part.vertices)
                for (const int v : g.out_edges[u]) ASSERT_GT(h.ranking[v], h.ranking[u]);
            std::set<int> used;
            for (const int v : part.vertices) {
                used.insert(h.ranking[v]);
                ASSERT_EQ(h.layers[h.ranking[v]][h.pos[v]], v);
            }
            ASSERT_EQ(used.size(), h.layers.size());
            ASSERT_EQ(*used.begin(), 0);
            ASSERT_EQ(*used.rbegin(), static_cast<int>(h.layers.size()) - 1);
        }
    }
}

TEST(GraphLayoutProperties, NodesOfALayerDoNotOverlap) {
    for (const auto& g : random_graphs()) {
        const Tumbra::drag::sugiyama_layout layout(g);
        // Box extents per row: a self-loop widens its vertex to the right.
        std::map<float, std::vector<std::pair<float, float>>> rows;
        for (const auto& n : layout.nodes()) {
            const auto& out = g.out_edges[n.u];
            const float loops = static_cast<float>(std::count(out.begin(), out.end(), n.u));
            const float left = n.pos.x - g.node_size;
            rows[n.pos.y].push_back({left, left + 2 * g.node_size + loops * g.loop_size});
            ASSERT_GE(left, -1e-3f);
            ASSERT_LE(left + 2 * g.node_size + loops * g.loop_size, layout.width() + 1e-3f);
            ASSERT_LE(n.pos.y + g.node_size, layout.height() + 1e-3f);
        }
        for (auto& [y, boxes] : rows) {
            std::sort(boxes.begin(), boxes.end());
            for (std::size_t i = 1; i < boxes.size(); ++i)
                ASSERT_GE(boxes[i].first - boxes[i - 1].second, g.node_dist - 1e-2f) << "row " << y;
        }
    }
}

TEST(GraphLayoutProperties, PathsJoinTheBoundariesOfTheirEdgesEnds) {
    for (const auto& g : random_graphs()) {
        const Tumbra::drag::sugiyama_layout layout(g);
        const auto& nodes = layout.nodes();
        std::multiset<std::pair<int, int>> input;
        for (int u = 0; u < g.vertex_count(); ++u)
            for (const int v : g.out_edges[u]) input.insert({u, v});
        const auto on_circle = [&](Tumbra::drag::vec2 p, int v) {
            const float d = std::hypot(p.x - nodes[v].pos.x, p.y - nodes[v].pos.y);
            return std::abs(d - g.node_size) < 1e-2f;
        };
        const auto has_input_edge = [&](int u, int v) {
            return std::count(g.out_edges[u].begin(), g.out_edges[u].end(), v) > 0;
        };
        std::set<std::pair<int, int>> merged;
        for (const auto& p : layout.paths()) {
            ASSERT_GE(p.points.size(), 2u);
            ASSERT_TRUE(on_circle(p.points.front(), p.from));
            ASSERT_TRUE(on_circle(p.points.back(), p.to));
            const auto it = input.find({p.from, p.to});
            ASSERT_NE(it, input.end()) << p.from << " -> " << p.to;
            input.erase(it);
            if (p.bidirectional) {
                ASSERT_TRUE(has_input_edge(p.to, p.from));
                merged.insert({p.to, p.from});
            }
        }
        // Every edge without a path of its own is merged into an opposite one.
        for (const auto& e : input)
            ASSERT_TRUE(merged.count(e)) << e.first << " -> " << e.second << " has no path";
    }
}

TEST(GraphLayoutProperties, SameGraphSameLayout) {
    for (const auto& g : random_graphs()) {
        const Tumbra::drag::sugiyama_layout a(g);
        const Tumbra::drag::sugiyama_layout b(g);
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        ASSERT_EQ(a.nodes().size(), b.nodes().size());
        for (std::size_t i = 0; i < a.nodes().size(); ++i) {
            ASSERT_EQ(a.nodes()[i].pos.x, b.nodes()[i].pos.x);
            ASSERT_EQ(a.nodes()[i].pos.y, b.nodes()[i].pos.y);
        }
        ASSERT_EQ(a.paths().size(), b.paths().size());
        for (std::size_t i = 0; i < a.paths().size(); ++i) {
            ASSERT_EQ(a.paths()[i].from, b.paths()[i].from);
            ASSERT_EQ(a.paths()[i].points.size(), b.paths()[i].points.size());
        }
    }
}

}  // namespace
