#include "widgets/graph_layout/network_simplex_layering.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <tuple>

#include "widgets/graph_layout/list_util.h"

namespace Tumbra::drag::detail {

void tight_tree::add_child(int parent, int child) {
    nodes[parent].children.push_back(child);
    nodes[child].parent = parent;
}

int tight_tree::postorder_search(int v, int start) {
    struct frame {
        int v;
        std::size_t next;
    };
    std::vector<frame> stack{{v, 0}};
    nodes[v].low = start;
    while (!stack.empty()) {
        frame& f = stack.back();
        tree_node& n = nodes[f.v];
        if (f.next < n.children.size()) {
            const int c = n.children[f.next++];
            nodes[c].low = start;
            stack.push_back({c, 0});
        } else {
            n.lim = start++;
            stack.pop_back();
        }
    }
    return start;
}

void tight_tree::swap_edges(edge entering, edge leaving) {
    int q = entering.from;
    int x = entering.to;
    while (x != leaving.from) {
        const int old = *nodes[x].parent;
        nodes[x].parent = q;
        nodes[q].children.push_back(x);
        erase_first(nodes[old].children, x);
        q = x;
        x = old;
    }
}

bool tight_tree::in_subtree(int b, int w) const {
    return nodes[b].low <= nodes[w].low && nodes[w].lim <= nodes[b].lim;
}

network_simplex_layering::network_simplex_layering(std::optional<int> iteration_limit)
    : iteration_limit_(iteration_limit) {}

int network_simplex_layering::default_iteration_limit(int vertices, int edges) {
    // Random graphs of average out-degree 2 need about 0.2, 1.2 and 4.2
    // exchanges per vertex and edge at 100, 1000 and 5000 vertices; a limit of
    // (V + E) * sqrt(V + E) leaves a wide margin at every size and only stops
    // degenerate exchange cycles.
    const long long size = static_cast<long long>(vertices) + edges;
    const auto root = static_cast<long long>(std::ceil(std::sqrt(static_cast<double>(size))));
    return static_cast<int>(std::min<long long>(size * root + 1024, INT_MAX));
}

hierarchy network_simplex_layering::run(subgraph& part) {
    if (part.vertices.empty()) {
        hierarchy h;
        h.g = &part;
        return h;
    }
    order_.cover(part, 0);
    for (int i = 0; i < static_cast<int>(part.vertices.size()); ++i) order_[part.vertices[i]] = i;
    hierarchy h = init_hierarchy(part);
    const vertex_map<int> longest_path = h.ranking;
    init_tree(h);
    for (const int c : tree_.nodes[root_].children) init_cut_values(h, root_, c);
    if (!optimize_edge_length(part, h)) h.ranking = longest_path;

    int lo = INT_MAX;
    int hi = INT_MIN;
    for (const int v : part.vertices) {
        lo = std::min(lo, h.ranking[v]);
        hi = std::max(hi, h.ranking[v]);
    }
    h.layers.assign(hi - lo + 1, {});
    h.pos.cover(part, 0);
    for (const int v : part.vertices) {
        h.ranking[v] -= lo;
        auto& l = h.layers[h.ranking[v]];
        h.pos[v] = static_cast<int>(l.size());
        l.push_back(v);
    }
    return h;
}

// Longest path from the sources: a vertex lies one layer below its lowest
// predecessor. Kahn's order gives the same ranks as ranking in waves.
hierarchy network_simplex_layering::init_hierarchy(subgraph& part) const {
    hierarchy h;
    h.g = &part;
    h.ranking.cover(part, 0);
    vertex_map<int> waiting(part, 0);
    std::vector<int> ready;
    for (const int v : part.vertices) {
        waiting[v] = static_cast<int>(part.in_edges(v).size());
        if (waiting[v] == 0) ready.push_back(v);
    }
    while (!ready.empty()) {
        const int u = ready.back();
        ready.pop_back();
        for (const int v : part.out_edges(u)) {
            h.ranking[v] = std::max(h.ranking[v], h.ranking[u] + 1);
            if (--waiting[v] == 0) ready.push_back(v);
        }
    }
    return h;
}

void network_simplex_layering::init_tree(hierarchy& h) {
    const subgraph& part = *h.g;
    const graph& g = *part.g;
    root_ = part.vertices.front();
    tree_.nodes.cover(part, tree_node{});
    for (const int v : part.vertices) tree_.nodes[v].u = v;
    vertex_map<bool> in_tree(part, false);
    int count = basic_tree(in_tree, h, root_);
    const int n = static_cast<int>(part.vertices.size());
    while (count < n) {
        int best_abs = INT_MAX;
        int best_c = -1;
        int best_w = -1;
        for (const int c : part.vertices) {
            if (!in_tree[c]) continue;
            for_each_neighbour(g, c, [&](int w) {
                const int d = std::abs(h.ranking[w] - h.ranking[c]);
                if (!in_tree[w] && d < best_abs) {
                    best_abs = d;
                    best_c = c;
                    best_w = w;
                }
            });
        }
        const int best = h.ranking[best_w] - h.ranking[best_c];
        const int shift = best - sign(best);
        if (shift != 0)
            for (const int v : part.vertices)
                if (in_tree[v]) h.ranking[v] += shift;
        tree_.add_child(best_c, best_w);
        in_tree[best_w] = true;
        ++count;
    }
    tree_.postorder_search(root_, 0);
}

int network_simplex_layering::basic_tree(vertex_map<bool>& in_tree, const hierarchy& h, int v) {
    const graph& g = *h.g->g;
    struct frame {
        int v;
        std::size_t next;
    };
    std::vector<frame> stack{{v, 0}};
    in_tree[v] = true;
    int count = 1;
    while (!stack.empty()) {
        frame& f = stack.back();
        if (f.next == degree(g, f.v)) {
            stack.pop_back();
            continue;
        }
        const int u = f.v;
        const int w = neighbour(g, u, f.next++);
        if (!in_tree[w] && std::abs(h.ranking[u] - h.ranking[w]) == 1) {
            tree_.add_child(u, w);
            in_tree[w] = true;
            ++count;
            stack.push_back({w, 0});
        }
    }
    return count;
}

void network_simplex_layering::init_cut_values(const hierarchy& h, int parent, int child) {
    struct frame {
        int parent;
        int child;
        std::size_t next;
    };
    std::vector<frame> stack{{parent, child, 0}};
    while (!stack.empty()) {
        frame& f = stack.back();
        const auto& children = tree_.nodes[f.child].children;
        if (f.next < children.size()) {
            const int b = f.child;
            const int c = children[f.next++];
            stack.push_back({b, c, 0});
        } else {
            set_cut_value(h, f.parent, f.child);
            stack.pop_back();
        }
    }
}

void network_simplex_layering::set_cut_value(const hierarchy& h, int a, int b) {
    const graph& g = *h.g->g;
    const auto& rank = h.ranking;
    const int d = sign(rank[b] - rank[a]);
    int sum = 0;
    for (const int c : tree_.nodes[b].children)
        sum += tree_.nodes[c].cut_carry * d * sign(rank[c] - rank[b]);
    for_each_neighbour(g, b, [&](int w) {
        if (!tree_.in_subtree(b, w)) sum += sign(rank[b] - rank[w]) * d;
    });
    tree_.nodes[b].cut_value = sum;
    for_each_neighbour(g, a, [&](int w) {
        if (tree_.in_subtree(b, w)) sum += sign(rank[w] - rank[a]) * -d;
    });
    tree_.nodes[b].cut_carry = sum;
}

std::optional<tree_edge> network_simplex_layering::find_leaving_edge(const hierarchy& h) const {
    const subgraph& part = *h.g;
    for (const int u : part.vertices) {
        for (const int w : part.out_edges(u)) {
            const tree_node& nw = tree_.nodes[w];
            const tree_node& nu = tree_.nodes[u];
            if (w != root_ && nw.parent == u && nw.cut_value < 0) return tree_edge{{u, w}, 1};
            if (u != root_ && nu.parent == w && nu.cut_value < 0) return tree_edge{{w, u}, -1};
        }
    }
    return std::nullopt;
}

// The non-tree edge of least slack that crosses the cut of the leaving edge
// the other way; ties go to the edge met first scanning the part's vertices in
// order and each one's out-edges in order. When c's subtree is the smaller
// side only its edges are looked at, ranked by that same scan position.
std::optional<tree_edge> network_simplex_layering::find_entering_edge(const subgraph& part,
                                                                      const hierarchy& h,
                                                                      tree_edge leaving) const {
    const int c = leaving.e.to;
    // For dir +1 the edge runs from c's subtree out of it, for dir -1 into it.
    const bool from_inside = leaving.dir == 1;
    struct candidate {
        int slack;
        int source_index;
        int edge_index;
        int v;
        int w;
    };
    std::optional<candidate> best;
    const auto consider = [&](int v, int j, int w) {
        const candidate e{h.ranking[w] - h.ranking[v], order_[v], j, v, w};
        if (!best || std::tie(e.slack, e.source_index, e.edge_index) <
                         std::tie(best->slack, best->source_index, best->edge_index))
            best = e;
    };

    const tree_node& top = tree_.nodes[c];
    const int subtree_size = top.lim - top.low + 1;
    if (2 * subtree_size <= static_cast<int>(part.vertices.size())) {
        std::vector<int> stack{c};
        while (!stack.empty()) {
            const int x = stack.back();
            stack.pop_back();
            for (const int child : tree_.nodes[x].children) stack.push_back(child);
            if (from_inside) {
                const auto& out = part.out_edges(x);
                for (int j = 0; j < static_cast<int>(out.size()); ++j)
                    if (!tree_.in_subtree(c, out[j])) consider(x, j, out[j]);
            } else {
                for (const int v : part.in_edges(x)) {
                    if (tree_.in_subtree(c, v)) continue;
                    const auto& out = part.out_edges(v);
                    consider(
                        v, static_cast<int>(std::find(out.begin(), out.end(), x) - out.begin()), x);
                }
            }
        }
    } else {
        for (const int v : part.vertices) {
            if (tree_.in_subtree(c, v) != from_inside) continue;
            const auto& out = part.out_edges(v);
            for (int j = 0; j < static_cast<int>(out.size()); ++j)
                if (tree_.in_subtree(c, out[j]) != from_inside) consider(v, j, out[j]);
        }
    }
    if (!best) return std::nullopt;
    return from_inside ? tree_edge{{best->w, best->v}, -1} : tree_edge{{best->v, best->w}, 1};
}

void network_simplex_layering::switch_tree_edges(const hierarchy& h, tree_edge leaving,
                                                 tree_edge entering) {
    auto& nodes = tree_.nodes;
    const int p = entering.e.from;
    const int q = entering.e.to;
    const int x = nodes[p].lim < nodes[q].lim ? p : q;
    const int y = x == p ? q : p;
    int l = entering.e.from;
    while (nodes[l].low > nodes[x].low || nodes[l].lim < nodes[y].lim) l = *nodes[l].parent;
    const int low = nodes[l].low;

    tree_.swap_edges(entering.e, leaving.e);
    tree_.postorder_search(l, low);
    for (const int start : {leaving.e.from, leaving.e.to})
        for (int b = start; b != l; b = *nodes[b].parent) set_cut_value(h, *nodes[b].parent, b);
}

void network_simplex_layering::move_subtree(hierarchy& h, int v, int delta) const {
    std::vector<int> stack{v};
    while (!stack.empty()) {
        const int u = stack.back();
        stack.pop_back();
        h.ranking[u] += delta;
        for (const int c : tree_.nodes[u].children) stack.push_back(c);
    }
}

bool network_simplex_layering::optimize_edge_length(const subgraph& part, hierarchy& h) {
    int edges = 0;
    for (const int v : part.vertices) edges += static_cast<int>(part.out_edges(v).size());
    const int limit = iteration_limit_.value_or(
        default_iteration_limit(static_cast<int>(part.vertices.size()), edges));
    for (int iteration = 0;; ++iteration) {
        const auto leaving = find_leaving_edge(h);
        if (!leaving) return true;
        if (iteration >= limit) return false;
        const auto entering = find_entering_edge(part, h, *leaving);
        if (!entering) return false;
        switch_tree_edges(h, *leaving, *entering);
        const int delta = h.ranking[entering->e.to] - h.ranking[entering->e.from];
        move_subtree(h, entering->e.to, sign(delta) - delta);
    }
}

}  // namespace Tumbra::drag::detail
