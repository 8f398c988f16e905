#pragma once

#include <random>
#include <utility>
#include <vector>

#include "widgets/graph_layout/graph.h"
#include "widgets/graph_layout/layered_hierarchy.h"

namespace graph_layout_test {

using edge_list = std::vector<std::pair<int, int>>;

inline Tumbra::drag::graph make_graph(int vertices, const edge_list& edges) {
    Tumbra::drag::graph g;
    g.out_edges.resize(vertices);
    g.in_edges.resize(vertices);
    for (const auto& [u, v] : edges) g.add_edge(u, v);
    return g;
}

/// A random graph of `vertices` vertices and `edges` edges between uniformly
/// drawn ends, self-loops, parallel and opposite edges included.
inline Tumbra::drag::graph random_graph(std::mt19937& rng, int vertices, int edges) {
    std::uniform_int_distribution<int> pick(0, vertices - 1);
    Tumbra::drag::graph g = make_graph(vertices, {});
    for (int i = 0; i < edges; ++i) {
        const int u = pick(rng);
        g.add_edge(u, pick(rng));
    }
    return g;
}

/// A hierarchy over all vertices of `part` with the given layers.
inline Tumbra::drag::detail::hierarchy make_hierarchy(Tumbra::drag::detail::subgraph& part,
                                                      std::vector<std::vector<int>> layers) {
    Tumbra::drag::detail::hierarchy h;
    h.g = &part;
    h.ranking.cover(part, 0);
    h.pos.cover(part, 0);
    h.layers = std::move(layers);
    for (int k = 0; k < static_cast<int>(h.layers.size()); ++k)
        for (const int v : h.layers[k]) h.ranking[v] = k;
    h.renumber();
    return h;
}

/// The one part of a connected graph.
inline Tumbra::drag::detail::subgraph whole(Tumbra::drag::graph& g) {
    Tumbra::drag::detail::subgraph part;
    part.g = &g;
    for (int v = 0; v < g.vertex_count(); ++v) part.vertices.push_back(v);
    part.size = g.vertex_count();
    return part;
}

}  // namespace graph_layout_test
