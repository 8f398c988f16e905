#include "widgets/graph_layout/layered_hierarchy.h"

namespace Tumbra::drag::detail {

void hierarchy::renumber() {
    for (const auto& l : layers)
        for (int i = 0; i < static_cast<int>(l.size()); ++i) pos[l[i]] = i;
}

namespace {

int add_vertex(graph& g) {
    g.out_edges.emplace_back();
    g.in_edges.emplace_back();
    return g.vertex_count() - 1;
}

}  // namespace

std::vector<long_edge> add_dummy_nodes(hierarchy& h) {
    subgraph& part = *h.g;
    graph& g = *part.g;
    std::vector<long_edge> long_edges;
    for (const int u : part.vertices)
        for (const int v : g.out_edges[u])
            if (h.ranking[v] - h.ranking[u] > 1) long_edges.push_back({{u, v}, {}});

    for (auto& e : long_edges) {
        const int u = e.orig.from;
        const int v = e.orig.to;
        e.path.push_back(u);
        int m = u;
        for (int i = h.ranking[v] - h.ranking[u] - 1; i > 0; --i) {
            const int d = add_vertex(g);
            part.vertices.push_back(d);
            h.ranking.resize(d + 1);
            h.pos.resize(d + 1);
            h.ranking[d] = h.ranking[m] + 1;
            auto& l = h.layers[h.ranking[d]];
            h.pos[d] = static_cast<int>(l.size());
            l.push_back(d);
            g.add_edge(m, d);
            e.path.push_back(d);
            m = d;
        }
        e.path.push_back(v);
        g.add_edge(m, v);
        g.remove_edge(u, v);
    }
    return long_edges;
}

}  // namespace Tumbra::drag::detail
