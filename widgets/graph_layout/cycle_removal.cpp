#include "widgets/graph_layout/cycle_removal.h"

#include <cstddef>

#include "widgets/graph_layout/list_util.h"

namespace Tumbra::drag::detail {

void edge_set::insert(int a, int b) {
    if (a >= static_cast<int>(size())) resize(a + 1);
    (*this)[a].push_back(b);
}

bool edge_set::holds(int a, int b) const {
    return a < static_cast<int>(size()) && contains((*this)[a], b);
}

bool edge_set::erase_first(int a, int b) {
    return a < static_cast<int>(size()) && detail::erase_first((*this)[a], b);
}

namespace {

enum class visit : unsigned char { unvisited, in_progress, finished };

// Depth-first search from v recording back edges and self-loops; iterative
// so that long chains cannot exhaust the stack.
void search(const subgraph& part, vertex_map<visit>& state, rev_edges& rev, int v) {
    struct frame {
        int v;
        std::size_t next;
    };
    std::vector<frame> stack{{v, 0}};
    state[v] = visit::in_progress;
    while (!stack.empty()) {
        frame& f = stack.back();
        const auto& out = part.out_edges(f.v);
        if (f.next == out.size()) {
            state[f.v] = visit::finished;
            stack.pop_back();
            continue;
        }
        const int from = f.v;
        const int w = out[f.next++];
        if (w == from) {
            rev.loops.push_back(from);
        } else if (state[w] == visit::unvisited) {
            state[w] = visit::in_progress;
            stack.push_back({w, 0});
        } else if (state[w] == visit::in_progress) {
            if (part.has_edge({w, from}))
                rev.collapsed.insert(w, from);
            else
                rev.reversed.insert(w, from);
        }
    }
}

}  // namespace

rev_edges dfs_removal::run(subgraph& part) {
    rev_edges rev;
    vertex_map<visit> state(part, visit::unvisited);
    for (const int v : part.vertices)
        if (state[v] == visit::unvisited) search(part, state, rev, v);

    graph& g = *part.g;
    for (const int a : part.vertices)
        if (a < static_cast<int>(rev.reversed.size()))
            for (const int b : rev.reversed[a]) {
                g.remove_edge(b, a);
                g.add_edge(a, b);
            }
    for (const int a : part.vertices)
        if (a < static_cast<int>(rev.collapsed.size()))
            for (const int b : rev.collapsed[a]) g.remove_edge(b, a);
    for (const int v : rev.loops) g.remove_edge(v, v);
    return rev;
}

}  // namespace Tumbra::drag::detail
