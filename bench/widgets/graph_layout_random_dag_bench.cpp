#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/widgets/graph_layout/graph_layout_fixture.h"
#include "widgets/graph_layout/barycentric_heuristic.h"
#include "widgets/graph_layout/cycle_removal.h"
#include "widgets/graph_layout/network_simplex_layering.h"
#include "widgets/graph_layout/sugiyama_layout.h"

// Layered layout of random DAGs: n vertices, 2n distinct edges u -> v drawn
// uniformly among the pairs of a random topological order (average
// out-degree 2). Counters give the edge crossings the layout ends with, the
// layers and the dummy vertices. With TUMBRA_GRAPH_LAYOUT_DOT_DIR set, each
// graph is also written there as random_dag_<n>.dot for comparison with other
// layout tools.

namespace {

using graph_layout_test::edge_list;
using graph_layout_test::make_graph;

edge_list random_dag(int n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    std::set<std::pair<int, int>> seen;
    edge_list edges;
    const auto target = static_cast<std::size_t>(2) * n;
    while (edges.size() < target) {
        int a = static_cast<int>(rng() % n);
        int b = static_cast<int>(rng() % n);
        if (a == b) continue;
        if (a > b) std::swap(a, b);
        const std::pair<int, int> e{order[a], order[b]};
        if (seen.insert(e).second) edges.push_back(e);
    }
    return edges;
}

void write_dot(int n, const edge_list& edges) {
    const char* dir = std::getenv("TUMBRA_GRAPH_LAYOUT_DOT_DIR");
    if (!dir) return;
    std::ofstream out(std::string(dir) + "/random_dag_" + std::to_string(n) + ".dot");
    out << "digraph G {\n";
    for (int v = 0; v < n; ++v) out << "  " << v << ";\n";
    for (const auto& [u, v] : edges) out << "  " << u << " -> " << v << ";\n";
    out << "}\n";
}

struct layering_figures {
    int crossings = 0;
    int layers = 0;
    int dummies = 0;
};

// The layout's phases up to crossing reduction, which fixes the order in
// every layer and so the crossings of the final drawing.
layering_figures measure(Tumbra::drag::graph g) {
    layering_figures figures;
    const int inputs = g.vertex_count();
    for (auto& part : Tumbra::drag::detail::split(g)) {
        Tumbra::drag::detail::dfs_removal().run(part);
        auto h = Tumbra::drag::detail::network_simplex_layering().run(part);
        Tumbra::drag::detail::add_dummy_nodes(h);
        Tumbra::drag::detail::barycentric_heuristic().run(h);
        figures.crossings += Tumbra::drag::detail::count_crossings(h);
        figures.layers = std::max(figures.layers, static_cast<int>(h.layers.size()));
    }
    figures.dummies = g.vertex_count() - inputs;
    return figures;
}

void BM_GraphLayoutRandomDag(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const edge_list edges = random_dag(n);
    write_dot(n, edges);
    const Tumbra::drag::graph g = make_graph(n, edges);
    for (auto _ : state) {
        const Tumbra::drag::sugiyama_layout layout(g);
        benchmark::DoNotOptimize(layout.width());
    }
    const layering_figures figures = measure(g);
    state.counters["crossings"] = figures.crossings;
    state.counters["layers"] = figures.layers;
    state.counters["dummies"] = figures.dummies;
}

}  // namespace

BENCHMARK(BM_GraphLayoutRandomDag)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
