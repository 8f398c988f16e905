#include "widgets/graph_layout/subgraph.h"

#include <algorithm>
#include <cstddef>

#include "widgets/graph_layout/list_util.h"

namespace Tumbra::drag::detail {

bool subgraph::has_edge(edge e) const {
    return contains(g->out_edges[e.from], e.to);
}

namespace {

// Depth-first search from v: out-edges in order, then in-edges in order.
// Iterative so that long chains cannot exhaust the stack.
void collect_part(const graph& g, std::vector<bool>& done, std::vector<int>& part, int v) {
    struct frame {
        int v;
        std::size_t next;
    };
    std::vector<frame> stack;
    done[v] = true;
    part.push_back(v);
    stack.push_back({v, 0});
    while (!stack.empty()) {
        frame& f = stack.back();
        if (f.next == degree(g, f.v)) {
            stack.pop_back();
            continue;
        }
        const int w = neighbour(g, f.v, f.next++);
        if (!done[w]) {
            done[w] = true;
            part.push_back(w);
            stack.push_back({w, 0});
        }
    }
}

}  // namespace

std::vector<subgraph> split(graph& g) {
    std::vector<subgraph> parts;
    std::vector<bool> done(g.vertex_count(), false);
    for (int v = 0; v < g.vertex_count(); ++v) {
        if (done[v]) continue;
        subgraph part;
        part.g = &g;
        collect_part(g, done, part.vertices, v);
        part.size = *std::max_element(part.vertices.begin(), part.vertices.end()) + 1;
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace Tumbra::drag::detail
