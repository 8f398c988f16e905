#include "widgets/graph_layout/barycentric_heuristic.h"

#include <algorithm>
#include <cstdint>

namespace Tumbra::drag::detail {

namespace {

// Pairs (p, q) with p from `first`, q from `second` and pos(q) < pos(p).
int count_inverted(const hierarchy& h, const std::vector<int>& first,
                   const std::vector<int>& second) {
    int n = 0;
    for (const int p : first)
        for (const int q : second) n += h.pos[q] < h.pos[p];
    return n;
}

// Crossings between layer `upper` and the layer below it: the inversions of
// the sequence of edge targets' positions, listed upper vertex by upper
// vertex (each vertex's own targets ascending, so they never count), found
// with a Fenwick tree over the lower layer's positions.
int count_layer_crossings(const hierarchy& h, const std::vector<int>& upper, int lower_size) {
    const graph& g = *h.g->g;
    std::vector<int> tree(lower_size + 1, 0);
    std::vector<int> targets;
    int seen = 0;
    int crossings = 0;
    for (const int u : upper) {
        targets.clear();
        for (const int w : g.out_edges[u]) targets.push_back(h.pos[w]);
        std::sort(targets.begin(), targets.end());
        for (const int t : targets) {
            int not_greater = 0;
            for (int i = t + 1; i > 0; i -= i & -i) not_greater += tree[i];
            crossings += seen - not_greater;
        }
        for (const int t : targets)
            for (int i = t + 1; i <= lower_size; i += i & -i) ++tree[i];
        seen += static_cast<int>(targets.size());
    }
    return crossings;
}

}  // namespace

int count_crossings(const hierarchy& h) {
    int crossings = 0;
    for (std::size_t k = 1; k < h.layers.size(); ++k)
        crossings +=
            count_layer_crossings(h, h.layers[k - 1], static_cast<int>(h.layers[k].size()));
    return crossings;
}

void barycentric_heuristic::run(hierarchy& h) {
    barycenter(h, 0);
    best_crossings_ = count_crossings(h);
    best_order_ = h.pos;
    int c = best_crossings_;
    for (int i = 0; i < iterations; ++i) {
        reduce(h, c);
        if (i + 1 < iterations) {
            shuffle(h);
            barycenter(h, 0);
            c = count_crossings(h);
        }
    }
    for (const int v : h.g->vertices) h.layer(v)[best_order_[v]] = v;
    h.renumber();
}

void barycentric_heuristic::reduce(hierarchy& h, int c) {
    std::vector<int> best = h.pos;
    int fails = 0;
    for (int sweep = 0; fails < forgiveness; ++sweep) {
        barycenter(h, sweep);
        if (transpose_pass) transpose(h);
        const int x = count_crossings(h);
        if (x < c) {
            best = h.pos;
            c = x;
            fails = 0;
        } else {
            ++fails;
        }
    }
    if (c < best_crossings_) {
        best_order_ = std::move(best);
        best_crossings_ = c;
    }
}

void barycentric_heuristic::barycenter(hierarchy& h, int sweep) {
    vertex_map<float> weights(*h.g, 0.0f);
    const int n = static_cast<int>(h.layers.size());
    if (n <= 1) return;
    if (sweep % 2 == 0)
        for (int k = 1; k < n; ++k) reorder_layer(h, weights, k, true);
    else
        for (int k = n - 2; k >= 0; --k) reorder_layer(h, weights, k, false);
}

void barycentric_heuristic::reorder_layer(hierarchy& h, vertex_map<float>& weights, int k,
                                          bool use_preds) {
    const graph& g = *h.g->g;
    auto& layer = h.layers[k];
    for (const int v : layer) {
        const auto& neighbours = use_preds ? g.in_edges[v] : g.out_edges[v];
        if (neighbours.empty()) {
            weights[v] = static_cast<float>(h.pos[v]);
            continue;
        }
        std::uint32_t sum = 0;
        for (const int w : neighbours) sum += static_cast<std::uint32_t>(h.pos[w]);
        weights[v] = static_cast<float>(sum) / static_cast<float>(neighbours.size());
    }
    // Equal weights keep their order, the same on every platform.
    std::sort(layer.begin(), layer.end(), [&](int a, int b) {
        return weights[a] < weights[b] || (weights[a] == weights[b] && h.pos[a] < h.pos[b]);
    });
    for (int i = 0; i < static_cast<int>(layer.size()); ++i) h.pos[layer[i]] = i;
}

void barycentric_heuristic::transpose(hierarchy& h) {
    const graph& g = *h.g->g;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (auto& layer : h.layers) {
            for (std::size_t i = 0; i + 1 < layer.size(); ++i) {
                const int u = layer[i];
                const int v = layer[i + 1];
                const int keep = count_inverted(h, g.out_edges[u], g.out_edges[v]) +
                                 count_inverted(h, g.in_edges[u], g.in_edges[v]);
                const int swap = count_inverted(h, g.out_edges[v], g.out_edges[u]) +
                                 count_inverted(h, g.in_edges[v], g.in_edges[u]);
                if (swap < keep) {
                    std::swap(layer[i], layer[i + 1]);
                    std::swap(h.pos[u], h.pos[v]);
                    swapped = true;
                }
            }
        }
    }
}

void barycentric_heuristic::shuffle(hierarchy& h) {
    for (auto& layer : h.layers)
        if (layer.size() > 1)
            for (std::size_t i = 0; i + 1 < layer.size(); ++i)
                std::swap(layer[i],
                          layer[i + engine.below(static_cast<std::uint32_t>(layer.size() - i))]);
    h.renumber();
}

}  // namespace Tumbra::drag::detail
