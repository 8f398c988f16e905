#pragma once

#include <cstddef>
#include <vector>

#include "widgets/graph_layout/graph.h"

namespace Tumbra::drag::detail {

/// Neighbours of v, counting every edge occurrence: out-edge targets in
/// order, then in-edge sources in order.
inline std::size_t degree(const graph& g, int v) {
    return g.out_edges[v].size() + g.in_edges[v].size();
}
inline int neighbour(const graph& g, int v, std::size_t i) {
    const auto& out = g.out_edges[v];
    return i < out.size() ? out[i] : g.in_edges[v][i - out.size()];
}
template <typename F>
void for_each_neighbour(const graph& g, int v, F&& f) {
    for (const int w : g.out_edges[v]) f(w);
    for (const int w : g.in_edges[v]) f(w);
}

struct edge {
    int from = 0;
    int to = 0;
};

/// One connected part of the working graph. Vertices with an id of at least
/// `size` are dummy vertices added for long edges.
struct subgraph {
    graph* g = nullptr;
    std::vector<int> vertices;  ///< discovery order, then the dummy vertices
    int size = 0;               ///< largest input vertex of the part plus 1

    bool is_dummy(int v) const { return v >= size; }
    /// Whether `out_edges`[e.from] holds e.to.
    bool has_edge(edge e) const;
    const std::vector<int>& out_edges(int v) const { return g->out_edges[v]; }
    const std::vector<int>& in_edges(int v) const { return g->in_edges[v]; }
};

/// Values indexed by vertex id. Covering a part grows the map to the part's
/// vertices and gives each of them `value`; other entries keep theirs (new
/// ones are value-initialised).
template <typename T>
struct vertex_map : std::vector<T> {
    vertex_map() = default;
    vertex_map(const subgraph& part, T value) { cover(part, value); }

    void cover(const subgraph& part, T value) {
        for (const int v : part.vertices) {
            if (v >= static_cast<int>(this->size())) this->resize(v + 1, T{});
            (*this)[v] = value;
        }
    }
};

/// The connected parts of `g` (edges taken in both directions), each in
/// depth-first discovery order, parts ordered by their smallest vertex.
std::vector<subgraph> split(graph& g);

}  // namespace Tumbra::drag::detail
